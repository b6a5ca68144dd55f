// Room 5.
#pragma once

#include "game/Game.h"

class TRoom5 : public game::TGameForm {
  public:
    explicit TRoom5(game::Game& game);

    void FormShow(vcl::TComponent& Sender);
    void Image7Click(vcl::TComponent& Sender);
    void ToUpClick(vcl::TComponent& Sender);
    void INTOClick(vcl::TComponent& Sender);
};
