// Items used on their own by a double-click: remarks, food, the beer
// ending, and the coder, its batteries and the re-coding of the key card.
#include "InventoryFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using inventory_test::InventoryCases;
using inventory_test::InventoryTest;
using Keys = std::vector<std::string>;
using Messages = std::vector<std::string>;

// Shown after a failed attempt as well as a successful one, so the tests tell the outcome from the
// slots and the beep instead.
const std::string kRecoded = "Перекодировка окончена.";

// The display name each coder state is handed over or charged with.
std::string CoderName(const std::string& key) {
    // "coder2" and "coder3" both fall through to the last name: putting the card in changes the
    // key but not the name the player sees.
    if (key == "coder") return "Кодировщик без бат.";
    if (key == "coder1") return "Полузаряженный кодировщик";
    return "Заряженный кодировщик";
}

class ItemUse : public InventoryTest {
  protected:
    void GiveCoder(const std::string& key) { Give(key, CoderName(key), "P45"); }
    void GiveCard() { Give("card", "Карточка-ключ", "P43"); }
    void GiveBattery() { Give("batz", "Заряженная батарейка", "P69"); }
    // Room 19's card code, as its first look through the window leaves it.
    void DrawCardCode(const std::string& code) { Room(19).Get<vcl::TLabel>("CODE").SetCaption(code); }
};

struct Remark {
    std::string key;
    std::string message; // empty for none
};
// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the same namespace as the type.
void PrintTo(const Remark& r, std::ostream* os) {
    *os << '"' << r.key << '"';
}

using RemarkTest = InventoryCases<Remark>;

TEST_P(RemarkTest, OnlyRemarksAndLeavesTheSlotSelected) {
    Give(GetParam().key, "x");
    const Keys before = SlotKeys();
    DoubleClickSlot(2);
    // No remark means an empty list, not a list holding one empty string, which would stand for an
    // empty message box.
    EXPECT_EQ(host.messages, GetParam().message.empty() ? Messages{} : Messages{GetParam().message});
    EXPECT_EQ(SlotKeys(), before);
    EXPECT_TRUE(Slot(2).Visible());
    EXPECT_EQ(Selection(), Selected(2, GetParam().key));
    EXPECT_EQ(host.beeps, 0);
}

// "Xlop" differs from "xlop" only in case and gets no remark, so the keys are compared exactly.
// "coder2" asks for a card because none is in it yet.
INSTANTIATE_TEST_SUITE_P(
    Items, RemarkTest,
    ::testing::Values(Remark{"xlop", "Это будет настолько глупо, что ты покраснеешь сам, Дорвин!"},
                      Remark{"coder", "Кодировщик не полностью заряжен! Не получается включить."},
                      Remark{"coder1", "Кодировщик не полностью заряжен! Не получается включить."},
                      Remark{"coder2", "Вставьте, пожалуйста, карточку"}, Remark{"bino", ""},
                      Remark{"$10", ""}, Remark{"batt", ""}, Remark{"cardne", ""}, Remark{"vest", ""},
                      Remark{"wrench", ""}, Remark{"", ""}, Remark{"Xlop", ""}));

TEST_F(ItemUse, FoodSaysOneOfSevenThingsAndStays) {
    const Messages food = {
        "- Фу! Я не буду есть эту дрянь!",
        "- Меня сейчас стошнит!..",
        "- Такое нормальные люди не едят!",
        "Вы посмотрели на это \"блюдо\" - на вашем лице появилась \"рвотная\" мимика...",
        "Такое вы никогда не пробовали и, в общем, не рекомендую!",
        "- От этого дурно попахивает! Неужели это кто-то ест?!",
        "Вы уже сомневаетесь в целесообразности своей покупки.",
    };
    Give("eat", "Несъедобная фигня", "P54");
    // Which of the lines comes up is left open, so each try accepts any of them. The loop does not
    // require every line to turn up.
    for (int i = 0; i < 20; ++i) {
        // Without this the messages would pile up over the tries, and the size check could not
        // show that each double-click says exactly one thing.
        host.messages.clear();
        DoubleClickSlot(2);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_NE(std::find(food.begin(), food.end(), host.messages[0]), food.end()) << host.messages[0];
    }
    EXPECT_EQ(SlotKeys(), (Keys{"xlop", "eat"}));
    EXPECT_EQ(Selection(), Selected(2, "eat"));
}

TEST_F(ItemUse, TheBeerEndsTheGameAfterItsFiveMessages) {
    Give("beer", "Пиво \"Мгновенная смерть\"", "P53");
    std::vector<bool> endedWhileShown;
    // Runs while each message is up and notes whether the end was already requested. Five times
    // false, followed by true after the double-click, places the request behind the last message.
    host.onMessage = [&](const std::string&) { endedWhileShown.push_back(host.endRequested); };
    DoubleClickSlot(2);
    EXPECT_EQ(host.messages,
              (Messages{"Как можно устоять перед ТАКИМ пивом! У-у!", "Вы отпили немного и ...",
                        "- А-а-а! Помогиттттт..е..!", "Но никто уже вас не слышал...", "ИГРА ОКОНЧЕНА"}));
    EXPECT_EQ(endedWhileShown, std::vector<bool>(5, false));
    EXPECT_TRUE(host.endRequested);
    // The beer is not used up: its slot and the selection stay as they were when the game ends.
    EXPECT_EQ(SlotKeys(), (Keys{"xlop", "beer"}));
    EXPECT_EQ(Selection(), Selected(2, "beer"));
}

using CardWithoutChargedCoder = InventoryCases<std::string, ItemUse>;

TEST_P(CardWithoutChargedCoder, AsksForOneAndStays) {
    // An empty parameter stands for no coder at all. The card then lands in slot 2 instead of 3,
    // which is why its slot is looked up below.
    if (!GetParam().empty()) GiveCoder(GetParam());
    GiveCard();
    const int card = THINGS().FindThing("card");
    const Keys before = SlotKeys();
    DoubleClickSlot(card);
    EXPECT_EQ(host.messages, Messages{"Вам нужен заряженный кодировщик"});
    EXPECT_EQ(SlotKeys(), before);
    EXPECT_EQ(Selection(), Selected(card, "card"));
}

// "coder3" is refused like the uncharged states: it already holds a card, and only "coder2" can
// take one.
INSTANTIATE_TEST_SUITE_P(Coders, CardWithoutChargedCoder, ::testing::Values("", "coder", "coder1", "coder3"));

TEST_F(ItemUse, TheCardGoesIntoTheChargedCoder) {
    GiveCoder("coder2");
    GiveCard();
    DoubleClickSlot(3);
    // The coder changes its key in place in slot 2, while the card's slot is freed and so drops
    // off the end of the list.
    EXPECT_EQ(SlotKeys(), (Keys{"xlop", "coder3"}));
    EXPECT_EQ(Frame(2).Hint, "Заряженный кодировщик");
    EXPECT_FALSE(Slot(3).Visible());
    EXPECT_EQ(Selection(), NothingSelected());
    EXPECT_EQ(host.messages, Messages{"Вы вставили карточку в кодировщик"});
    EXPECT_EQ(host.beeps, 0);
}

TEST_F(ItemUse, OfTwoCardsTheHighestNumberedGoesIn) {
    GiveCoder("coder2");
    GiveCard();
    GiveCard();
    // Slot 3 is double-clicked, yet the card in slot 4 is the one that goes: the card is found by
    // its key, highest slot first, not by the slot that was clicked.
    DoubleClickSlot(3);
    EXPECT_EQ(SlotKeys(), (Keys{"xlop", "coder3", "card"}));
    EXPECT_EQ(Selection(), NothingSelected());
}

struct Recoding {
    std::string cardCode; // the caption of room 19's CODE
    // No value stands for a cancelled prompt, which is not the same as an empty answer.
    std::optional<std::string> answer;
    bool opens;
};
void PrintTo(const Recoding& r, std::ostream* os) {
    *os << "code " << r.cardCode << ", answer " << r.answer.value_or("(cancelled)");
}

using RecodingTest = InventoryCases<Recoding, ItemUse>;

TEST_P(RecodingTest, HandsTheCardBackAndRecodesItOnlyWithTheCardCode) {
    const Recoding& c = GetParam();
    GiveCoder("coder3");
    DrawCardCode(c.cardCode);
    // The prompt comes up during the double-click, so its answer has to be queued beforehand.
    host.inputAnswers.push_back(c.answer);
    DoubleClickSlot(2);
    EXPECT_EQ(host.inputPrompts, Messages{"Введите новый код:"});
    EXPECT_EQ(host.messages, Messages{kRecoded});
    EXPECT_EQ(host.beeps, c.opens ? 1 : 0);
    // A failed attempt empties the coder again: the card goes in once more.
    EXPECT_EQ(SlotKeys(), (Keys{"xlop", c.opens ? "" : "coder2", c.opens ? "cardne" : "card"}));
    EXPECT_EQ(Frame(2).Hint, c.opens ? "" : "Заряженный кодировщик");
    // After a failure the selection still names "coder3", the key at the time of the click,
    // although slot 2 now holds "coder2". Success frees the slot and so drops the selection.
    EXPECT_EQ(Selection(), c.opens ? NothingSelected() : Selected(2, "coder3"));
    // The recoded card looks and reads just like the old one; only its key differs. The picture
    // expected is the one in room 15.
    EXPECT_EQ(Frame(3).Hint, "Карточка-ключ");
    EXPECT_EQ(Slot(3).AccessibleName, "Карточка-ключ");
    EXPECT_EQ(Slot(3).Picture().Name(), Room(15).Get<vcl::TImage>("Thing").Picture().Name());
}

// The answer is compared as text: a leading zero or a trailing space makes it wrong, though "0" is
// a valid code. The caption "CODE" stands for a code not yet drawn, so typing that very word must
// fail as well.
INSTANTIATE_TEST_SUITE_P(Answers, RecodingTest,
                         ::testing::Values(Recoding{"4711", "4711", true}, Recoding{"0", "0", true},
                                           Recoding{"4711", std::nullopt, false},
                                           Recoding{"4711", "04711", false}, Recoding{"4711", "4711 ", false},
                                           Recoding{"CODE", "CODE", false},
                                           Recoding{"CODE", std::nullopt, false}));

TEST_F(ItemUse, ARecodingWithNoSlotForTheCardDoesNotStart) {
    GiveCoder("coder3");
    // Eight more items fill slots 3 to 10, which leaves the returned card nowhere to go.
    for (int n = 3; n <= 10; ++n)
        Give(Numbered("k", n), "x");
    DrawCardCode("815");
    // This is the right answer, so the recoding would succeed if it began. The empty prompt list
    // shows that the free slot is checked before the player is asked, and nothing is lost.
    host.inputAnswers.push_back("815");
    DoubleClickSlot(2);
    EXPECT_TRUE(host.inputPrompts.empty());
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(host.beeps, 0);
    EXPECT_EQ(Slot(2).Hint, "coder3");
    EXPECT_EQ(THINGS().FindThing("card"), 0);
    EXPECT_EQ(Selection(), Selected(2, "coder3"));
}

// The after list is what SlotKeys gives: a battery that was used up is simply missing from its
// end, since it lay in the last occupied slot.
struct Charging {
    Keys coders; // given into slots 2, 3, …; the battery follows them
    Keys after;
    bool batteryStays; // selected, when no coder takes it
};
void PrintTo(const Charging& c, std::ostream* os) {
    *os << "coders";
    for (const std::string& coder : c.coders)
        *os << ' ' << coder;
}

using ChargingTest = InventoryCases<Charging, ItemUse>;

TEST_P(ChargingTest, ABatteryMovesTheLastCoderOnAndLeaves) {
    const Charging& c = GetParam();
    for (const std::string& coder : c.coders)
        GiveCoder(coder);
    GiveBattery();
    // Coders start at slot 2, so two of them take slots 2 and 3 and the battery lies in slot 4.
    const int battery = int(c.coders.size()) + 2;
    DoubleClickSlot(battery);
    EXPECT_EQ(SlotKeys(), c.after);
    for (int n = 2; n <= int(c.after.size()); ++n)
        if (Slot(n).Hint.starts_with("coder")) {
            // The name has to move on with the key, in the frame and for screen readers alike. A
            // key changed alone would leave the old charge state on show.
            EXPECT_EQ(Frame(n).Hint, CoderName(Slot(n).Hint)) << n;
            EXPECT_EQ(Slot(n).AccessibleName, CoderName(Slot(n).Hint)) << n;
        }
    EXPECT_EQ(Selection(), c.batteryStays ? Selected(battery, "batz") : NothingSelected());
    EXPECT_EQ(host.messages, Messages{});
    EXPECT_EQ(host.beeps, 0);
}

// A battery spent on "coder2" is lost: the key stays and the battery goes. "coder3" takes none, so
// there the battery remains and stays selected. With "coder1" in slot 2 and "coder" in slot 3,
// slot 2 is charged although slot 3 is higher.
INSTANTIATE_TEST_SUITE_P(Coders, ChargingTest,
                         ::testing::Values(Charging{{"coder"}, {"xlop", "coder1"}, false},
                                           Charging{{"coder1"}, {"xlop", "coder2"}, false},
                                           Charging{{"coder2"}, {"xlop", "coder2"}, false},
                                           Charging{{"coder3"}, {"xlop", "coder3", "batz"}, true},
                                           Charging{{}, {"xlop", "batz"}, true},
                                           // a half-charged coder goes first, whatever the slots
                                           Charging{
                                               {"coder1", "coder"}, {"xlop", "coder2", "coder"}, false}));

TEST_F(ItemUse, TheWholePuzzleNeverHoldsMoreThanOneCard) {
    GiveCoder("coder");
    GiveBattery();
    GiveBattery();
    GiveCard();
    // The coder lies in slot 2, the batteries in 3 and 4 and the card in 5. The first battery
    // makes "coder1", the second "coder2", and the card then makes "coder3".
    DoubleClickSlot(3);
    DoubleClickSlot(4);
    EXPECT_EQ(Frame(2).Hint, "Заряженный кодировщик");
    DoubleClickSlot(5);
    EXPECT_EQ(SlotKeys(), (Keys{"xlop", "coder3"}));
    // Cancelled, wrong, and before the code was drawn: each gives the one
    // card back, which goes into the coder again for the next try.
    host.inputAnswers = {std::nullopt, "1234", "CODE", "31337"};
    for (const char* code : {"31337", "31337", "CODE"}) {
        DrawCardCode(code);
        DoubleClickSlot(2);
        EXPECT_EQ(SlotKeys(), (Keys{"xlop", "coder2", "card"}));
        // Slot 3 is the lowest free slot each time the card comes back, so this double-click
        // always meets the card and restores the state that the next round starts from.
        DoubleClickSlot(3);
        EXPECT_EQ(SlotKeys(), (Keys{"xlop", "coder3"}));
    }
    DrawCardCode("31337");
    DoubleClickSlot(2);
    EXPECT_EQ(SlotKeys(), (Keys{"xlop", "", "cardne"}));
    const std::string inserted = "Вы вставили карточку в кодировщик";
    // Four pairs: the card goes in once before the loop and once in each of its three rounds, and
    // there is one recoding per round plus the last. Only that last one beeps.
    EXPECT_EQ(host.messages,
              (Messages{inserted, kRecoded, inserted, kRecoded, inserted, kRecoded, inserted, kRecoded}));
    EXPECT_EQ(host.beeps, 1);
}

} // namespace
