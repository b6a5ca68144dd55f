// Room 15.
#pragma once

#include "game/Game.h"

class TRoom15 : public game::TGameForm {
  public:
    explicit TRoom15(game::Game& game);

    void FormShow(vcl::TComponent& Sender);
    void ThingClick(vcl::TComponent& Sender);
};
