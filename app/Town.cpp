#include "Town.h"

#include "inventory/ThingBox.h"
#include "rooms/Sector1_1.h"
#include "rooms/Sector1_10.h"
#include "rooms/Sector1_11.h"
#include "rooms/Sector1_12.h"
#include "rooms/Sector1_13.h"
#include "rooms/Sector1_14.h"
#include "rooms/Sector1_15.h"
#include "rooms/Sector1_16.h"
#include "rooms/Sector1_17.h"
#include "rooms/Sector1_18.h"
#include "rooms/Sector1_19.h"
#include "rooms/Sector1_2.h"
#include "rooms/Sector1_20.h"
#include "rooms/Sector1_21.h"
#include "rooms/Sector1_22.h"
#include "rooms/Sector1_3.h"
#include "rooms/Sector1_4.h"
#include "rooms/Sector1_5.h"
#include "rooms/Sector1_6.h"
#include "rooms/Sector1_7.h"
#include "rooms/Sector1_8.h"
#include "rooms/Sector1_9.h"

namespace app {
namespace {

using RoomMaker = std::unique_ptr<vcl::TForm> (*)(game::Game&);
template <class T> std::unique_ptr<vcl::TForm> Make(game::Game& g) {
    return std::make_unique<T>(g);
}

constexpr RoomMaker kRooms[game::kRoomCount + 1] = {
    nullptr,       Make<TRoom1>,  Make<TRoom2>,  Make<TRoom3>,  Make<TRoom4>,  Make<TRoom5>,
    Make<TRoom6>,  Make<TRoom7>,  Make<TRoom8>,  Make<TRoom9>,  Make<TRoom10>, Make<TRoom11>,
    Make<TRoom12>, Make<TRoom13>, Make<TRoom14>, Make<TRoom15>, Make<TRoom16>, Make<TRoom17>,
    Make<TRoom18>, Make<TRoom19>, Make<TRoom20>, Make<TRoom21>, Make<TRoom22>,
};

game::Cast::Things MakeThings(game::Game& g) {
    auto things = std::make_unique<TTHINGS>(g);
    TTHINGS* self = things.get();
    return {std::move(things), self};
}

std::unique_ptr<vcl::TForm> MakeRoom(game::Game& g, int n) {
    return kRooms[n](g);
}

constexpr game::Cast kTown{MakeThings, MakeRoom};

} // namespace

const game::Cast& Town() {
    return kTown;
}

} // namespace app
