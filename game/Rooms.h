// What the room windows share: their window description, the navigation
// they write into the HUD, and passages.
#pragma once

#include "game/Game.h"
#include "shell/vcl/Scene.h"

namespace game {

// The light green of the street rooms and the like.
constexpr vcl::TColor kStreetGreen = 8252788;

// The description of room window n: caption "Room<n>", 688 x 453 client,
// fixed frame, centred on first showing, FormShow on show.
vcl::TWindowSpec RoomWindow(int n, vcl::TColor color);

// One HUD button as a room writes it.
struct NavButton {
    bool Enabled = false;
    bool SetsTarget = false;
    int Target = 0;
};
constexpr NavButton Off{};
constexpr NavButton To(int room) {
    return {true, true, room};
}
// Enabled, keeping the target the button had.
constexpr NavButton OnKeepTarget{true, false, 0};

// Writes a room's navigation state: the three Enabled flags, then the
// HUD's Tag, then the targets.
void Navigate(THUD& hud, int room, NavButton left, NavButton right, NavButton back);

// A passage: hides the room, then sets the target visible (whose FormShow
// runs only if it was hidden).
void Pass(vcl::TForm& from, vcl::TForm& to);

} // namespace game
