// Room 22.
#pragma once

#include "rooms/Room.h"

// Declares a room with one handler for the fitting ship and one for mismatched cards.
class TRoom22 : public rooms::TRoom {
  public:
    explicit TRoom22(game::Game& game);

    void CosmerClick(vcl::TComponent& Sender);
    void CosmerMouseDown(vcl::TComponent& Sender, vcl::TMouseButton Button, vcl::TShiftState Shift, int X,
                         int Y);
};
