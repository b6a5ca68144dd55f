// Room 14.
#pragma once

#include "game/Game.h"

// Declares a form for room 14 with show and click handlers.
class TRoom14 : public game::TGameForm {
  public:
    explicit TRoom14(game::Game& game);

    void FormShow(vcl::TComponent& Sender);
    void ToUpClick(vcl::TComponent& Sender);
};
