// Room 4.
#pragma once

#include "game/Game.h"

class TRoom4 : public game::TGameForm {
  public:
    explicit TRoom4(game::Game& game);

    void FormShow(vcl::TComponent& Sender);
    void Image12Click(vcl::TComponent& Sender);
    void ToUpClick(vcl::TComponent& Sender);
};
