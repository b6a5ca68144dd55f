// Room 3.
#pragma once

#include "game/Game.h"

// Declares a game form with a show handler and one image click handler.
class TRoom3 : public game::TGameForm {
  public:
    explicit TRoom3(game::Game& game);

    void FormShow(vcl::TComponent& Sender);
    void Image2Click(vcl::TComponent& Sender);
};
