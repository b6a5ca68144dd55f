/*
 * Gives the game its table of factories for the inventory and the rooms.
 */
#include "Town.h"

#include "inventory/ThingBox.h"
#include "rooms/Map.h"

namespace app {
namespace {

game::Cast::Things MakeThings(game::Game& g) {
    auto things = std::make_unique<TTHINGS>(g);
    // Taken first, because the move below empties `things`.
    TTHINGS* self = things.get();
    return {std::move(things), self};
}

constexpr game::Cast kTown{MakeThings, rooms::MakeRoom};

} // namespace

const game::Cast& Town() {
    return kTown;
}

} // namespace app
