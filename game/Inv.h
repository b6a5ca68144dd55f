// The HUD: the main window, whose buttons lead to the current room's
// neighbours.
#pragma once

#include "game/Game.h"

class THUD : public game::TGameForm {
  public:
    explicit THUD(game::Game& game);

    vcl::TBitBtn& ToLeft() const { return Get<vcl::TBitBtn>("ToLeft"); }
    vcl::TBitBtn& ToRight() const { return Get<vcl::TBitBtn>("ToRight"); }
    vcl::TBitBtn& Back() const { return Get<vcl::TBitBtn>("Back"); }

    void ToRightClick(vcl::TComponent& Sender);

  private:
    // Shows room n if hidden, closes it if visible; other numbers name no room.
    void Toggle(int room);
};
