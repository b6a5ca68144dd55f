// Room 1.
#pragma once

#include "shell/game/Game.h"

class TRoom1 : public game::TGameForm {
  public:
    explicit TRoom1(game::Game& game);

    void FormShow(vcl::TComponent& Sender);
};
