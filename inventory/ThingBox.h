// The inventory window THINGS: ten slots, the selection, the status panel.
#pragma once

#include "shell/game/Game.h"

class TTHINGS : public game::TGameForm {
  public:
    explicit TTHINGS(game::Game& game);

    void Thing1Click(vcl::TComponent& Sender);
    void Thing1DblClick(vcl::TComponent& Sender);
    void Thing1MouseMove(vcl::TComponent& Sender, vcl::TShiftState Shift, int X, int Y);
    void FormMouseMove(vcl::TComponent& Sender, vcl::TShiftState Shift, int X, int Y);
    void NONEClick(vcl::TComponent& Sender);
    void ChangeClick(vcl::TComponent& Sender);
    void SwapClick(vcl::TComponent& Sender);
    void SwapMouseDown(vcl::TComponent& Sender, vcl::TMouseButton Button, vcl::TShiftState Shift, int X,
                       int Y);
};
