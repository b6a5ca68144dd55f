// Room 18.
#pragma once

#include "shell/game/Game.h"

class TRoom18 : public game::TGameForm {
  public:
    explicit TRoom18(game::Game& game);

    void FormShow(vcl::TComponent& Sender);
};
