// Room 10.
#pragma once

#include "game/Game.h"

// Declares a form for room 10 with show and click handlers.
class TRoom10 : public game::TGameForm {
  public:
    explicit TRoom10(game::Game& game);

    void FormShow(vcl::TComponent& Sender);
    void ToDownClick(vcl::TComponent& Sender);
};
