// Room 18.
#pragma once

#include "rooms/Room.h"

// Declares a shop room with separate click handlers for beer and food.
class TRoom18 : public rooms::TRoom {
  public:
    explicit TRoom18(game::Game& game);

    void Image3Click(vcl::TComponent& Sender);
    void Image4Click(vcl::TComponent& Sender);
};
