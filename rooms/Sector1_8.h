// Room 8.
#pragma once

#include "rooms/Room.h"

// Declares a room with one click handler for picking up binoculars.
class TRoom8 : public rooms::TRoom {
  public:
    explicit TRoom8(game::Game& game);

    void Image12Click(vcl::TComponent& Sender);
};
