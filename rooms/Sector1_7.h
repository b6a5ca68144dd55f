// Room 7.
#pragma once

#include "game/Game.h"

// Declares a game form with one show handler and one click handler.
class TRoom7 : public game::TGameForm {
  public:
    explicit TRoom7(game::Game& game);

    void FormShow(vcl::TComponent& Sender);
    void IntoClick(vcl::TComponent& Sender);
};
