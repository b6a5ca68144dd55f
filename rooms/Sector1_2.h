// Room 2.
#pragma once

#include "game/Game.h"

// Declares a game form with a show handler and two button click handlers.
class TRoom2 : public game::TGameForm {
  public:
    explicit TRoom2(game::Game& game);

    void FormShow(vcl::TComponent& Sender);
    void INTOClick(vcl::TComponent& Sender);
    void INTO2Click(vcl::TComponent& Sender);
};
