// Room 5.
#pragma once

#include "rooms/Room.h"

// Declares a room with one click handler that checks for a card.
class TRoom5 : public rooms::TRoom {
  public:
    explicit TRoom5(game::Game& game);

    void Image7Click(vcl::TComponent& Sender);
};
