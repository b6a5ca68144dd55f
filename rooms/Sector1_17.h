// Room 17.
#pragma once

#include "rooms/Room.h"

// Declares a room whose three handlers play out the wrecking of a shop.
class TRoom17 : public rooms::TRoom {
  public:
    explicit TRoom17(game::Game& game);

    void FormHide(vcl::TComponent& Sender);
    void Image1Click(vcl::TComponent& Sender);
    void ThingClick(vcl::TComponent& Sender);
};
