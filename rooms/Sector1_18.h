// Room 18.
#pragma once

#include "game/Game.h"

class TRoom18 : public game::TGameForm {
  public:
    explicit TRoom18(game::Game& game);

    void FormShow(vcl::TComponent& Sender);
    void Image3Click(vcl::TComponent& Sender);
    void Image4Click(vcl::TComponent& Sender);
    void EXITClick(vcl::TComponent& Sender);
};
