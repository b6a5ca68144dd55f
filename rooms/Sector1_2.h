// Room 2.
#pragma once

#include "shell/game/Game.h"

class TRoom2 : public game::TGameForm {
  public:
    explicit TRoom2(game::Game& game);

    void FormShow(vcl::TComponent& Sender);
};
