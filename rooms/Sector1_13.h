// Room 13.
#pragma once

#include "game/Game.h"

// Declares a form for room 13 with a show handler.
class TRoom13 : public game::TGameForm {
  public:
    explicit TRoom13(game::Game& game);

    void FormShow(vcl::TComponent& Sender);
};
