// Every state a player can reach, found by trying every input in every
// state on the headless host: clicks, double and right clicks on every
// control that takes them, the close boxes, and the answers to the input
// box that make a difference. Then, for every state, whether an ending
// can still be reached, and whether the escape can.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace state_search {

struct Options {
    unsigned threads = 0; // 0: one per core
    // The search stops, saying so, once it has found this many states or
    // run this long (0: no time limit).
    std::size_t maxStates = 20'000'000;
    double maxSeconds = 0;
    // The player keeps everything he takes, instead of putting back what
    // he does not need: many more states, for checking the shorter search.
    bool carryAll = false;
};

// States that went wrong the same way: the step that first took the
// player into such a state.
struct Kind {
    std::string step;                  // that step, as the player takes it
    std::size_t states = 0;            // how many states it leads into
    std::vector<std::string> shortest; // the fewest steps that reach one of them
};

enum class Ending { Escape, Beer, Shop };
constexpr int kEndingCount = 3;
const char* EndingName(Ending ending);

struct Report {
    std::size_t states = 0;      // reachable states, the endings not counted
    std::size_t gameStates = 0;  // of the game proper, wherever the player stands
    std::size_t places = 0;      // ways the windows and the HUD stood
    std::size_t transitions = 0; // distinct moves from a state to another (or to an ending)
    std::size_t inputs = 0;      // inputs tried
    // The most steps the nearest way to a state takes; walking between
    // rooms is not counted as a step.
    int deepest = 0;
    std::size_t deepestStates = 0;
    double seconds = 0;
    unsigned threads = 0;
    std::string bound; // what stopped the search early; empty when it finished

    std::size_t reachesEnding[kEndingCount] = {}; // states one input away from each ending
    // No ending can be reached any more.
    std::size_t dead = 0;
    std::vector<Kind> deadKinds;
    // An ending can, but not the escape, and the player did not choose it.
    std::size_t escapeLost = 0;
    std::vector<Kind> escapeLostKinds;
    // The escape is lost to a defeat the player chose (the shop wrecked).
    std::size_t chosenDefeat = 0;
    std::vector<Kind> chosenDefeatKinds;

    bool Finished() const { return bound.empty(); }
    // Finished, with neither a dead state nor an escape lost unchosen.
    bool Clean() const { return Finished() && dead == 0 && escapeLost == 0; }
};

// A count with its thousands apart: 919,742.
std::string Number(std::size_t n);

// Runs the whole search. `progress` hears one line per finished step depth.
Report Search(const Options& options, const std::function<void(const std::string&)>& progress = {});

} // namespace state_search
