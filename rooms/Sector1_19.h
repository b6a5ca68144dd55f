// Room 19.
#pragma once

#include "shell/game/Game.h"

class TRoom19 : public game::TGameForm {
  public:
    explicit TRoom19(game::Game& game);

    void FormShow(vcl::TComponent& Sender);
    void Image1Click(vcl::TComponent& Sender);
    void ThingClick(vcl::TComponent& Sender);
    void EXITClick(vcl::TComponent& Sender);
};
