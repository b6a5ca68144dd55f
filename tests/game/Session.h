// A game on a host of its own, as after a restart, and the player's moves
// in it by name.
#pragma once

#include "app/Town.h"
#include "support/GameFixture.h"

#include <memory>
#include <string>

namespace game_test {

struct Session {
    testing_host::HeadlessHost host;
    testing_host::Player player{host};
    std::unique_ptr<game::Game> game;

    Session() {
        game = std::make_unique<game::Game>(host, app::Town());
        game->Run();
    }
    vcl::TForm& Room(int n) const { return *game->Room(n); }
    void In(int room, const char* control) { player.Click(Room(room), control); }
    void At(int room, int x, int y) { player.Click(Room(room), x, y); }
    void Hud(const char* button) { player.Click(game->HUD(), button); }
    void Select(int slot) { player.Click(game->THINGS(), "Thing" + std::to_string(slot)); }
    void Use(int slot) { player.DoubleClick(game->THINGS(), "Thing" + std::to_string(slot)); }
};

// A saved game's text with one edit: `find` replaced by `replace`, or the
// whole text when `find` is empty.
inline std::string Edited(std::string text, const std::string& find, const std::string& replace) {
    if (find.empty()) return replace;
    const auto at = text.find(find);
    if (at == std::string::npos)
        ADD_FAILURE() << "no " << find << " in the saved game";
    else
        text.replace(at, find.size(), replace);
    return text;
}

} // namespace game_test
