// Nothing is lost to a full inventory: every pickup site waits, unchanged,
// until a slot is free, and the charger still works in place.
#include "support/PickupSites.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using testing_host::Pickup;

class FullInventory : public testing_host::PickupTest {
  protected:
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
};

class PickupSite : public FullInventory, public ::testing::WithParamInterface<Pickup> {};

TEST_P(PickupSite, WaitsUnchangedUntilASlotIsFree) {
    const Pickup& site = GetParam();
    Prepare(site.room);
    FillUp();
    const std::string before = State(site.room);
    const std::vector<std::string> full = SlotKeys();

    ClickSite(site);
    EXPECT_EQ(State(site.room), before);
    EXPECT_EQ(SlotKeys(), full);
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

INSTANTIATE_TEST_SUITE_P(Sites, PickupSite, ::testing::ValuesIn(testing_host::kPickups),
                         testing_host::PickupName);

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
