// The town map: which rooms there are, where the HUD's buttons lead from
// each, and which control of a room leads into which other room.
#pragma once

#include "game/Game.h"

#include <memory>
#include <span>
#include <string_view>

namespace rooms {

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

struct HudExits {
    NavButton left, right, back; // <<, >> and BACK
};
const HudExits& ExitsOf(int room);

// Clicking the control takes the player from one room to the other.
struct Passage {
    int from;
    std::string_view control;
    int to;
};
std::span<const Passage> PassagesFrom(int room);

// Room n's window, 1 … game::kRoomCount.
std::unique_ptr<vcl::TForm> MakeRoom(game::Game& game, int n);

} // namespace rooms
