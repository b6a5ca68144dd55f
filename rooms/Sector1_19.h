// Room 19.
#pragma once

#include "shell/game/Game.h"

class TRoom19 : public game::TGameForm {
  public:
    explicit TRoom19(game::Game& game);

    void FormShow(vcl::TComponent& Sender);
};
