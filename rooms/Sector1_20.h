// Room 20.
#pragma once

#include "game/Game.h"

class TRoom20 : public game::TGameForm {
  public:
    explicit TRoom20(game::Game& game);

    void FormShow(vcl::TComponent& Sender);
    void Image1Click(vcl::TComponent& Sender);
    void Image1MouseDown(vcl::TComponent& Sender, vcl::TMouseButton Button, vcl::TShiftState Shift, int X,
                         int Y);
    void MestoMouseDown(vcl::TComponent& Sender, vcl::TMouseButton Button, vcl::TShiftState Shift, int X,
                        int Y);

  private:
    bool Guarded() const;
};
