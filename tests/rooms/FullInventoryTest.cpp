// Nothing is lost to a full inventory: every pickup site waits, unchanged,
// until a slot is free, and the charger still works in place.
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Site {
    const char* name;
    int room;
    const char* control; // clicked in its middle, or else at x, y
    int x, y;
    std::string key;
    bool endless;
};
void PrintTo(const Site& s, std::ostream* os) {
    *os << s.name;
}

class FullInventory : public testing_host::GameTest {
  protected:
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (int n = 1; n <= 10; ++n)
            keys.push_back(THINGS().Get<vcl::TImage>("Thing", n).Hint);
        return keys;
    }
    void FillUp() {
        while (THINGS().HasFreeSlot())
            Give("eat", "Несъедобная фигня", "P54");
    }
    // What the room shows and holds, control by control.
    std::string State(int room) const {
        std::string s;
        for (const auto& c : Room(room).Controls())
            s += c->Name() + (c->Visible() ? " shown " : " hidden ") + std::to_string(c->Tag) + " " +
                 std::to_string(c->Left()) + "," + std::to_string(c->Top()) + "\n";
        return s;
    }
    void ClickSite(const Site& site) {
        if (*site.control)
            player.Click(Room(site.room), site.control);
        else
            player.Click(Room(site.room), site.x, site.y);
    }
    // Makes the site reachable the way a player would.
    void Prepare(int room) {
        if (room == 9) {
            Enter(18);
            for (int i = 0; i < 3; ++i)
                player.Click(Room(18), "Image5");
            Enter(9);
            const int men[][2] = {{420, 300}, {160, 240}, {290, 100}};
            for (const auto& man : men) {
                Select(THINGS().FindThing("beer"));
                player.Click(Room(9), man[0], man[1]);
            }
            Enter(2);
        }
        Enter(room);
        if (room == 17) player.Click(Room(17), "Image1"); // the wrench shows
        host.messages.clear();
        host.beeps = 0;
    }
};

class PickupSite : public FullInventory, public ::testing::WithParamInterface<Site> {};

TEST_P(PickupSite, WaitsUnchangedUntilASlotIsFree) {
    const Site& site = GetParam();
    Prepare(site.room);
    FillUp();
    const std::string before = State(site.room);
    const std::vector<std::string> full = Keys();

    ClickSite(site);
    EXPECT_EQ(State(site.room), before);
    EXPECT_EQ(Keys(), full);
    EXPECT_EQ(host.beeps, 0);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_FALSE(host.endRequested);

    // A room takes one item: the site now gives, exactly once if it is one-time.
    Select(10);
    THINGS().TakeSelected();
    ClickSite(site);
    EXPECT_EQ(THINGS().Get<vcl::TImage>("Thing10").Hint, site.key);
    Select(10);
    THINGS().TakeSelected();
    ClickSite(site);
    EXPECT_EQ(THINGS().Get<vcl::TImage>("Thing10").Hint, site.endless ? site.key : "");
}

INSTANTIATE_TEST_SUITE_P(Sites, PickupSite,
                         ::testing::Values(Site{"Coins", 4, "Image12", 0, 0, "$10", false},
                                           Site{"Binoculars8", 8, "Image12", 0, 0, "bino", false},
                                           Site{"Pile", 9, "", 350, 250, "batt", false},
                                           Site{"Card", 15, "", 458, 177, "card", false},
                                           Site{"Coder", 16, "", 180, 280, "coder", false},
                                           Site{"Binoculars16", 16, "", 608, 320, "bino", false},
                                           Site{"Battery", 16, "", 30, 270, "batt", false},
                                           Site{"Wrench", 17, "", 610, 400, "wrench", false},
                                           Site{"Beer", 18, "Image2", 0, 0, "beer", true},
                                           Site{"Food", 18, "Image6", 0, 0, "eat", true},
                                           Site{"Vest", 19, "", 610, 180, "vest", false}),
                         [](const ::testing::TestParamInfo<Site>& site) {
                             return std::string(site.param.name);
                         });

TEST_F(FullInventory, ChargerChargesInPlace) {
    Enter(20);
    Select(1);
    player.Click(Room(20), "Mesto"); // the firecracker frees slot 1
    Give("batt", "Дохлая батарейка", "P33");
    FillUp();
    Select(1);
    player.Click(Room(20), 60, 100);
    EXPECT_EQ(THINGS().Get<vcl::TImage>("Thing1").Hint, "batz");
    EXPECT_EQ(THINGS().Get<vcl::TBevel>("Bevel1").Hint, "Заряженная батарейка");
}

} // namespace
