// The game's name in its own language, as its message boxes are titled and
// its menu entry reads; a host shows it translated.
#pragma once

#include "game/Texts.h"

namespace app {

inline constexpr char kGameName[] = GAME_TEXT("Game", "Сектор Один");

} // namespace app
