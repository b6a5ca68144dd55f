// Room 22.
#pragma once

#include "shell/game/Game.h"

class TRoom22 : public game::TGameForm {
  public:
    explicit TRoom22(game::Game& game);

    void FormShow(vcl::TComponent& Sender);
};
