#include "Game.h"

#include "assets/Pictures.h"
#include "game/Inv.h"

namespace game {
namespace {

// A picture the catalogue lacks is no picture: a saved game naming one is
// refused with no exception on the way, as the web edition has none.
vcl::TPicture BuiltInPicture(const std::string& id) {
    return assets::HasPicture(id) ? assets::Picture(id) : vcl::TPicture();
}

} // namespace

Game::Game(host::Host& host, const Cast& cast, vcl::TPictureSource pictures)
    : app_(host, pictures ? std::move(pictures) : vcl::TPictureSource(BuiltInPicture)) {
    // The HUD first, so it is the main window and room 1 can write into it.
    hud_ = std::make_unique<THUD>(*this);
    hud_->Loaded();
    for (int n = 1; n <= kRoomCount; ++n) {
        if (n == 16) {
            Cast::Things made = cast.MakeThings(*this);
            thingsWindow_ = std::move(made.window);
            things_ = made.things;
            thingsWindow_->Loaded();
        }
        rooms_[std::size_t(n)] = cast.MakeRoom(*this, n);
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
