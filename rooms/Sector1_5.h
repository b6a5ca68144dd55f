// Room 5.
#pragma once

#include "shell/game/Game.h"

class TRoom5 : public game::TGameForm {
  public:
    explicit TRoom5(game::Game& game);

    void FormShow(vcl::TComponent& Sender);
};
