// The autosave as the player meets it: written on leaving a room and on
// closing the HUD, each game in an entry of its own that no other start
// touches, the step before kept, ten games kept, an ended game kept as
// ended, and --continue back in the game played last.
#include "SavesFixture.h"
#include "support/NoOverride.h"

#include <sys/stat.h>

namespace {

using namespace saves_test;

// Adds nothing to SavesTest, which supplies the folder, the clock value now and the helpers; the
// name of its own groups these tests as one suite.
class Autosave : public SavesTest {};

TEST_F(Autosave, IsWrittenWhenThePlayerLeavesARoom) {
    auto run = Started();
    run->player.Click(run->game->THINGS(), "Thing1");
    run->player.Move(run->Room(1), 10, 10);
    // Selecting a thing and moving the pointer leave no room, so there is no file until the click
    // on INTO.
    EXPECT_TRUE(EntryFiles().empty());
    run->player.Click(run->Room(1), "INTO");
    ASSERT_EQ(EntryFiles().size(), 1u);
    const fs::path entry = folder / EntryFiles()[0];
    // The file holds the room entered, 16, not the one left: the write comes after the change of
    // room.
    EXPECT_EQ(RoomsIn(entry), std::vector<int>{16});
    const std::string entered = Contents(entry);
    run->player.Click(run->Room(16), "Image6"); // the binoculars: still in the room
    EXPECT_EQ(Contents(entry), entered);
    run->player.Click(run->Room(16), "EXIT");
    EXPECT_EQ(Contents(entry), game::SaveGame(*run->game));
    EXPECT_EQ(RoomsIn(entry), std::vector<int>{1});
    EXPECT_TRUE(run->told.empty());
}

// Closing a room's window is a way of leaving it too, and the save then lists no room at all. The
// second check asks for the entry by name because the second write has also left a .bak.json in
// the folder, so the first file found need not be the current one.
TEST_F(Autosave, LeavingByTheHudOrTheCloseBoxCounts) {
    auto run = Started();
    run->player.Click(run->game->HUD(), "ToRight"); // room 1 to room 3
    ASSERT_EQ(EntryFiles().size(), 1u);
    EXPECT_EQ(RoomsIn(folder / EntryFiles()[0]), std::vector<int>{3});
    run->player.Close(run->Room(3)); // no room open now
    EXPECT_EQ(RoomsIn(folder / (*run->saves->Entry() + ".json")), std::vector<int>{});
}

TEST_F(Autosave, ReplacesTheFileWholeAndKeepsTheOneBefore) {
    auto run = Started();
    run->player.Click(run->game->HUD(), "ToRight"); // to room 3
    // Taken right after the first write, so it equals what the file holds then; the second write
    // has to move exactly this text to .bak.json.
    const std::string first = game::SaveGame(*run->game);
    run->player.Click(run->game->HUD(), "Back"); // to room 7
    const std::string entry = *run->saves->Entry();
    // The whole folder is compared, so a leftover under any other name would fail here.
    EXPECT_EQ(Listing(folder), (std::vector<std::string>{entry + ".bak.json", entry + ".json"}))
        << "no temporary file is left";
    EXPECT_EQ(Contents(folder / (entry + ".json")), game::SaveGame(*run->game));
    EXPECT_EQ(Contents(folder / (entry + ".bak.json")), first);
}

// No room is left here, so closing the HUD is what causes the write. The selected thing is enough
// to count as progress, and the host is asked to end although the game itself has not ended.
TEST_F(Autosave, IsWrittenWhenTheHudIsClosed) {
    auto run = Started();
    run->player.Click(run->game->THINGS(), "Thing1"); // the firecracker selected, no room left
    EXPECT_TRUE(EntryFiles().empty());
    run->player.Close(run->game->HUD());
    EXPECT_TRUE(run->host.endRequested);
    EXPECT_FALSE(game::GameEnded(*run->game));
    ASSERT_EQ(EntryFiles().size(), 1u);
    EXPECT_EQ(RoomsIn(folder / EntryFiles()[0]), std::vector<int>{1});
}

// Nothing done, nothing kept: an entry for every start would push the
// games played out of the ten.
TEST_F(Autosave, AGameNobodyPlayedWritesNothing) {
    auto run = Started();
    run->player.Move(run->Room(1), 20, 20);
    // The place is set directly in the host, so the window's position differs while the game's
    // state does not. The close that writes in the test above must write nothing here, and must
    // not count as a failure either.
    run->host.places[&run->Room(1)] = {40, 50}; // moved on the screen: no progress
    run->player.Close(run->game->HUD());
    EXPECT_TRUE(EntryFiles().empty());
    EXPECT_FALSE(run->failed);
}

TEST_F(Autosave, CanBeAskedForAtAnyMoment) {
    auto run = Started();
    run->player.Click(run->Room(1), "INTO");
    // This click changes the game after the write made on entering room 16, so SaveNow has
    // something to save. The second call finds the state equal to the file and reports done as
    // false.
    run->player.Click(run->Room(16), "Image6");
    EXPECT_TRUE(run->Tell(run->saves->SaveNow()));
    EXPECT_EQ(Contents(folder / (*run->saves->Entry() + ".json")), game::SaveGame(*run->game));
    EXPECT_FALSE(run->saves->SaveNow().done) << "nothing new since";
}

TEST_F(Autosave, AFailedWriteLeavesWhatWasThereAndSaysSoOnce) {
    auto run = Started();
    // One write has to succeed first, so that there is a file which the failed ones could spoil.
    run->player.Click(run->game->HUD(), "ToRight");
    const fs::path entry = folder / (*run->saves->Entry() + ".json");
    const std::string before = Contents(entry);
    // Permission bits do not hold back a process with root's override, so this has to stand before
    // the chmod. Mode 0500 lets the folder be read and entered, but no file can be created or
    // renamed in it.
    const testing_host::NoPermissionOverride asTheOwner;
    ASSERT_EQ(::chmod(folder.c_str(), 0500), 0);
    // Two changes of room, so two writes that fail, but only one message is expected.
    run->player.Click(run->game->HUD(), "Back");
    run->player.Click(run->game->HUD(), "ToLeft");
    ::chmod(folder.c_str(), 0700);
    ASSERT_EQ(run->told.size(), 1u) << "once is enough";
    EXPECT_NE(run->told[0].find(entry.string()), std::string::npos) << run->told[0];
    EXPECT_NE(run->told[0].find("нет прав"), std::string::npos) << run->told[0];
    EXPECT_EQ(Contents(entry), before);
    // A count of one also shows that the failed writes made no .bak.json.
    EXPECT_EQ(Listing(folder).size(), 1u) << "no temporary file is left";
}

// A plain start is a new game; the one under way keeps its own file.
TEST_F(Autosave, APlainStartNeverTouchesTheGameUnderWay) {
    auto first = Started();
    first->player.Click(first->game->HUD(), "ToRight"); // room 3
    first->player.Close(first->game->HUD());
    first.reset();
    // Read after the close and the reset, so it includes whatever the first game still wrote on
    // its way out. The single file also shows that closing straight after a change of room adds no
    // further step, since nothing is new.
    const std::vector<std::string> before = EntryFiles();
    ASSERT_EQ(before.size(), 1u);
    const std::string kept = Contents(folder / before[0]);

    auto second = Started();
    second->player.Click(second->game->HUD(), "ToLeft"); // room 5
    second->player.Close(second->game->HUD());
    ASSERT_EQ(EntryFiles().size(), 2u);
    EXPECT_EQ(Contents(folder / before[0]), kept);
}

TEST_F(Autosave, ContinueGoesBackToTheGamePlayedLast) {
    auto a = Started();
    a->player.Click(a->game->HUD(), "ToRight"); // room 3
    const std::string gameA = *a->saves->Entry();
    a.reset();
    auto b = Started();
    b->player.Click(b->game->HUD(), "ToLeft"); // room 5
    b.reset();

    auto resumed = Start();
    EXPECT_TRUE(resumed->Tell(resumed->saves->Continue()));
    resumed->Start();
    EXPECT_EQ(resumed->RoomsShown(), std::vector<int>{5});
    // Game A from the load list, played on: it is the last one now.
    EXPECT_TRUE(resumed->Tell(resumed->saves->LoadListed(gameA)));
    EXPECT_EQ(resumed->RoomsShown(), std::vector<int>{3});
    EXPECT_EQ(resumed->saves->Entry(), gameA);
    // Moves the test's clock on by a second, so that game A's next write is dated later than game
    // B's and Continue has to choose A.
    now += 1000;
    resumed->player.Click(resumed->game->HUD(), "Back"); // room 7
    resumed.reset();

    auto again = Start();
    again->Tell(again->saves->Continue());
    EXPECT_EQ(again->RoomsShown(), std::vector<int>{7});
    // Game A has its current file and its .bak.json, from rooms 7 and 3, and game B has one file:
    // three in all. Had loading A from the list begun a new entry, the count or the entry compared
    // above would differ.
    EXPECT_EQ(EntryFiles().size(), 3u) << "two games and one step before";
    EXPECT_TRUE(again->told.empty());
}

TEST_F(Autosave, AnEndingKeepsTheGameAsEndedAndContinueBeginsANewOne) {
    auto run = Started();
    run->player.Click(run->Room(1), "Front");
    run->player.Click(run->Room(2), "INTO2"); // the snack bar: written
    const std::string entry = *run->saves->Entry();
    // Read before the ending, because the file goes from this name to .ended.json when the game
    // ends.
    const std::string lastStep = Contents(folder / (entry + ".json"));
    run->player.Click(run->Room(18), "Image2");
    run->player.DoubleClick(run->game->THINGS(), "Thing2"); // the beer
    EXPECT_TRUE(game::GameEnded(*run->game));
    EXPECT_FALSE(fs::exists(folder / (entry + ".json")));
    EXPECT_EQ(Contents(folder / (entry + ".ended.json")), lastStep) << "kept as it stood before the end";
    EXPECT_FALSE(run->saves->SaveNow().done) << "an ended game is never written";
    run.reset();

    auto next = Start();
    // The only entry is an ended game, so Continue has nothing to go back to and its result is not
    // a success. That is no error to the player: Start then opens a new game in room 1 and no
    // message is given, while the list still shows the old game as ended.
    EXPECT_FALSE(next->Tell(next->saves->Continue()));
    next->Start();
    EXPECT_EQ(next->RoomsShown(), std::vector<int>{1});
    EXPECT_TRUE(next->told.empty());
    const std::vector<app::Listing> list = next->saves->List();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(list[0].ended);
}

// The click on EXIT leaves a room, which normally writes, and ends the game at once. The ending
// has to win: the kept file must still be the step written on entering room 17, without the two
// clicks made inside it. The exact folder listing also rules out a .bak.json from one more write.
TEST_F(Autosave, TheShopEndingIsAnEndingThoughItLeavesARoom) {
    auto run = Started();
    run->player.Click(run->Room(1), "INTO2");
    run->player.Click(run->Room(17), "Image1");
    run->player.Click(run->Room(17), 610, 400);
    const std::string entry = *run->saves->Entry();
    const std::string lastStep = Contents(folder / (entry + ".json"));
    run->player.Click(run->Room(17), "EXIT");
    EXPECT_TRUE(run->host.endRequested);
    EXPECT_EQ(Listing(folder), std::vector<std::string>{entry + ".ended.json"});
    EXPECT_EQ(Contents(folder / (entry + ".ended.json")), lastStep);
}

TEST_F(Autosave, TenGamesAreKeptAndNothingUnreadableGoes) {
    // An entry that does not load, older than all: never removed.
    fs::create_directories(folder);
    // The clock value now is in milliseconds while EntryFor is given seconds. Both the name and
    // the file's time are set one hour back, so the entry is the oldest by either measure and
    // would be the first to go if unreadable files were removed.
    const std::string damaged = app::EntryFor(now / 1000 - 3600, 1) + ".json";
    // Cut off in the middle of the JSON, so it cannot load.
    std::ofstream(folder / damaged) << "{\"format\": ";
    fs::last_write_time(folder / damaged,
                        std::chrono::file_clock::from_sys(std::chrono::sys_time<std::chrono::milliseconds>(
                            std::chrono::milliseconds(now - 3600 * 1000))));
    std::vector<std::string> games;
    // Each run is destroyed at the end of its turn, before the next one starts. One change of room
    // gives each game a single file and no .bak.json.
    for (int i = 0; i < 12; ++i) {
        auto run = Started();
        run->player.Click(run->game->HUD(), "ToRight");
        games.push_back(*run->saves->Entry());
    }
    std::vector<std::string> expected{damaged};
    // Of twelve games, numbers 0 and 1 are removed and 2 to 11 stay. With the damaged file that
    // makes eleven names, so the damaged one does not use up a place among the ten.
    for (std::size_t i = 2; i < games.size(); ++i)
        expected.push_back(games[i] + ".json");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(EntryFiles(), expected);
}

// Another copy of the game holds the folder: this one plays as well, and
// writes a game of its own.
TEST_F(Autosave, ASecondCopyNeverWritesOverTheFirst) {
    // Both runs stay alive to the end of the test, so the first keeps its hold on the folder while
    // the second starts, and the second's Keeper is false.
    auto first = Started();
    first->player.Click(first->game->HUD(), "ToRight"); // room 3
    const fs::path firstEntry = folder / (*first->saves->Entry() + ".json");
    EXPECT_TRUE(first->saves->Keeper());

    auto second = Start();
    EXPECT_FALSE(second->saves->Keeper());
    EXPECT_TRUE(second->Tell(second->saves->Continue()));
    second->Start();
    EXPECT_EQ(second->RoomsShown(), std::vector<int>{3});
    // The second copy has loaded the first one's game, and now both play on from room 3. With a
    // shared file one step would replace the other; instead the first entry ends at room 7 and the
    // second copy's own entry at room 1.
    second->player.Click(second->game->HUD(), "ToLeft"); // room 1
    first->player.Click(first->game->HUD(), "Back");     // room 7
    EXPECT_EQ(RoomsIn(firstEntry), std::vector<int>{7});
    ASSERT_TRUE(second->saves->Entry());
    EXPECT_EQ(RoomsIn(folder / (*second->saves->Entry() + ".json")), std::vector<int>{1});
}

// Someone else wrote this game's autosave: theirs stays.
TEST_F(Autosave, AnAutosaveChangedFromOutsideIsLeftAsItIs) {
    auto run = Started();
    run->player.Click(run->game->HUD(), "ToRight");
    const std::string entry = *run->saves->Entry();
    // Replaced in place under the same name while the game is running, so the game's next write
    // meets contents it did not put there.
    std::ofstream(folder / (entry + ".json"), std::ios::trunc) << "{\"format\": \"sector-one saved game\", "
                                                                  "\"formatVersion\": 2}";
    const std::string theirs = Contents(folder / (entry + ".json"));
    run->player.Click(run->game->HUD(), "Back");
    EXPECT_EQ(Contents(folder / (entry + ".json")), theirs);
    ASSERT_TRUE(run->saves->Entry());
    // The game gives up its old entry and goes on in a new one, which holds the step to room 7.
    // Nothing is lost, so the player is told nothing.
    EXPECT_NE(*run->saves->Entry(), entry);
    EXPECT_EQ(RoomsIn(folder / (*run->saves->Entry() + ".json")), std::vector<int>{7});
    EXPECT_TRUE(run->told.empty());
}

// One bad write costs one step: the autosave before it is there.
TEST_F(Autosave, ContinueAfterADamagedAutosaveGoesOnFromTheOneBefore) {
    // Two changes of room are needed: the first step, room 3, is then in .bak.json and the second,
    // room 7, in the file about to be damaged.
    auto run = Started();
    run->player.Click(run->game->HUD(), "ToRight"); // room 3
    run->player.Click(run->game->HUD(), "Back");    // room 7
    const std::string entry = *run->saves->Entry();
    run.reset();
    std::ofstream(folder / (entry + ".json"), std::ios::trunc) << "{\"format\": \"sector-one sa";
    const std::string damaged = Contents(folder / (entry + ".json"));

    auto resumed = Start();
    EXPECT_TRUE(resumed->Tell(resumed->saves->Continue()));
    resumed->Start();
    EXPECT_EQ(resumed->RoomsShown(), std::vector<int>{3});
    ASSERT_EQ(resumed->told.size(), 1u);
    // The player is told once, and the message names the file to which the damaged save was moved.
    EXPECT_NE(resumed->told[0].find(entry + ".damaged.json"), std::string::npos) << resumed->told[0];
    EXPECT_EQ(Contents(folder / (entry + ".damaged.json")), damaged);
    resumed->player.Click(resumed->game->HUD(), "ToLeft"); // room 1, in the same game
    EXPECT_EQ(resumed->saves->Entry(), entry);
    EXPECT_EQ(RoomsIn(folder / (entry + ".json")), std::vector<int>{1});
    // The write just made must not touch the damaged copy, which still holds the same cut-off
    // text.
    EXPECT_EQ(Contents(folder / (entry + ".damaged.json")), damaged);
}

TEST_F(Autosave, TheOneAutosaveOfEarlierVersionsBecomesAGame) {
    std::string old;
    {
        // Played only to get a valid save as text. The block destroys the run before the folder is
        // removed, so that the old file is the only thing the next start finds.
        auto run = Started();
        run->player.Click(run->game->HUD(), "ToRight");
        old = game::SaveGame(*run->game);
    }
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "autosave.json") << old;
    auto resumed = Start();
    resumed->Tell(resumed->saves->Continue());
    EXPECT_EQ(resumed->RoomsShown(), std::vector<int>{3});
    ASSERT_EQ(EntryFiles().size(), 1u);
    // The old save is taken over byte for byte under an entry name, and the old name is gone, so
    // another start cannot take it over again.
    EXPECT_EQ(Contents(folder / EntryFiles()[0]), old);
    EXPECT_FALSE(fs::exists(folder / "autosave.json"));
}

// F9 to this game's own quick save is a step back in the same game;
// another game's quick save goes on as a game of its own.
TEST_F(Autosave, AQuickLoadKeepsEachGamesOwnProgress) {
    auto first = Started();
    first->player.Click(first->game->HUD(), "ToRight"); // room 3
    EXPECT_TRUE(first->Tell(first->saves->QuickSave()));
    first->player.Click(first->game->HUD(), "Back"); // room 7
    const std::string entry = *first->saves->Entry();
    // Loading goes back to room 3 within the same entry but does not write by itself, so the
    // autosave still holds room 7. Closing the HUD afterwards writes the loaded state, which is
    // why the first game's file is expected at room 3 further down.
    EXPECT_TRUE(first->Tell(first->saves->QuickLoad()));
    EXPECT_EQ(first->RoomsShown(), std::vector<int>{3});
    EXPECT_EQ(first->saves->Entry(), entry);
    EXPECT_EQ(RoomsIn(folder / (entry + ".json")), std::vector<int>{7}) << "what was done since is kept";
    first->player.Close(first->game->HUD());
    first.reset();

    auto other = Started();
    other->player.Click(other->game->HUD(), "ToLeft"); // room 5
    const std::string otherEntry = *other->saves->Entry();
    EXPECT_TRUE(other->Tell(other->saves->QuickLoad())); // the first game's
    // This step belongs to neither earlier file: the other game's entry stays at room 5 and the
    // first game's at room 3. The loaded game goes on in a third entry.
    other->player.Click(other->game->HUD(), "Back");     // room 3 to 7
    EXPECT_EQ(RoomsIn(folder / (otherEntry + ".json")), std::vector<int>{5});
    EXPECT_EQ(RoomsIn(folder / (entry + ".json")), std::vector<int>{3});
    ASSERT_TRUE(other->saves->Entry());
    EXPECT_NE(*other->saves->Entry(), otherEntry);
    EXPECT_NE(*other->saves->Entry(), entry);
}

TEST_F(Autosave, AQuickSaveNeverWritesOverAFileThatDoesNotLoad) {
    auto run = Started();
    // Starting a game writes nothing, so the folder may not exist yet when the bad file is put in
    // it.
    fs::create_directories(folder);
    std::ofstream(folder / "quicksave.json") << "not a game";
    EXPECT_TRUE(run->Tell(run->saves->QuickSave()));
    // The unreadable file is moved aside with its text unchanged, and only then is its name free
    // for the new quick save, which must load.
    EXPECT_EQ(Contents(folder / "quicksave.damaged.json"), "not a game");
    EXPECT_TRUE(Loads(folder / "quicksave.json"));
    ASSERT_EQ(run->told.size(), 2u);
    EXPECT_NE(run->told[1].find("quicksave.damaged.json"), std::string::npos) << run->told[1];
}

} // namespace
