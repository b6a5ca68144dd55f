// Every state a player can reach, and whether each can still end the game
// and still escape. Prints what it found; with --check, the exit status
// says whether any state is stuck or has lost the escape unchosen.
//
//   state-search [--threads N] [--max-states N] [--max-seconds N] [--carry-all] [--check] [--quiet]
#include "tools/StateSearch.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

namespace {

// Succeeds only if the number takes up the whole text: "12" gives 12, while "12x" and "" are
// refused. out is overwritten even on failure, so callers must look at the result first.
bool ReadNumber(const char* text, std::size_t& out) {
    char* end = nullptr;
    out = std::strtoull(text, &end, 10);
    return end && *end == '\0' && end != text;
}

// Returns the exit status for main to pass on; 2 keeps a wrong command line apart from the 1 of a
// failed search or check.
int Usage() {
    std::fprintf(stderr, "usage: state-search [--threads N] [--max-states N] [--max-seconds N] [--carry-all] "
                         "[--check] [--quiet]\n");
    return 2;
}

// Prints the total, then up to twelve kinds in the order given, each with its shortest path as
// numbered steps. Nothing is sorted here, so the caller's order decides which kinds are shown in
// full.
void PrintKinds(const char* title, std::size_t total, const std::vector<state_search::Kind>& kinds) {
    std::printf("\n%s: %s states", title, state_search::Number(total).c_str());
    if (kinds.empty()) {
        std::printf("\n");
        return;
    }
    std::printf(", %zu kind%s by the step that led into them\n", kinds.size(), kinds.size() == 1 ? "" : "s");
    constexpr std::size_t kShown = 12;
    for (std::size_t i = 0; i < kinds.size() && i < kShown; ++i) {
        const state_search::Kind& k = kinds[i];
        std::printf("  %s states after \"%s\"; the shortest way into one (%zu steps):\n",
                    state_search::Number(k.states).c_str(), k.step.c_str(), k.shortest.size());
        for (std::size_t s = 0; s < k.shortest.size(); ++s)
            std::printf("    %zu. %s\n", s + 1, k.shortest[s].c_str());
    }
    // Kinds past the limit are summed up in one line: of 15 kinds, 12 are listed and the states of
    // the last 3 are added together.
    if (kinds.size() > kShown) {
        std::size_t rest = 0;
        for (std::size_t i = kShown; i < kinds.size(); ++i)
            rest += kinds[i].states;
        std::printf("  ... %zu more kinds, %s states\n", kinds.size() - kShown,
                    state_search::Number(rest).c_str());
    }
}

} // namespace

int main(int argc, char** argv) {
    state_search::Options options;
    bool check = false, quiet = false;
    for (int i = 1; i < argc; ++i) {
        // Fresh for each argument, since ReadNumber may leave a value behind from a text it
        // refused.
        std::size_t n = 0;
        if (!std::strcmp(argv[i], "--check")) {
            check = true;
        } else if (!std::strcmp(argv[i], "--quiet")) {
            quiet = true;
        } else if (!std::strcmp(argv[i], "--carry-all")) {
            options.carryAll = true;
        } else if (i + 1 < argc && ReadNumber(argv[i + 1], n) && n > 0 &&
                   (!std::strcmp(argv[i], "--threads") || !std::strcmp(argv[i], "--max-states") ||
                    !std::strcmp(argv[i], "--max-seconds"))) {
            // The condition above has already made sure that this is one of the three numeric
            // options and that a number above zero follows it.
            if (!std::strcmp(argv[i], "--threads"))
                options.threads = unsigned(n);
            else if (!std::strcmp(argv[i], "--max-states"))
                options.maxStates = n;
            else
                options.maxSeconds = double(n);
            // Steps over the value just used; otherwise the 4 of "--threads 4" would be taken for
            // an option and end in Usage.
            ++i;
        } else {
            // Reached by an unknown option, and also by a numeric one whose value is missing, zero
            // or not a number.
            return Usage();
        }
    }

    state_search::Report r;
    try {
        r = state_search::Search(options, [&](const std::string& line) {
            // Progress goes to stderr, so the report on stdout can be redirected without it.
            if (!quiet) std::fprintf(stderr, "%s\n", line.c_str());
        });
    } catch (const std::exception& e) {
        // An exception ends the run with 1 whether or not --check was given, and no report is
        // printed.
        std::fprintf(stderr, "state-search: %s\n", e.what());
        return 1;
    }

    std::printf("%s reachable states, %s transitions (%s inputs tried), deepest state %d steps away "
                "(%s states there; walking between rooms is not a step)\n",
                state_search::Number(r.states).c_str(), state_search::Number(r.transitions).c_str(),
                state_search::Number(r.inputs).c_str(), r.deepest,
                state_search::Number(r.deepestStates).c_str());
    std::printf("a state is one of %s game states with the places walkable there (%s places in all)\n",
                state_search::Number(r.gameStates).c_str(), state_search::Number(r.places).c_str());
    std::printf("%.1f s on %u threads\n", r.seconds, r.threads);
    std::printf("one input away from an ending:");
    // Casts each index to an Ending and uses it for reachesEnding too, so the endings must be
    // numbered from 0 without gaps, in the same order as that array.
    for (int e = 0; e < state_search::kEndingCount; ++e)
        std::printf(" %s %s;", state_search::EndingName(state_search::Ending(e)),
                    state_search::Number(r.reachesEnding[e]).c_str());
    std::printf("\n");
    if (!r.Finished())
        std::printf("\nBOUND HIT: the search stopped at %s; it is not complete: the counts below are "
                    "those found so far, taking every state whose way on was not explored as able to win\n",
                    r.bound.c_str());
    PrintKinds("dead (no ending can be reached)", r.dead, r.deadKinds);
    PrintKinds("escape lost (an ending can be reached, the escape not)", r.escapeLost, r.escapeLostKinds);
    PrintKinds("escape lost to a chosen defeat (the shop wrecked)", r.chosenDefeat, r.chosenDefeatKinds);
    // Without --check the findings are only printed: the status is 0 even if a bound was hit or
    // dead states were found.
    if (!check) return 0;
    std::printf("\n%s\n",
                r.Clean() ? "no dead end" : "FAILED: the search did not finish, or found dead ends");
    return r.Clean() ? 0 : 1;
}
