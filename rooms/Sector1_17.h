// Room 17.
#pragma once

#include "game/Game.h"

class TRoom17 : public game::TGameForm {
  public:
    explicit TRoom17(game::Game& game);

    void FormShow(vcl::TComponent& Sender);
    void FormHide(vcl::TComponent& Sender);
    void Image1Click(vcl::TComponent& Sender);
    void ThingClick(vcl::TComponent& Sender);
    void EXITClick(vcl::TComponent& Sender);
};
