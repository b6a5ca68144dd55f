// Whatever stands where the game looks for a saved game, and whatever the
// player does next, nothing is lost: each way in (a new game, --continue,
// a FILE, F9) meets each odd file (missing, damaged, newer, a pipe, a
// folder, no permission, a link loop), then the player leaves a room,
// closes the HUD, or the game gets SIGTERM at the box it shows. The earlier
// file's bytes survive somewhere, every file the game wrote loads, and the
// game never blocks.
#include "DataHome.h"
#include "MessageBoxes.h"
#include "QtGame.h"
#include "app/Session.h"
#include "app/Town.h"
#include "game/Game.h"
#include "game/Inv.h"
#include "game/SaveFile.h"
#include "inventory/ThingBox.h"
#include "shell/qt/EndOnSignal.h"
#include "shell/qt/QtHost.h"
#include "shell/qt/QtSaves.h"
#include "support/NoOverride.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

enum class Way { NewGame, Continue, File, QuickLoad };
enum class Odd { Missing, Damaged, Newer, Fifo, Folder, NoPermission, LinkLoop };
enum class Then { LeaveARoom, CloseTheHud, TermAtTheBox };

const char* Name(Way w) {
    constexpr const char* names[] = {"NewGame", "Continue", "File", "QuickLoad"};
    return names[int(w)];
}
const char* Name(Odd o) {
    constexpr const char* names[] = {"Missing", "Damaged",      "Newer",   "Fifo",
                                     "Folder",  "NoPermission", "LinkLoop"};
    return names[int(o)];
}
const char* Name(Then t) {
    constexpr const char* names[] = {"LeaveARoom", "CloseTheHud", "TermAtTheBox"};
    return names[int(t)];
}

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A game in room 3, as saved earlier.
std::string EarlierGame() {
    qthost::QtHost host;
    game::Game game(host, app::Town());
    game.HUD().Show();
    game.Room(1)->Hide();
    game.Room(3)->Show();
    return game::SaveGame(game);
}

// What stands at a name: its kind, and its bytes when it is a file.
struct Thing {
    fs::file_type type = fs::file_type::not_found;
    std::string bytes;
    bool operator==(const Thing&) const = default;
};
Thing ThingAt(const fs::path& p) {
    Thing t{fs::symlink_status(p).type(), {}};
    if (t.type == fs::file_type::regular) t.bytes = Contents(p);
    return t;
}
std::map<std::string, Thing> Everything(const fs::path& folder) {
    std::map<std::string, Thing> all;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
        all[e.path().filename().string()] = ThingAt(e.path());
    return all;
}

// Fails the run if the game blocks: a pipe opened for reading never returns.
class Watchdog {
  public:
    explicit Watchdog(std::string what) : what_(std::move(what)), thread_([this] { Watch(); }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

  private:
    void Watch() {
        std::unique_lock lock(mutex_);
        if (!wake_.wait_for(lock, std::chrono::seconds(60), [this] { return done_; })) {
            std::fprintf(stderr, "the game blocked: %s\n", what_.c_str());
            std::_Exit(1);
        }
    }
    std::string what_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread thread_;
};

using Case = std::tuple<Way, Odd, Then>;

class NeverLost : public ::testing::TestWithParam<Case> {
  protected:
    // A signal that ended the game before its loop ran leaves Qt quitting:
    // a loop of the next test would return at once. One run of the loop
    // clears that.
    void TearDown() override {
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }

    void SetUp() override {
        std::tie(way, odd, then) = GetParam();
        fs::create_directories(home.Saves());
        earlier = EarlierGame();
        // An earlier game among the saves, played long ago.
        const fs::path older = home.Saves() / "game-2020-01-01-000000.json";
        std::ofstream(older) << earlier;
        fs::last_write_time(older, fs::file_time_type::clock::now() - std::chrono::hours(24 * 365));
        switch (way) {
        case Way::NewGame:
        case Way::Continue:
            odd_ = home.Saves() / "game-2030-01-01-000000.json"; // the game played last
            break;
        case Way::File:
            odd_ = home.folder / "given.json";
            break;
        case Way::QuickLoad:
            odd_ = home.Saves() / "quicksave.json";
            break;
        }
        Make(odd_);
        before = Everything(home.Saves());
        given = ThingAt(home.folder / "given.json");
    }

    void Make(const fs::path& file) {
        switch (odd) {
        case Odd::Missing:
            break;
        case Odd::Damaged:
            std::ofstream(file) << earlier.substr(0, earlier.size() / 2);
            break;
        case Odd::Newer: {
            std::string newer = earlier;
            newer.replace(newer.find("\"formatVersion\": 1"), 18, "\"formatVersion\": 2");
            std::ofstream(file) << newer;
            break;
        }
        case Odd::Fifo:
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
            break;
        case Odd::Folder:
            fs::create_directory(file);
            break;
        case Odd::NoPermission:
            std::ofstream(file) << earlier;
            fs::permissions(file, fs::perms::none);
            break;
        case Odd::LinkLoop:
            fs::create_symlink(file.filename(), file);
            break;
        }
    }

    // The earlier thing is still somewhere: at its place or put aside.
    bool Survived(const Thing& was, const std::map<std::string, Thing>& now) const {
        if (was.type == fs::file_type::not_found) return true;
        for (const auto& [name, thing] : now)
            if (thing == was || (thing.type == was.type && was.type != fs::file_type::regular)) return true;
        return false;
    }

    Way way;
    Odd odd;
    Then then;
    qt_test::DataHome home;
    std::string earlier;
    fs::path odd_;
    std::map<std::string, Thing> before;
    Thing given;
};

TEST_P(NeverLost, NothingIsLostAndTheGameNeverBlocks) {
    const Watchdog watchdog(std::string(Name(way)) + " " + Name(odd) + " " + Name(then));
    std::optional<testing_host::NoPermissionOverride> asTheOwner;
    if (odd == Odd::NoPermission) asTheOwner.emplace();

    qt_test::QtGame qt;
    qthost::QtHost& host = qt.host;
    app::Session& session = qt.session;
    game::Game& game = qt.game;
    session.Log = [](const std::string&) {};

    // Every box is answered; at the first, SIGTERM comes instead when asked.
    int boxes = 0;
    bool signalled = false;
    QTimer player;
    QObject::connect(&player, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible() && box->isEnabled()) {
                ++boxes;
                if (then == Then::TermAtTheBox && !signalled) {
                    signalled = true;
                    box->setEnabled(false); // seen: the signal closes it
                    std::raise(SIGTERM);
                } else {
                    box->button(QMessageBox::Ok)->click();
                }
            }
    });
    player.start(0);

    if (way == Way::Continue) session.Resume();
    if (way == Way::File) session.StartWith((home.folder / "given.json").string());
    if (!session.Ended()) {
        game.HUD().Show();
        QCoreApplication::processEvents();
    }
    if (way == Way::QuickLoad && !session.Ended()) QTest::keyClick(host.WindowOf(game.HUD()), Qt::Key_F9);

    int status = 0;
    if (!session.Ended()) {
        switch (then) {
        case Then::LeaveARoom:
            QTest::mouseClick(host.WindowOf(game.HUD()), Qt::LeftButton, {}, QPoint(280 + 37, 16 + 16));
            break;
        case Then::CloseTheHud:
            host.WindowOf(game.HUD())->close();
            break;
        case Then::TermAtTheBox:
            // No box to wait at: the signal comes at rest.
            QTimer::singleShot(0, [] { std::raise(SIGTERM); });
            status = session.Run();
            break;
        }
    }
    if (then == Then::TermAtTheBox) {
        EXPECT_TRUE(session.Ended());
        EXPECT_EQ(status, 0);
        EXPECT_TRUE(game.Application().ClosedByPlayer());
    }
    asTheOwner.reset();

    const std::map<std::string, Thing> now = Everything(home.Saves());
    for (const auto& [name, was] : before)
        EXPECT_TRUE(Survived(was, now)) << name << " is gone";
    if (way == Way::File) {
        EXPECT_EQ(ThingAt(home.folder / "given.json"), given) << "the file given is never touched";
    }
    qthost::QtHost checkHost;
    game::Game check(checkHost, app::Town());
    for (const auto& [name, thing] : now) {
        if (name == ".lock" || (before.contains(name) && before.at(name) == thing)) continue;
        const bool same =
            std::any_of(before.begin(), before.end(), [&](const auto& b) { return b.second == thing; });
        if (same) continue; // put aside: the earlier thing under a new name
        ASSERT_EQ(thing.type, fs::file_type::regular) << name;
        const game::ReadResult r = game::ReadSaveFile(check, thing.bytes);
        EXPECT_TRUE(r.state) << name << " does not load: " << r.error;
    }
    if (odd != Odd::Missing && way != Way::NewGame) {
        EXPECT_GE(boxes, 1) << "the player was told";
    }
}

INSTANTIATE_TEST_SUITE_P(
    AllWays, NeverLost,
    ::testing::Combine(::testing::Values(Way::NewGame, Way::Continue, Way::File, Way::QuickLoad),
                       ::testing::Values(Odd::Missing, Odd::Damaged, Odd::Newer, Odd::Fifo, Odd::Folder,
                                         Odd::NoPermission, Odd::LinkLoop),
                       ::testing::Values(Then::LeaveARoom, Then::CloseTheHud, Then::TermAtTheBox)),
    [](const ::testing::TestParamInfo<Case>& c) {
        return std::string(Name(std::get<0>(c.param))) + "_" + Name(std::get<1>(c.param)) + "_" +
               Name(std::get<2>(c.param));
    });

} // namespace
