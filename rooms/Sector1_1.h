// Room 1.
#pragma once

#include "game/Game.h"

// Declares a form for room 1 with a show handler and three click handlers.
class TRoom1 : public game::TGameForm {
  public:
    explicit TRoom1(game::Game& game);

    void FormShow(vcl::TComponent& Sender);
    void FrontClick(vcl::TComponent& Sender);
    void INTOClick(vcl::TComponent& Sender);
    void INTO2Click(vcl::TComponent& Sender);
};
