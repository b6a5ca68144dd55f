/*
 * Saving captures the live game into a GameState and writes that out; loading runs the same path
 * backwards, and RestoreGame is reached only once ReadSaveFile has produced a state.
 */
#include "SaveGame.h"

#include "game/GameState.h"

namespace game {

std::string SaveGame(const Game& game) {
    return WriteSaveFile(game, CaptureGame(game));
}

LoadResult LoadGame(Game& game, std::string_view text) {
    ReadResult read = ReadSaveFile(game, text);
    if (!read.state) return {false, std::move(read.error), read.refusal, std::move(read.detail)};
    RestoreGame(game, *read.state);
    return {true, {}, Refusal::None, {}};
}

bool GameEnded(const Game& game) {
    const vcl::TApplication& app = game.Application();
    return app.Terminated() && !app.ClosedByPlayer();
}

} // namespace game
