// Room 20.
#pragma once

#include "rooms/Room.h"

// Declares a room with one click handler, two mouse-down handlers and a private test for whether
// the guards are still watching.
class TRoom20 : public rooms::TRoom {
  public:
    explicit TRoom20(game::Game& game);

    void Image1Click(vcl::TComponent& Sender);
    void Image1MouseDown(vcl::TComponent& Sender, vcl::TMouseButton Button, vcl::TShiftState Shift, int X,
                         int Y);
    void MestoMouseDown(vcl::TComponent& Sender, vcl::TMouseButton Button, vcl::TShiftState Shift, int X,
                        int Y);

  private:
    bool Guarded() const;
};
