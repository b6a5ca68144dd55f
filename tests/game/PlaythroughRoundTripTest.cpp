// The three playthroughs, saved after every step and loaded into a new
// game, which then plays on to the same ending.
#include "Session.h"
#include "game/SaveFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using game_test::Session;

using Step = std::function<void(Session&)>;

// Describes three ways through the game as lists of functions that take a Session, each list
// paired with the messages it must end on. A step holds no session of its own, so one list can run
// whole in a single game or be split between two. The test runs the list uncut first, then for
// each cut replays the earlier steps in one session and hands the saved text to a second one for
// the rest. Steps depend on their order, since they name windows and slots that earlier steps
// opened or filled.
struct Playthrough {
    std::vector<Step> steps;
    std::vector<std::string> ending; // the last messages
};

Playthrough Beer() {
    return {{
                [](Session& s) { s.In(1, "Front"); },
                [](Session& s) { s.In(2, "INTO2"); },
                [](Session& s) { s.In(18, "Image2"); },
                [](Session& s) { s.Use(2); },
            },
            {"Но никто уже вас не слышал...", "ИГРА ОКОНЧЕНА"}};
}

Playthrough Shop() {
    return {{
                [](Session& s) { s.In(1, "INTO2"); },
                [](Session& s) { s.In(17, "Image1"); },
                [](Session& s) { s.At(17, 610, 400); },
                [](Session& s) { s.In(17, "EXIT"); },
            },
            {"- Но у меня нет столько...", "ИГРА ОКОНЧЕНА"}};
}

Playthrough Escape() {
    // Later steps address items by slot number, so the order of pickups matters: with the
    // firecracker in slot 1 from the start, the binoculars land in 2, the battery in 3, the coder
    // in 4 and the three beers in 5, 6 and 7.
    std::vector<Step> steps = {
        [](Session& s) { s.In(1, "INTO"); },    [](Session& s) { s.In(16, "Image6"); },
        [](Session& s) { s.In(16, "Image8"); }, [](Session& s) { s.At(16, 180, 280); }, // the coder
        [](Session& s) { s.In(16, "EXIT"); },   [](Session& s) { s.In(1, "Front"); },
        [](Session& s) { s.In(2, "INTO2"); },   [](Session& s) { s.In(18, "Image2"); },
        [](Session& s) { s.In(18, "Image2"); }, [](Session& s) { s.In(18, "Image2"); },
        [](Session& s) { s.In(18, "EXIT"); },   [](Session& s) { s.In(2, "INTO"); },
    };
    const char* men[] = {"Man1", "Man2", "Man3"};
    for (int i = 0; i < 3; ++i) {
        steps.push_back([i](Session& s) { s.Select(5 + i); });
        // Captured by value because the steps run after this function has returned; the copied
        // pointers stay valid, as string literals live for the whole program. With i = 2 the pair
        // is slot 7 and Man3.
        steps.push_back([i, men](Session& s) { s.In(9, men[i]); });
    }
    const std::vector<Step> rest = {
        [](Session& s) { s.Hud("ToLeft"); },
        [](Session& s) { s.In(2, "INTO"); }, // the men lie down
        [](Session& s) { s.In(9, "Kucha"); },
        [](Session& s) { s.Hud("ToLeft"); },
        [](Session& s) { s.Hud("Back"); },
        [](Session& s) { s.In(6, "INTO"); },
        [](Session& s) { s.Select(1); },
        [](Session& s) { s.In(20, "Mesto"); },
        [](Session& s) { s.Select(3); },
        [](Session& s) { s.In(20, "Image1"); },
        [](Session& s) { s.Select(5); },
        [](Session& s) { s.In(20, "Image1"); },
        [](Session& s) { s.Use(3); },
        [](Session& s) { s.Use(5); },
        [](Session& s) { s.Hud("Back"); },
        [](Session& s) { s.Hud("Back"); },
        [](Session& s) { s.Hud("ToRight"); },
        [](Session& s) { s.Hud("Back"); },
        [](Session& s) { s.In(10, "ToDown"); },
        [](Session& s) { s.Hud("ToLeft"); },
        [](Session& s) { s.Hud("ToLeft"); },
        [](Session& s) { s.In(14, "ToUp"); },
        [](Session& s) { s.In(15, "Thing"); },
        [](Session& s) { s.Use(1); }, // into the coder
        [](Session& s) {
            // The answer is queued in the same step that needs it: a cut between the two would
            // leave it with the first session's host.
            s.host.inputAnswers.push_back(std::string("1234567")); // before the code is known
            s.Use(4);
        },
        [](Session& s) { s.Hud("Back"); },
        [](Session& s) { s.Hud("Back"); },
        [](Session& s) { s.Hud("ToLeft"); },
        [](Session& s) { s.In(5, "INTO"); },
        [](Session& s) { s.Select(2); },
        [](Session& s) { s.In(19, "Image1"); }, // the code through the window
        [](Session& s) { s.In(19, "EXIT"); },
        [](Session& s) { s.Select(1); },
        [](Session& s) { s.In(5, "Image7"); },
        [](Session& s) { s.In(21, "DOWN"); },
        [](Session& s) { s.Use(1); },
        [](Session& s) {
            // Read when the step runs, so the code typed is the one this session holds, even if it
            // came from the saved text.
            s.host.inputAnswers.push_back(s.Room(19).Get<vcl::TLabel>("CODE").Caption());
            s.Use(4);
        },
        [](Session& s) { s.Select(1); },
        [](Session& s) { s.At(22, 50, 300); }, // Cosmer
    };
    steps.insert(steps.end(), rest.begin(), rest.end());
    return {steps, {"А что ждет вас дальше - это...", "...будет в другой версии игры!.. ;)"}};
}

void ExpectEnding(const Session& s, const Playthrough& p) {
    ASSERT_TRUE(s.host.endRequested);
    // Guards the subtraction below, which would otherwise step before the first message. Only the
    // tail is compared, because a loaded game has just the messages shown since loading: with Beer
    // cut at 3, the single remaining step must produce both.
    ASSERT_GE(s.host.messages.size(), p.ending.size());
    EXPECT_EQ(std::vector<std::string>(s.host.messages.end() - long(p.ending.size()), s.host.messages.end()),
              p.ending);
}

class RoundTrip : public ::testing::TestWithParam<const char*> {
  protected:
    Playthrough Chosen() const {
        const std::string name = GetParam();
        // Names other than Beer and Shop fall through to Escape, so a new playthrough needs a
        // branch here as well as a value in the suite.
        return name == "Beer" ? Beer() : name == "Shop" ? Shop() : Escape();
    }
};

TEST_P(RoundTrip, PlaysOnToTheSameEndingFromEveryStep) {
    const Playthrough p = Chosen();
    {
        Session whole;
        for (const Step& step : p.steps)
            step(whole);
        ExpectEnding(whole, p);
    }
    // The cut stops short of the full length, so at least one step is left to bring about the
    // ending in the loaded game.
    for (std::size_t cut = 0; cut < p.steps.size(); ++cut) {
        SCOPED_TRACE("saved after step " + std::to_string(cut));
        Session before;
        for (std::size_t i = 0; i < cut; ++i)
            p.steps[i](before);
        const std::string text = game::SaveGame(*before.game);
        EXPECT_LT(text.size(), 16u * 1024u);

        Session after;
        const game::LoadResult loaded = game::LoadGame(*after.game, text);
        ASSERT_TRUE(loaded) << loaded.Error;
        EXPECT_EQ(game::SaveGame(*after.game), text);
        EXPECT_TRUE(after.host.messages.empty());
        for (std::size_t i = cut; i < p.steps.size(); ++i)
            p.steps[i](after);
        ExpectEnding(after, p);
    }
}

INSTANTIATE_TEST_SUITE_P(Endings, RoundTrip, ::testing::Values("Beer", "Shop", "Escape"),
                         [](const ::testing::TestParamInfo<const char*>& ending) {
                             return std::string(ending.param);
                         });

} // namespace
