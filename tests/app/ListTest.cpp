// The load list: the last games, played last first, each with its room,
// its time and what the player holds, in the player's language; one that
// cannot be loaded says why.
#include "SavesFixture.h"

namespace {

using namespace saves_test;

class LoadList : public SavesTest {};

TEST_F(LoadList, NamesEachGamesRoomTimeAndItems) {
    auto a = Started();
    a->player.Click(a->game->HUD(), "ToRight"); // room 3, with the firecracker
    const std::string gameA = *a->saves->Entry();
    const std::int64_t playedA = now;
    a.reset();
    auto b = Started();
    b->host.SetLanguage("en");
    b->player.Click(b->Room(1), "INTO");
    b->player.Click(b->Room(16), "Image6"); // the binoculars
    b->player.Click(b->Room(16), "EXIT");   // back in room 1
    const std::string gameB = *b->saves->Entry();

    const std::vector<app::Listing> list = b->saves->List();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].entry, gameB);
    EXPECT_EQ(list[0].room, 1);
    EXPECT_EQ(list[0].roomName, "Room1");
    EXPECT_EQ(list[0].items, (std::vector<std::string>{"Firecracker", "Superfiber binoculars"}));
    EXPECT_EQ(list[0].played, now);
    EXPECT_EQ(list[1].entry, gameA);
    EXPECT_EQ(list[1].room, 3);
    EXPECT_EQ(list[1].items, std::vector<std::string>{"Firecracker"});
    EXPECT_EQ(list[1].played, playedA);
    for (const app::Listing& l : list) {
        EXPECT_TRUE(l.problem.empty()) << l.problem;
        EXPECT_FALSE(l.ended || l.previous);
    }
}

TEST_F(LoadList, SaysWhyAGameCannotBeLoaded) {
    auto run = Started();
    run->player.Click(run->game->HUD(), "ToRight");
    run->player.Click(run->game->HUD(), "Back");
    const std::string entry = *run->saves->Entry();
    // A newer version's game, and this one's last autosave cut off.
    fs::create_directories(folder);
    const std::string newer = app::EntryFor(now / 1000 + 5, 1);
    std::ofstream(folder / (newer + ".json")) << R"({"format": "sector-one saved game", "formatVersion": 9})";
    std::ofstream(folder / (entry + ".json"), std::ios::trunc) << "{";

    const std::vector<app::Listing> list = run->saves->List();
    ASSERT_EQ(list.size(), 2u);
    const auto of = [&](const std::string& e) {
        return *std::find_if(list.begin(), list.end(), [&](const app::Listing& l) { return l.entry == e; });
    };
    EXPECT_NE(of(newer).problem.find("более новой версией"), std::string::npos) << of(newer).problem;
    EXPECT_TRUE(of(entry).previous) << "the autosave before the last stands in";
    EXPECT_TRUE(of(entry).problem.empty());
    EXPECT_EQ(of(entry).room, 3);
    EXPECT_EQ(Contents(folder / (newer + ".json")),
              R"({"format": "sector-one saved game", "formatVersion": 9})")
        << "a list only looks";
}

} // namespace
