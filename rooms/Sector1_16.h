// Room 16.
#pragma once

#include "shell/game/Game.h"

class TRoom16 : public game::TGameForm {
  public:
    explicit TRoom16(game::Game& game);

    void FormShow(vcl::TComponent& Sender);
};
