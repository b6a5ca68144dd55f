// Room 21.
#pragma once

#include "game/Game.h"

// Declares a game form with one show handler and one click handler.
class TRoom21 : public game::TGameForm {
  public:
    explicit TRoom21(game::Game& game);

    void FormShow(vcl::TComponent& Sender);
    void DOWNClick(vcl::TComponent& Sender);
};
