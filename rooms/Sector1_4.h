// Room 4.
#pragma once

#include "rooms/Room.h"

// Declares a room with one click handler that can yield coins.
class TRoom4 : public rooms::TRoom {
  public:
    explicit TRoom4(game::Game& game);

    void Image12Click(vcl::TComponent& Sender);
};
