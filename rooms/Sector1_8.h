// Room 8.
#pragma once

#include "game/Game.h"

class TRoom8 : public game::TGameForm {
  public:
    explicit TRoom8(game::Game& game);

    void FormShow(vcl::TComponent& Sender);
    void Image12Click(vcl::TComponent& Sender);
};
