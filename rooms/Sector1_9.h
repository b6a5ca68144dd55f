// Room 9.
#pragma once

#include "game/Game.h"

class TRoom9 : public game::TGameForm {
  public:
    explicit TRoom9(game::Game& game);

    void FormShow(vcl::TComponent& Sender);
    void Man1Click(vcl::TComponent& Sender);
    void KuchaClick(vcl::TComponent& Sender);
};
