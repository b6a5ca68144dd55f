#include "Game.h"

#include "assets/Pictures.h"
#include "game/Inv.h"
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

namespace game {
namespace {

vcl::TPicture BuiltInPicture(const std::string& id) {
    return assets::Picture(id);
}

using RoomFactory = std::unique_ptr<vcl::TForm> (*)(Game&);
template <class T> std::unique_ptr<vcl::TForm> Make(Game& g) {
    return std::make_unique<T>(g);
}

constexpr RoomFactory kRooms[kRoomCount + 1] = {
    nullptr,       Make<TRoom1>,  Make<TRoom2>,  Make<TRoom3>,  Make<TRoom4>,  Make<TRoom5>,
    Make<TRoom6>,  Make<TRoom7>,  Make<TRoom8>,  Make<TRoom9>,  Make<TRoom10>, Make<TRoom11>,
    Make<TRoom12>, Make<TRoom13>, Make<TRoom14>, Make<TRoom15>, Make<TRoom16>, Make<TRoom17>,
    Make<TRoom18>, Make<TRoom19>, Make<TRoom20>, Make<TRoom21>, Make<TRoom22>,
};

} // namespace

template <class T> void Game::Create(std::unique_ptr<T>& slot) {
    slot = std::make_unique<T>(*this);
    slot->Loaded();
}

Game::Game(host::Host& host, vcl::TPictureSource pictures)
    : app_(host, pictures ? std::move(pictures) : vcl::TPictureSource(BuiltInPicture)) {
    // The HUD first, so it is the main window and room 1 can write into it.
    Create(hud_);
    for (int n = 1; n <= kRoomCount; ++n) {
        if (n == 16) Create(things_);
        rooms_[std::size_t(n)] = kRooms[n](*this);
        rooms_[std::size_t(n)]->Loaded();
    }
}

Game::~Game() = default;

int Game::Run() {
    return app_.Run();
}

vcl::TForm* Game::Room(int n) const {
    if (n < 1 || n > kRoomCount) return nullptr;
    return rooms_[std::size_t(n)].get();
}

const std::vector<vcl::TForm*>& Game::Windows() const {
    return app_.Forms();
}

} // namespace game
