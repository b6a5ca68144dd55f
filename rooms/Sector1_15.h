// Room 15.
#pragma once

#include "rooms/Room.h"

// Adds to the common room one handler, which picks up Thing.
class TRoom15 : public rooms::TRoom {
  public:
    explicit TRoom15(game::Game& game);

    void ThingClick(vcl::TComponent& Sender);
};
