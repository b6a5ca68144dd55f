// Room 22.
#pragma once

#include "game/Game.h"

class TRoom22 : public game::TGameForm {
  public:
    explicit TRoom22(game::Game& game);

    void FormShow(vcl::TComponent& Sender);
    void CosmerClick(vcl::TComponent& Sender);
    void CosmerMouseDown(vcl::TComponent& Sender, vcl::TMouseButton Button, vcl::TShiftState Shift, int X,
                         int Y);
};
