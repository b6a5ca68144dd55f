// Room 20.
#pragma once

#include "shell/game/Game.h"

class TRoom20 : public game::TGameForm {
  public:
    explicit TRoom20(game::Game& game);

    void FormShow(vcl::TComponent& Sender);
};
