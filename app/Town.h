// The windows of the town: the inventory and the 22 rooms, as the game
// creates them.
#pragma once

#include "game/Game.h"

namespace app {

const game::Cast& Town();

} // namespace app
