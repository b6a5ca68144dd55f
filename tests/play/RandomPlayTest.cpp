// Random play: seeded games of random input keep every invariant the
// player relies on, and a failure shrinks to a few events that show it.
#include "support/RandomPlay.h"

#include "game/Game.h"
#include "inventory/ThingBox.h"

#include <gtest/gtest.h>

#include <iostream>

namespace {

using namespace random_play;

// Short enough for every run of the suite, sanitized builds included.
constexpr std::size_t kEvents = 30000;

TEST(RandomPlay, SeededGamesKeepEveryInvariant) {
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        const Totals t = PlayMany(seed, kEvents / 3);
        ASSERT_FALSE(t.failure) << "seed " << seed << ", game seed " << t.failure->gameSeed << ": "
                                << t.failure->what;
        EXPECT_EQ(t.events, kEvents / 3);
        std::cout << "seed " << seed << ": " << t.games << " games";
        for (const auto& [ending, count] : t.endings)
            std::cout << ", " << EndingName(ending) << " " << count;
        std::cout << "\n";
    }
}

// The playthroughs that random games start along reach their endings.
TEST(RandomPlay, EachPlaythroughReachesItsEnding) {
    const std::pair<Playthrough, Ending> ways[] = {{Playthrough::Beer, Ending::Beer},
                                                   {Playthrough::Shop, Ending::Shop},
                                                   {Playthrough::Escape, Ending::Escape}};
    for (const auto& [way, ending] : ways) {
        const ScriptedRun run = PlayThrough(way);
        EXPECT_FALSE(run.result.failure) << run.result.failure.value_or("");
        EXPECT_EQ(run.result.ending, ending) << EndingName(ending);
        EXPECT_EQ(run.events.size(), StepCount(way)) << EndingName(ending);
    }
}

TEST(RandomPlay, AGameReplaysAsItWasPlayed) {
    const GameRun run = PlayRandomGame(7, 3000);
    const Replay again = PlayEvents(run.events);
    EXPECT_EQ(again.played, run.result.played);
    EXPECT_EQ(again.ending, run.result.ending);
    EXPECT_EQ(again.askedInput, run.result.askedInput);
}

// A check that fails as soon as the player picks anything up stands in
// for a fault: the shrunk list is a walk and one click.
std::optional<std::string> NothingPickedUp(const game::Game& game) {
    for (int n = 2; n <= 10; ++n)
        if (game.THINGS().Get<vcl::TImage>("Thing", n).Tag != 0)
            return "slot " + std::to_string(n) + " filled";
    return std::nullopt;
}

TEST(RandomPlay, AFailureShrinksToTheEventsThatShowIt) {
    const Totals t = PlayMany(11, 200000, 4000, NothingPickedUp);
    ASSERT_TRUE(t.failure);
    const std::vector<Event>& shortest = t.failure->events;
    EXPECT_LE(shortest.size(), 8u);
    EXPECT_TRUE(PlayEvents(shortest, NothingPickedUp).failure);
    // No single event can go.
    for (std::size_t i = 0; i < shortest.size(); ++i) {
        std::vector<Event> fewer = shortest;
        fewer.erase(fewer.begin() + std::ptrdiff_t(i));
        EXPECT_FALSE(PlayEvents(fewer, NothingPickedUp).failure) << "event " << i << " is not needed";
    }
}

TEST(RandomPlay, EventsReadAsThePlayerWouldFollowThem) {
    const std::vector<std::string> names = WindowNames();
    ASSERT_EQ(names.size(), std::size_t(game::kRoomCount) + 2); // the rooms, the HUD and THINGS
    EXPECT_EQ(names[0], "HUD");
    EXPECT_EQ(names[16], "THINGS");
    Event e;
    e.kind = EventKind::DoubleClick;
    e.x = 30;
    e.y = 40;
    e.answer = Answer::InvalidUtf8;
    EXPECT_EQ(Describe(e, "THINGS", true), "double-click THINGS at 30,40, answering invalid UTF-8");
    e.kind = EventKind::Press;
    e.right = true;
    EXPECT_EQ(Describe(e, "Room3", false), "right press Room3 at 30,40");
}

} // namespace
