// Any bytes as a saved game. A refused file leaves the game exactly as it
// was; an accepted one saves again to a text that loads into a fresh game
// and saves the same.
#include "app/Town.h"
#include "game/Game.h"
#include "game/SaveFile.h"
#include "shell/host/QuietHost.h"
#include "shell/vcl/Text.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

// A fresh game for every input, so that one input never depends on another.
struct Fresh {
    vcl::TBlockTextRenderer text;
    host::QuietHost host{text};
    game::Game game{host, app::Town()};
    Fresh() { game.Run(); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Fresh first;
    const std::string before = game::SaveGame(first.game);
    const game::LoadResult loaded = game::LoadGame(first.game, text);
    const std::string after = game::SaveGame(first.game);
    if (!loaded) {
        Require(!loaded.Error.empty());
        Require(after == before);
        return 0;
    }
    Fresh second;
    Require(bool(game::LoadGame(second.game, after)));
    Require(game::SaveGame(second.game) == after);
    return 0;
}
