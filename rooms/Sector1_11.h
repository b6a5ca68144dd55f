// Room 11.
#pragma once

#include "game/Game.h"

// Declares a form for room 11 with a show handler.
class TRoom11 : public game::TGameForm {
  public:
    explicit TRoom11(game::Game& game);

    void FormShow(vcl::TComponent& Sender);
};
