// Random play from the command line: any number of events from one seed.
// Prints events per second and the endings reached; on a failure, the
// game's seed and the shortest list of events that shows it.
//
//   random-play [--seed N] [--events N] [--per-game N]
#include "tests/support/RandomPlay.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Plays random events from a seed and reports how it went. The command line may replace the
// default seed, event count and events per game; a number counts only if its text is not empty and
// is digits to the end, so "12x" is refused. The three values go to one call that plays all the
// games, and its totals are printed with the time taken. If they hold a failure, its events are
// replayed to describe each one. The exit code is 0 without a failure, 1 with one and 2 for wrong
// usage.
bool ReadNumber(const char* text, std::uint64_t& out) {
    char* end = nullptr;
    out = std::strtoull(text, &end, 10);
    return end && *end == '\0' && end != text;
}

int Usage() {
    std::fprintf(stderr, "usage: random-play [--seed N] [--events N] [--per-game N]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::uint64_t seed = 1, events = 100000, perGame = 4000;
    for (int i = 1; i < argc; ++i) {
        std::uint64_t* target = nullptr;
        if (!std::strcmp(argv[i], "--seed"))
            target = &seed;
        else if (!std::strcmp(argv[i], "--events"))
            target = &events;
        else if (!std::strcmp(argv[i], "--per-game"))
            target = &perGame;
        // The order matters: the option must be known and have a value after it before ++i steps
        // onto that value and reads it. Zero is accepted only as a seed, so "--seed 0" runs and
        // "--events 0" prints the usage.
        if (!target || i + 1 >= argc || !ReadNumber(argv[++i], *target) || (target != &seed && *target == 0))
            return Usage();
    }

    std::printf("seed %llu, %llu events, at most %llu per game\n", (unsigned long long)seed,
                (unsigned long long)events, (unsigned long long)perGame);
    const auto start = std::chrono::steady_clock::now();
    const random_play::Totals t = random_play::PlayMany(seed, events, perGame);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::printf("%zu events in %zu games, %.1f s, %.0f events/s\n", t.events, t.games, seconds,
                seconds > 0 ? double(t.events) / seconds : 0.0);
    std::printf("endings:");
    for (const auto& [ending, count] : t.endings)
        std::printf(" %s %zu;", random_play::EndingName(ending), count);
    std::printf("\n%zu input boxes answered\n", t.inputBoxes);
    if (!t.failure) {
        std::printf("no failure\n");
        return 0;
    }
    // Played once more to learn which events met an input box, since the description of an event
    // depends on it.
    const random_play::Replay shortest = random_play::PlayEvents(t.failure->events);
    const std::vector<std::string> names = random_play::WindowNames();
    std::printf("FAILURE in the game of seed %llu: %s\nshortest events that show it (%zu):\n",
                (unsigned long long)t.failure->gameSeed, t.failure->what.c_str(), t.failure->events.size());
    for (std::size_t i = 0; i < t.failure->events.size(); ++i) {
        const random_play::Event& e = t.failure->events[i];
        // A negative window number turns into a huge one in the cast, so this single comparison
        // sends it to "?" too.
        const std::string& window = std::size_t(e.window) < names.size() ? names[std::size_t(e.window)] : "?";
        // The replay's list may be shorter than the events; those beyond its end count as not
        // asked.
        const bool asked = i < shortest.askedInput.size() && shortest.askedInput[i];
        std::printf("  %zu. %s\n", i + 1, random_play::Describe(e, window, asked).c_str());
    }
    return 1;
}
