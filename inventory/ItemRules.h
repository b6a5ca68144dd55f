// What an item does when the player uses it on its own (a double click on
// its slot): remarks, food, the beer ending, the coder and the card; and
// where it goes when the player puts it back (a right click).
#pragma once

#include <optional>
#include <string>

namespace game {
class Game;
}
class TTHINGS;

namespace items {

// The window where the player reads the card code offers it to the
// re-coding.
class CardCodeSource {
  public:
    virtual ~CardCodeSource() = default;
    // The code as shown; none until the player has seen one.
    virtual std::optional<std::string> CardCode() const = 0;
};

// Uses the item in slot n of THINGS on its own.
void UseOnItsOwn(game::Game& game, TTHINGS& things, int slot);

// Puts the item in slot n of THINGS back where it was found; an item with
// no place to go back to stays, and the player is told so.
void PutBack(game::Game& game, TTHINGS& things, int slot);

} // namespace items
