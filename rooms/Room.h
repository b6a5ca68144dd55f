// What every room shares: its window, the town map's exits written into
// the HUD whenever it is shown, and the passages the map gives its scene.
#pragma once

#include "game/Game.h"
#include "shell/vcl/Scene.h"

namespace rooms {

// The light green of the street rooms and the like.
constexpr vcl::TColor kStreetGreen = 8252788;

// The description of room window n: caption "Room<n>", 688 x 453 client,
// fixed frame, centred on first showing, the room's FormShow on show.
vcl::TWindowSpec RoomWindow(int n, vcl::TColor color);

class TRoom : public game::TGameForm {
  public:
    // A room with no behaviour of its own: its scene, and what the map says.
    TRoom(game::Game& game, int number, const vcl::TWindowSpec& window, const vcl::TScene& scene);

    int Number() const { return number_; }
    // Writes the room's exits from the map into the HUD.
    void FormShow(vcl::TComponent& Sender);

  protected:
    // A room with handlers of its own builds its scene once it is constructed.
    TRoom(game::Game& game, int number, const vcl::TWindowSpec& window);
    // Builds the scene, then makes each passage the map gives a control of it.
    void Build(const vcl::TScene& scene);
    // What a room does on being shown besides its exits, after them.
    virtual void Shown() {}
    // A passage: hides the room, then sets the target visible (whose
    // FormShow runs only if it was hidden).
    void PassTo(int room);

  private:
    int number_;
};

} // namespace rooms
