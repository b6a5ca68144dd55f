// Room 9.
#pragma once

#include "rooms/Room.h"

// A room form with two component click handlers and an override of Shown.
class TRoom9 : public rooms::TRoom {
  public:
    explicit TRoom9(game::Game& game);

    void Man1Click(vcl::TComponent& Sender);
    void KuchaClick(vcl::TComponent& Sender);

  protected:
    void Shown() override;
};
