// Room 12.
#pragma once

#include "game/Game.h"

// Declares a form for room 12 with a show handler.
class TRoom12 : public game::TGameForm {
  public:
    explicit TRoom12(game::Game& game);

    void FormShow(vcl::TComponent& Sender);
};
