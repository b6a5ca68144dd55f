// Random play as a property test: seeded games on the headless host with
// random mouse and keyboard input at random points of the shown windows,
// random answers to the input box, and the checks the player relies on
// after every event. A failure is shrunk to the shortest event list that
// still shows it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {
class Game;
}

namespace random_play {

enum class EventKind { Move, Press, Release, Click, DoubleClick, RightClick, Close, Key, Resize };

// What the player types when an input box opens during the event.
enum class Answer { Cancel, Empty, Long, InvalidUtf8, ControlCharacters, Digits, NearCode, RightCode };

// One piece of player input. The window is its place in the order of
// creation; an event for a window that is hidden when it comes is skipped,
// as the player could not give it, and so is closing a window that has no
// close box.
struct Event {
    EventKind kind = EventKind::Move;
    int window = 0;
    int x = 0, y = 0;
    bool right = false; // Press and Release: the right button
    int key = 0;        // Key: 0 Tab, 1 Shift+Tab, 2 Space, 3 Return
    Answer answer = Answer::Cancel;
    std::uint32_t salt = 0; // varies the typed text
};

// How a game finished.
enum class Ending { None, Beer, Shop, Escape, HudClosed };
const char* EndingName(Ending ending);

// A check of one's own, run after every event beside the built-in ones:
// a message names what is wrong, nullopt when all is well.
using Check = std::function<std::optional<std::string>(const game::Game&)>;

struct Failure {
    std::uint64_t gameSeed = 0;
    std::string what;          // the invariant that broke
    std::vector<Event> events; // shortest list found that shows it
};

// Plays one game from its first event: the events in order, checking after
// each. Stops at the first failure or when the game has ended.
struct Replay {
    std::optional<std::string> failure;
    Ending ending = Ending::None;
    std::size_t played = 0;       // events given before the stop
    std::vector<bool> askedInput; // per event: an input box opened
};
Replay PlayEvents(const std::vector<Event>& events, const Check& extra = {});

// The three ways through the game, as a player plays them.
enum class Playthrough { Beer, Shop, Escape };
std::size_t StepCount(Playthrough p);
// Plays the first `steps` steps of a playthrough (all by default),
// checking after each; `afterEach` sees the game after every step.
struct ScriptedRun {
    std::vector<Event> events;
    Replay result;
};
ScriptedRun PlayThrough(Playthrough p, std::size_t steps = SIZE_MAX,
                        const std::function<void(const game::Game&)>& afterEach = {});

// The events of one random game: drawn as the game goes, since the windows
// on screen decide where the player can click. Half the games first follow
// a playthrough for a random number of steps, so that the rooms and items
// deep in the game see random input too.
struct GameRun {
    std::vector<Event> events;
    Replay result;
};
GameRun PlayRandomGame(std::uint64_t seed, std::size_t maxEvents, const Check& extra = {});

// Removes events while the failure (the same invariant) still shows.
std::vector<Event> Shrink(std::vector<Event> events, const std::string& what, const Check& extra = {});

// One line for the player to follow: "click Room18 at 120,45".
std::string Describe(const Event& event, const std::string& window, bool askedInput);
// The windows' names in the order of creation, which events refer to.
std::vector<std::string> WindowNames();

// Many games in a row from one seed until `events` events have been played.
struct Totals {
    std::size_t events = 0;
    std::size_t games = 0;
    std::map<Ending, std::size_t> endings;
    std::size_t inputBoxes = 0; // re-codings tried, each with a random answer
    std::optional<Failure> failure;
};
Totals PlayMany(std::uint64_t seed, std::size_t events, std::size_t maxEventsPerGame = 4000,
                const Check& extra = {});

} // namespace random_play
