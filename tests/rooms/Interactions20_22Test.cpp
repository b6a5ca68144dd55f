// The restricted zone and the ship dock as the player meets them: the
// guards, the firecracker, the charger, the ships and the escape.
#include "rooms/Rooms20_22Fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Drives two rooms with simulated mouse input and compares what the host recorded (messages,
// beeps, the request to end) with the state of the THINGS slots. Zone enters room 20 and Dock
// enters room 22 before each test; a test then gives itself items, selects a slot and clicks in
// the room. Slot 1 starts out holding the firecracker, so given items begin at slot 2 until it has
// been used up. Where the order of steps matters, a test hooks host.onMessage and takes a snapshot
// at each message, because the end state alone cannot show what happened first.
const std::string kGuardsRefuse = "- Эй, стой куда идешь?! Это запретная зона!!! Выметайся!";
const std::string kShipRefuses = "К сожалению, ваш карточка-ключ не подходит к замку этого корабля!";

class Zone : public rooms20_22::Fixture {
  protected:
    void SetUp() override {
        Fixture::SetUp();
        Enter(20);
    }
    vcl::TForm& zone() const { return Room(20); }
    bool Shown(const char* name) const { return zone().Get<vcl::TControl>(name).Visible(); }

    // The firecracker from slot 1 on the floor spot, messages closed.
    void Distract() {
        Select(1);
        player.Click(zone(), "Mesto");
        // Drops the two guard messages and the beep that the firecracker causes, so that a test
        // calling this counts only the effects of its own clicks.
        host.messages.clear();
        host.beeps = 0;
    }
};

TEST_F(Zone, GuardsTurnThePlayerAwayOnAPressOfAnyButton) {
    struct Case {
        std::string control;
        vcl::TMouseButton button;
    };
    const Case cases[] = {
        {"Image1", vcl::TMouseButton::mbLeft},   // the charger
        {"Image2", vcl::TMouseButton::mbRight},  // the cabinet
        {"Man1", vcl::TMouseButton::mbLeft},     //
        {"Man2", vcl::TMouseButton::mbMiddle},   //
        {"Image1", vcl::TMouseButton::mbMiddle}, //
    };
    for (const Case& c : cases) {
        host.messages.clear();
        const vcl::TControl& target = zone().Get<vcl::TControl>(c.control);
        const int x = target.Left() + 20, y = target.Top() + 20;
        // Proves that nothing lies over the chosen point; otherwise the press would go to another
        // control and the case would test the wrong target.
        ASSERT_EQ(zone().ControlAt(x, y), &target);
        player.Press(zone(), x, y, c.button);
        player.Release(zone(), x, y, c.button);
        // Exactly one message for the press and release together: a left release on the charger
        // completes a click, and that must add nothing while the guards watch.
        EXPECT_EQ(host.messages, std::vector<std::string>{kGuardsRefuse}) << c.control;
    }
    EXPECT_EQ(host.beeps, 0);
}

TEST_F(Zone, ChargerBeforeTheFirecrackerOnlyRefuses) {
    GiveDeadBattery();
    Select(2);
    // The same point charges a battery in the later tests, once the guards are distracted, so here
    // only their presence makes the difference.
    player.Click(zone(), 60, 100);
    EXPECT_EQ(host.messages, std::vector<std::string>{kGuardsRefuse});
    EXPECT_EQ(host.beeps, 0);
    EXPECT_EQ(Slot(2).Hint, "batt");
}

TEST_F(Zone, FloorSpotIgnoresAnythingButTheFirecracker) {
    GiveDeadBattery();
    // The empty selection has to come first, since nothing in the loop clears a selection once
    // slot 2 is chosen.
    for (std::optional<int> selected : {std::optional<int>{}, std::optional<int>{2}}) {
        if (selected) Select(*selected);
        player.Click(zone(), "Mesto");
        player.RightClick(zone(), "Mesto");
        EXPECT_TRUE(host.messages.empty());
        EXPECT_EQ(host.beeps, 0);
        // The spot stays, no firecracker appears on the floor and slot 1 keeps its key, so a wrong
        // item neither triggers the scene nor uses anything up.
        EXPECT_TRUE(Shown("Mesto"));
        EXPECT_FALSE(Shown("Thing_use"));
        EXPECT_EQ(Slot(1).Hint, "xlop");
    }
}

TEST_F(Zone, FirecrackerDistractsOneGuardAfterTheOther) {
    struct Seen {
        bool man1, man2, man3, man4, spot, firecrackerLying, firecrackerCarried;
        int selected;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    // Runs once per message while the click is still being handled. It captures the local vector
    // by reference, so it is valid only while this test body runs.
    host.onMessage = [&](const std::string&) {
        seen.push_back({Shown("Man1"), Shown("Man2"), Shown("Man3"), Shown("Man4"), Shown("Mesto"),
                        Shown("Thing_use"), Slot(1).Visible(), THINGS().Tag});
    };
    Select(1);
    player.RightClick(zone(), "Mesto"); // any button acts alike
    EXPECT_EQ(host.beeps, 1);
    EXPECT_EQ(host.messages,
              (std::vector<std::string>{"- Эй, что за фигня, Джек?", "- Не знаю... Давай глянем!"}));
    const std::vector<Seen> expected = {
        {true, true, false, false, false, true, false, 0}, // the firecracker is down, both still watch
        {false, true, true, false, false, true, false, 0}, // the first guard has turned
    };
    EXPECT_EQ(seen, expected);
    // The second guard's swap from Man2 to Man4 falls after the last message, so no snapshot can
    // show it and it is checked once the click has returned.
    EXPECT_FALSE(Shown("Man2"));
    EXPECT_TRUE(Shown("Man4"));
    EXPECT_EQ(Slot(1).Tag, 0);
    EXPECT_EQ(THINGS().Hint, "");
}

TEST_F(Zone, DistractedZoneIsQuiet) {
    Distract();
    // The spot is gone: nothing takes the press there, the cursor is the arrow.
    EXPECT_EQ(zone().ControlAt(340, 380), nullptr);
    EXPECT_EQ(zone().CursorAt(340, 380), vcl::TCursor::crArrow);
    EXPECT_EQ(zone().CursorAt(470, 400), vcl::TCursor::crArrow); // the lying firecracker
    for (const char* name : {"Image1", "Image2", "Man3", "Man4"})
        player.RightClick(zone(), name);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(host.beeps, 0);
}

TEST_F(Zone, ChargerChargesEachDeadBatteryInItsOwnSlot) {
    Distract();
    GiveDeadBattery();
    GiveDeadBattery();
    ASSERT_EQ(Slot(1).Hint, "batt"); // the firecracker's slot was freed
    // Going from slot 2 back to slot 1 shows that the charger acts on the selected slot and not on
    // the first dead battery it could find.
    for (int slot : {2, 1}) {
        Select(slot);
        player.Click(zone(), 60, 100);
        EXPECT_EQ(Slot(slot).Hint, "batz");
        EXPECT_EQ(THINGS().Get<vcl::TBevel>("Bevel", slot).Hint, "Заряженная батарейка");
        EXPECT_EQ(Slot(slot).Picture().Name(), zone().Get<vcl::TImage>("Thing").Picture().Name());
        // Still selected, with the key it had when it was clicked.
        EXPECT_EQ(THINGS().Tag, slot);
        EXPECT_EQ(THINGS().Hint, "batt");
    }
    EXPECT_EQ(host.beeps, 2);
    EXPECT_TRUE(host.messages.empty());
    // Charging changes the thing in place: two batteries in slots 1 and 2 must not spill a new
    // item into slot 3.
    EXPECT_FALSE(Slot(3).Visible());
}

TEST_F(Zone, ChargerNeedsTheLeftButtonAndADeadBattery) {
    Distract();
    GiveDeadBattery();        // slot 1
    GiveCard(items::KeyCard); // slot 2
    Select(1);
    player.RightClick(zone(), 60, 100);
    player.Press(zone(), 60, 100);
    player.Release(zone(), 200, 100); // released off the charger: no click
    Select(2);
    player.Click(zone(), 60, 100);
    // Clears the selection, so that the next click reaches the charger with nothing in hand.
    player.Click(THINGS(), "NONE");
    player.Click(zone(), 60, 100);
    // Covers four failed tries: the right button, a release off the charger, the key card, and no
    // selection.
    EXPECT_EQ(host.beeps, 0);
    EXPECT_EQ(Slot(1).Hint, "batt");
    EXPECT_EQ(Slot(2).Hint, "card");
}

class Dock : public rooms20_22::Fixture {
  protected:
    void SetUp() override {
        Fixture::SetUp();
        Enter(22);
    }
    vcl::TForm& dock() const { return Room(22); }
    // Where no ship in front covers Cosmer.
    static constexpr int kCosmerX = 50, kCosmerY = 300;

    // A point where the control takes the press.
    std::pair<int, int> Reach(const vcl::TControl& c) const {
        // Scans row by row for the first point where the control is on top. The lower bounds are
        // clamped to zero because a control may begin outside the form.
        for (int y = std::max(c.Top(), 0); y < c.Top() + c.Height(); ++y)
            for (int x = std::max(c.Left(), 0); x < std::min(c.Left() + c.Width(), dock().ClientWidth()); ++x)
                if (dock().ControlAt(x, y) == &c) return {x, y};
        // A non-fatal failure, since the fatal assertions need a function returning void; the
        // caller carries on with the point (-1, -1).
        ADD_FAILURE() << c.Name() << " takes no press anywhere";
        return {-1, -1};
    }
};

TEST_F(Dock, ShipsRefuseTheCardAndAllButCosmerTheRecodedOne) {
    const std::set<std::string> ships = {"Cosmer",  "Image1",  "Image2",  "Image3",  "Image13",
                                         "Image14", "Image15", "Image16", "Image17", "Image18",
                                         "Image19", "Image20", "Image21", "Image22"};
    GiveCard(items::KeyCard);     // slot 2
    GiveCard(items::RecodedCard); // slot 3
    GiveDeadBattery();            // slot 4
    struct Case {
        int slot; // 0: nothing selected
        std::string key;
    };
    for (const Case& c : {Case{2, "card"}, Case{3, "cardne"}, Case{4, "batt"}, Case{0, ""}}) {
        // Goes through every control of the room, not just the ships, so anything missing from the
        // set must stay silent with each item.
        for (const auto& control : dock().Controls()) {
            if (c.slot)
                Select(c.slot);
            else
                player.Click(THINGS(), "NONE");
            host.messages.clear();
            auto [x, y] = Reach(*control);
            // The right button gives no click, so Cosmer cannot start the escape here.
            player.RightClick(dock(), x, y);
            const bool ship = ships.contains(control->Name());
            // With "cardne" selected, Image1 refuses but Cosmer does not; with "card" both refuse;
            // with "batt" or no selection neither says anything.
            const bool refused =
                ship && (c.key == "card" || (c.key == "cardne" && control->Name() != "Cosmer"));
            EXPECT_EQ(host.messages,
                      refused ? std::vector<std::string>{kShipRefuses} : std::vector<std::string>{})
                << c.key << " on " << control->Name();
        }
    }
    EXPECT_EQ(host.beeps, 0);
    EXPECT_FALSE(host.endRequested);
}

TEST_F(Dock, CosmerOpensOnlyToALeftClickWithTheRecodedCard) {
    GiveCard(items::KeyCard);     // slot 2
    GiveCard(items::RecodedCard); // slot 3
    Select(2);
    player.Click(dock(), kCosmerX, kCosmerY); // refused on the press, and no click
    Select(3);
    player.RightClick(dock(), kCosmerX, kCosmerY);
    player.Click(dock(), 200, 300); // the ship in front of Cosmer
    // One refusal is for the plain card on Cosmer and one for the recoded card on the ship in
    // front; the right click with the recoded card adds none.
    EXPECT_EQ(host.messages, (std::vector<std::string>{kShipRefuses, kShipRefuses}));
    EXPECT_EQ(host.beeps, 0);
    EXPECT_EQ(Slot(2).Hint, "card");
    EXPECT_EQ(Slot(3).Hint, "cardne");
    EXPECT_FALSE(host.endRequested);
}

TEST_F(Dock, EscapeTakesTheCardAndFliesOffBeforeTheLastMessages) {
    struct Seen {
        bool cosmer, cardCarried;
        int selected;
        bool ended;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    host.onMessage = [&](const std::string&) {
        seen.push_back({dock().Get<vcl::TImage>("Cosmer").Visible(), Slot(2).Visible(), THINGS().Tag,
                        host.endRequested});
    };
    GiveCard(items::RecodedCard);
    Select(2);
    player.Click(dock(), kCosmerX, kCosmerY);
    EXPECT_EQ(host.beeps, 1);
    EXPECT_EQ(host.messages, (std::vector<std::string>{
                                 "О'кей, ваша карточка подошла к замку этого космера!\r\n"
                                 "Причем именно этот корабль вы и видели в окне Оружейного склада!",
                                 "Вы включили гипермотор и подняли космер в воздух...",
                                 "А что ждет вас дальше - это...", "...будет в другой версии игры!.. ;)"}));
    // One row per message. The card and the selection are gone before the first, the ship
    // disappears between the second and the third, and the end is still not requested at the
    // fourth, so that request must come after the last message.
    const std::vector<Seen> expected = {
        {true, false, 0, false},
        {true, false, 0, false},
        {false, false, 0, false},
        {false, false, 0, false},
    };
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(Slot(2).Hint, "");
    EXPECT_TRUE(host.endRequested);
}

} // namespace
