// Why a saved game could not be read or written, as the player reads it:
// the game's own words in the player's language for the common reasons,
// the system's words only where the game has none.
#pragma once

#include "app/Storage.h"
#include "game/SaveFile.h"

#include <string>

namespace vcl {
class TApplication;
}

namespace app {

// "there is no such file", in the player's language.
std::string Explain(const vcl::TApplication& app, const Problem& problem);
// "«saves/x.json»: there is no such file"
std::string FileProblem(const vcl::TApplication& app, const std::string& shown, const Problem& problem);
// The same with whatever the system or the parser said, for the log.
std::string ForTheLog(const vcl::TApplication& app, const std::string& shown, const Problem& problem);

// A text that the reader refused, as a problem.
Problem FromRefusal(const game::ReadResult& read);

} // namespace app
