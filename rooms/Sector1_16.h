// Room 16.
#pragma once

#include "inventory/Items.h"
#include "rooms/Room.h"

class TRoom16 : public rooms::TRoom {
  public:
    explicit TRoom16(game::Game& game);

    void Image5Click(vcl::TComponent& Sender);
    void Image6Click(vcl::TComponent& Sender);
    void Image8Click(vcl::TComponent& Sender);

  private:
    // Each of the three pickups is there once: it beeps and leaves the shelf.
    void TakeOnce(vcl::TComponent& Sender, const items::Item& item);
};
