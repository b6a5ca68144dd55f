// Every place where the player picks an item up, as a table for tests, and
// how the player gets there.
#pragma once

#include "GameFixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace testing_host {

struct Pickup {
    const char* name;
    int room;
    const char* control; // clicked in its middle, or else at x, y
    int x, y;
    std::string key;
    bool endless;
    // The picture of the item lying there; none at the snack bar, whose
    // shelf never runs out. Room 4 keeps in its Tag whether the coins are there.
    const char* lies;
    bool byTag = false;
};
inline void PrintTo(const Pickup& s, std::ostream* os) {
    *os << s.name;
}
inline std::string PickupName(const ::testing::TestParamInfo<Pickup>& site) {
    return site.param.name;
}

// clang-format off
inline const std::vector<Pickup> kPickups = {
    //  Name            Room  Control    x    y   Key       Endless  Lies there
    {"Coins",           4,   "Image12",   0,   0, "$10",    false,   "Thing", true},
    {"Binoculars8",     8,   "Image12",   0,   0, "bino",   false,   "Image12"},
    {"Pile",            9,   "",        350, 250, "batt",   false,   "Kucha"},
    {"Card",           15,   "",        458, 177, "card",   false,   "Thing"},
    {"Coder",          16,   "",        180, 280, "coder",  false,   "Image5"},
    {"Binoculars16",   16,   "",        608, 320, "bino",   false,   "Image6"},
    {"Battery",        16,   "",         30, 270, "batt",   false,   "Image8"},
    {"Wrench",         17,   "",        610, 400, "wrench", false,   "Thing"},
    {"Beer",           18,   "Image2",    0,   0, "beer",   true,    ""},
    {"Food",           18,   "Image6",    0,   0, "eat",    true,    ""},
    {"Vest",           19,   "",        610, 180, "vest",   false,   "Thing"},
};
// clang-format on

class PickupTest : public GameTest {
  protected:
    void ClickSite(const Pickup& site) {
        if (*site.control)
            player.Click(Room(site.room), site.control);
        else
            player.Click(Room(site.room), site.x, site.y);
    }
    // Walks into the room of the site and makes it give, the way a player would.
    void Prepare(int room) {
        if (room == 9) { // a beer for each of the three men, who then let the pile go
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
    // Whether the item lies at the site for the taking.
    bool Lies(const Pickup& site) const {
        const vcl::TControl& there = *Room(site.room).FindComponent(site.lies);
        return site.byTag ? there.Tag == 1 : there.Visible();
    }
};

} // namespace testing_host
