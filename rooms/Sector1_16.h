// Room 16.
#pragma once

#include "game/Game.h"
#include "inventory/Items.h"

class TRoom16 : public game::TGameForm {
  public:
    explicit TRoom16(game::Game& game);

    void FormShow(vcl::TComponent& Sender);
    void Image5Click(vcl::TComponent& Sender);
    void Image6Click(vcl::TComponent& Sender);
    void Image8Click(vcl::TComponent& Sender);
    void EXITClick(vcl::TComponent& Sender);

  private:
    // Each of the three pickups is there once: it beeps and leaves the shelf.
    void TakeOnce(vcl::TComponent& Sender, const items::Item& item);
};
