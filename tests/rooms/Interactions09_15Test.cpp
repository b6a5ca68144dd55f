// The clearing and the dump as the player meets them: beer for the three
// men, the battery pile they guard, and the key card at the far end.
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Plays the chain of room 9 and the pickup of room 15. Beer from room 18 is given to the three
// men, who lie down when the clearing is next shown; only then does the pile yield a dead battery,
// which room 20 charges. The key card from room 15 is carried to the door in room 5. The host's
// beeps and messages add up through a test, so helpers and tests reset them before the step they
// want to count.
const std::string kThanks = "Спасибо, за пиво, братан!";
const std::string kPileRefused = "- Куда лапы развысовывал, хам?! Это НАШЕ!!!";

// Where the player clicks each man of the clearing, and the pile.
struct Point {
    int x, y;
};
// The array counts from zero and the men from one: man 2 is kMan[1], clicked at (160, 240).
constexpr Point kMan[] = {{420, 300}, {160, 240}, {290, 100}};
constexpr Point kPile{350, 250};
constexpr Point kCard{458, 177};

class Clearing : public testing_host::GameTest {
  protected:
    vcl::TForm& clearing() const { return Room(9); }

    // Beer from the snack bar's counter, then back to the clearing.
    void FetchBeers(int count) {
        // Every bottle beeps at the counter, so a test that counts beeps in the clearing resets
        // host.beeps after this call. Slot 1 is taken in a new game, which leaves room for nine.
        Enter(18);
        for (int i = 0; i < count; ++i)
            player.Click(Room(18), "Image5");
        Enter(9);
    }
    // Out to the street and back in, so the clearing is shown again.
    void WalkOutAndBack() {
        // A man who has had his beer changes only when the clearing is shown anew, so merely
        // staying in the room would not free the pile.
        player.Click(HUD(), "ToLeft");
        player.Click(Room(2), "INTO");
        ASSERT_EQ(VisibleRooms(), std::vector<int>{9});
    }
    void GiveBeer(int man) {
        // The slot is looked up at every call, so the caller need not know where the beer is but
        // must be carrying one.
        Select(THINGS().FindThing("beer"));
        player.Click(clearing(), kMan[man - 1].x, kMan[man - 1].y);
    }
    // Beer for the three men and a new visit: the pile lies free.
    void LayAllMenDown() {
        FetchBeers(3);
        for (int man = 1; man <= 3; ++man)
            GiveBeer(man);
        WalkOutAndBack();
        // Giving the beer leaves three messages and several beeps behind; from here on a test
        // counts only its own.
        host.messages.clear();
        host.beeps = 0;
    }

    // The item keys of the slots, up to the last occupied one.
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (int n = 1; n <= 10; ++n)
            keys.push_back(THINGS().Get<vcl::TImage>("Thing", n).Hint);
        // Empty slots at the end are dropped but gaps before an item stay: with slot 1 empty and a
        // battery in slot 2 the result is {"", "batz"}. The check for an empty list comes first
        // because back() needs an element, and a bare inventory would remove them all.
        while (!keys.empty() && keys.back().empty())
            keys.pop_back();
        return keys;
    }
    std::string DisplayName(int slot) const { return THINGS().Get<vcl::TBevel>("Bevel", slot).Hint; }
    std::string SlotPicture(int slot) const {
        return THINGS().Get<vcl::TImage>("Thing", slot).Picture().Name();
    }
    bool Shown(const std::string& name) const { return clearing().Get<vcl::TImage>(name).Visible(); }
};

TEST_F(Clearing, EachManTakesTheSelectedBeerAndThanks) {
    FetchBeers(3);
    host.beeps = 0;
    for (int man = 1; man <= 3; ++man) {
        // Noted before the beer is handed over, since afterwards the slot has no key left to find
        // it by.
        const int slot = THINGS().FindThing("beer");
        GiveBeer(man);
        const std::string who = "Man" + std::to_string(man);
        EXPECT_EQ(host.beeps, man) << who;
        // The messages pile up over the loop, so after man 2 the list must hold exactly two
        // thanks.
        EXPECT_EQ(host.messages, std::vector<std::string>(static_cast<std::size_t>(man), kThanks)) << who;
        EXPECT_EQ(THINGS().Get<vcl::TImage>("Thing", slot).Hint, "") << who;
        // Giving away the selected item also ends the selection: no slot number, no key, and the
        // NONE button off.
        EXPECT_EQ(THINGS().Tag, 0) << who;
        EXPECT_EQ(THINGS().Hint, "") << who;
        EXPECT_FALSE(THINGS().Get<vcl::TBitBtn>("NONE").Enabled()) << who;
        // A Tag of 1 marks a man who has had his beer; until the next visit it is the only change
        // to him.
        EXPECT_EQ(clearing().Get<vcl::TImage>(who).Tag, 1);
        EXPECT_TRUE(Shown(who)) << "he lies down only at the next visit";
    }
    EXPECT_EQ(Keys(), std::vector<std::string>{"xlop"});
}

TEST_F(Clearing, ManWhoHadHisBeerTakesNoOther) {
    FetchBeers(2);
    GiveBeer(2);
    host.messages.clear();
    host.beeps = 0;
    // Two beers were fetched into slots 2 and 3, so this relies on the first one given having come
    // from slot 3.
    Select(2); // the beer that is left
    player.Click(clearing(), kMan[1].x, kMan[1].y);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(host.beeps, 0);
    EXPECT_EQ(THINGS().Tag, 2);
    EXPECT_EQ(THINGS().Hint, "beer");
    EXPECT_EQ(Keys(), (std::vector<std::string>{"xlop", "beer"}));
}

TEST_F(Clearing, MenWantNothingButBeer) {
    FetchBeers(1);
    player.Click(clearing(), kMan[0].x, kMan[0].y); // nothing selected
    Select(1);                                      // the firecracker
    player.Click(clearing(), kMan[2].x, kMan[2].y);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(host.beeps, 1); // the bottle's, at the counter
    EXPECT_EQ(THINGS().Hint, "xlop");
    EXPECT_EQ(Keys(), (std::vector<std::string>{"xlop", "beer"}));
    // A click that is refused must not count as a beer, or the pile could be freed for nothing.
    for (int man = 1; man <= 3; ++man)
        EXPECT_EQ(clearing().Get<vcl::TImage>("Man", man).Tag, 0) << man;
}

TEST_F(Clearing, PileIsRefusedUntilAllThreeMenLieDown) {
    // Clears the record before each click, so the one refusal expected is the answer to this click
    // and not to an earlier one. It also checks that the full heap is still the one shown.
    auto pileClicked = [&](const char* when) {
        host.messages.clear();
        host.beeps = 0;
        player.Click(clearing(), kPile.x, kPile.y);
        EXPECT_EQ(host.messages, std::vector<std::string>{kPileRefused}) << when;
        EXPECT_EQ(host.beeps, 0) << when;
        EXPECT_TRUE(Shown("Kucha")) << when;
        EXPECT_FALSE(Shown("Kucha2")) << when;
    };
    Enter(9);
    pileClicked("at the start");
    FetchBeers(3);
    GiveBeer(1);
    GiveBeer(3);
    // Men 1 and 3 lie down on this visit, which leaves man 2 alone to guard the pile.
    WalkOutAndBack();
    pileClicked("with one man still up");
    GiveBeer(2);
    // All three have had their beer by now, but man 2 is still on his feet, and it is lying down
    // that counts.
    pileClicked("before the clearing is shown again");
    EXPECT_EQ(Keys(), std::vector<std::string>{"xlop"});

    WalkOutAndBack();
    host.messages.clear();
    host.beeps = 0;
    player.Click(clearing(), kPile.x, kPile.y); // nothing selected
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(host.beeps, 1);
    // The full heap gives way to the empty one in the same click that hands over the battery.
    EXPECT_FALSE(Shown("Kucha"));
    EXPECT_TRUE(Shown("Kucha2"));
    EXPECT_EQ(Keys(), (std::vector<std::string>{"xlop", "batt"}));
    EXPECT_EQ(DisplayName(2), "Дохлая батарейка");
    EXPECT_EQ(SlotPicture(2), "P33");
}

TEST_F(Clearing, PileIsTakenOnceWhateverIsSelected) {
    LayAllMenDown();
    Select(1);
    player.Click(clearing(), kPile.x, kPile.y);
    player.Click(clearing(), kPile.x, kPile.y); // now the empty heap
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(host.beeps, 1);
    EXPECT_EQ(Keys(), (std::vector<std::string>{"xlop", "batt"}));
    // The pile neither needs nor touches the selection: the firecracker is still in hand after
    // both clicks.
    EXPECT_EQ(THINGS().Tag, 1);
    EXPECT_EQ(THINGS().Hint, "xlop");
}

TEST_F(Clearing, BatteryFromThePileIsChargedInTheZone) {
    LayAllMenDown();
    player.Click(clearing(), kPile.x, kPile.y);
    Enter(20);
    Select(1);
    player.Click(Room(20), "Mesto"); // the firecracker distracts the guards
    Select(2);
    player.Click(Room(20), "Image1");
    // The firecracker has been used up, so slot 1 is an empty string in front. The battery was
    // changed where it lay and did not move up.
    EXPECT_EQ(Keys(), (std::vector<std::string>{"", "batz"}));
    EXPECT_EQ(DisplayName(2), "Заряженная батарейка");
}

class FarEnd : public Clearing {
  protected:
    void SetUp() override {
        // The base class sets up first, and each test then starts in room 15 instead of the room a
        // new game opens with.
        Clearing::SetUp();
        Enter(15);
    }
    void TakeCard() { player.Click(Room(15), kCard.x, kCard.y); }
};

TEST_F(FarEnd, CardIsTakenOnceAndItsPictureStays) {
    Select(1);
    TakeCard();
    TakeCard(); // the wreck beneath it now
    EXPECT_EQ(host.beeps, 1);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_FALSE(Room(15).Get<vcl::TImage>("Thing").Visible());
    // Only the control is hidden; it keeps its picture, the same P43 that the slot now shows.
    EXPECT_EQ(Room(15).Get<vcl::TImage>("Thing").Picture().Name(), "P43");
    EXPECT_EQ(Keys(), (std::vector<std::string>{"xlop", "card"}));
    EXPECT_EQ(DisplayName(2), "Карточка-ключ");
    EXPECT_EQ(SlotPicture(2), "P43");
    EXPECT_EQ(THINGS().Tag, 1) << "a pickup keeps the selection";
}

// The card comes from the real pickup here, so this fails if the key it hands over is ever not the
// one the door accepts.
TEST_F(FarEnd, CardOpensTheDoorOfTheStreet) {
    TakeCard();
    Enter(5);
    Select(2);
    player.Click(Room(5), "Image7");
    EXPECT_EQ(VisibleRooms(), std::vector<int>{21});
}

} // namespace
