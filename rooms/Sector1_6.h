// Room 6.
#pragma once

#include "game/Game.h"

// Declares a game form with one show handler and one click handler.
class TRoom6 : public game::TGameForm {
  public:
    explicit TRoom6(game::Game& game);

    void FormShow(vcl::TComponent& Sender);
    void INTOClick(vcl::TComponent& Sender);
};
