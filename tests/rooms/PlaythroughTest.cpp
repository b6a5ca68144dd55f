// Whole games, played from the start to each of the three endings as a
// player would: clicks in the rooms, the HUD and THINGS.
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace {

using testing_host::GameTest;

const std::vector<std::string> kShopEnding = {
    "- Эй, куда ты попер, гад?!\r\nА кто мне заплатит за ВСЕ ЭТО???\r\nС тебя 100 тысяч зуларов, прохиндяй!",
    "- Но у меня нет столько...",
    "ИГРА ОКОНЧЕНА",
};

class Playthrough : public GameTest {
  protected:
    void Hud(const char* button) { player.Click(HUD(), button); }
    void In(int room, const char* control) { player.Click(Room(room), control); }
    void Use(int slot) { player.DoubleClick(THINGS(), "Thing" + std::to_string(slot)); }
    std::string KeyIn(int slot) const { return THINGS().Get<vcl::TImage>("Thing", slot).Hint; }
    // The messages shown since the last call.
    std::vector<std::string> NewMessages() {
        std::vector<std::string> fresh(host.messages.begin() + long(seen_), host.messages.end());
        seen_ = host.messages.size();
        return fresh;
    }

    // From the street into the wrecked shop, the wrench in hand.
    void WreckTheShop() {
        In(1, "INTO2");
        ASSERT_EQ(VisibleRooms(), std::vector<int>{17});
        In(17, "Image1");                 // the shopkeeper steps aside and the wrench shows
        player.Click(Room(17), 610, 400); // the wrench, where no figure covers it
        EXPECT_EQ(THINGS().Get<vcl::TBevel>("Bevel2").Hint, "Долбаный ключ");
        EXPECT_FALSE(host.endRequested);
        EXPECT_TRUE(NewMessages().empty());
    }

  private:
    std::size_t seen_ = 0;
};

TEST_F(Playthrough, TheBeerEnding) {
    In(1, "Front");
    In(2, "INTO2"); // the snack bar
    ASSERT_EQ(VisibleRooms(), std::vector<int>{18});
    In(18, "Image2");
    ASSERT_EQ(KeyIn(2), "beer");
    EXPECT_EQ(host.beeps, 1);
    Use(2);
    EXPECT_EQ(NewMessages(),
              (std::vector<std::string>{"Как можно устоять перед ТАКИМ пивом! У-у!",
                                        "Вы отпили немного и ...", "- А-а-а! Помогиттттт..е..!",
                                        "Но никто уже вас не слышал...", "ИГРА ОКОНЧЕНА"}));
    EXPECT_TRUE(host.endRequested);
}

TEST_F(Playthrough, TheShopEndingLeftByExit) {
    WreckTheShop();
    In(17, "EXIT");
    EXPECT_EQ(NewMessages(), kShopEnding);
    EXPECT_TRUE(host.endRequested);
    EXPECT_EQ(VisibleRooms(), std::vector<int>{1}); // room 1 is still shown before the end
}

TEST_F(Playthrough, TheShopEndingLeftByBack) {
    WreckTheShop();
    Hud("Back");
    EXPECT_EQ(NewMessages(), kShopEnding);
    EXPECT_TRUE(host.endRequested);
    EXPECT_EQ(VisibleRooms(), std::vector<int>{1});
}

TEST_F(Playthrough, TheShopEndingLeftByTheCloseBox) {
    WreckTheShop();
    Room(17).Close();
    EXPECT_EQ(NewMessages(), kShopEnding);
    EXPECT_TRUE(host.endRequested);
    EXPECT_TRUE(VisibleRooms().empty());
}

TEST_F(Playthrough, TheEscape) {
    // The robot shop: binoculars, a dead battery and the coder (reachable
    // only along its left edge, beside the robot).
    In(1, "INTO");
    In(16, "Image6");
    In(16, "Image8");
    player.Click(Room(16), 180, 280);
    EXPECT_EQ((std::vector<std::string>{KeyIn(2), KeyIn(3), KeyIn(4)}),
              (std::vector<std::string>{"bino", "batt", "coder"}));
    In(16, "EXIT");

    // Three beers from the snack bar for the three men in the clearing.
    In(1, "Front");
    In(2, "INTO2");
    for (int i = 0; i < 3; ++i)
        In(18, "Image2");
    In(18, "EXIT");
    In(2, "INTO");
    ASSERT_EQ(VisibleRooms(), std::vector<int>{9});
    In(9, "Kucha");
    EXPECT_EQ(NewMessages(), std::vector<std::string>{"- Куда лапы развысовывал, хам?! Это НАШЕ!!!"});
    const char* men[] = {"Man1", "Man2", "Man3"};
    for (int i = 0; i < 3; ++i) {
        Select(5 + i);
        In(9, men[i]);
        EXPECT_EQ(NewMessages(), std::vector<std::string>{"Спасибо, за пиво, братан!"}) << men[i];
    }
    Hud("ToLeft"); // out to the snack bar and back: the men lie down
    In(2, "INTO");
    In(9, "Kucha");
    EXPECT_EQ(KeyIn(5), "batt");

    // The restricted zone: the firecracker turns the guards, then both
    // batteries are charged.
    Hud("ToLeft");
    Hud("Back");
    In(6, "INTO");
    ASSERT_EQ(VisibleRooms(), std::vector<int>{20});
    player.Click(Room(20), "Image1");
    EXPECT_EQ(NewMessages(),
              std::vector<std::string>{"- Эй, стой куда идешь?! Это запретная зона!!! Выметайся!"});
    Select(1);
    In(20, "Mesto");
    EXPECT_EQ(NewMessages(),
              (std::vector<std::string>{"- Эй, что за фигня, Джек?", "- Не знаю... Давай глянем!"}));
    for (int slot : {3, 5}) {
        Select(slot);
        In(20, "Image1");
        EXPECT_EQ(KeyIn(slot), "batz");
    }
    EXPECT_TRUE(NewMessages().empty());

    // Both charges into the coder.
    Use(3);
    Use(5);
    EXPECT_EQ(KeyIn(4), "coder2");
    EXPECT_EQ(THINGS().Get<vcl::TBevel>("Bevel4").Hint, "Заряженный кодировщик");

    // Down the dump to the key card, and into the coder with it.
    Hud("Back");
    Hud("Back");
    Hud("ToRight");
    Hud("Back");
    In(10, "ToDown");
    Hud("ToLeft");
    Hud("ToLeft");
    In(14, "ToUp");
    ASSERT_EQ(VisibleRooms(), std::vector<int>{15});
    In(15, "Thing");
    ASSERT_EQ(KeyIn(1), "card");
    Use(1);
    EXPECT_EQ(KeyIn(4), "coder3");
    EXPECT_FALSE(THINGS().Get<vcl::TImage>("Thing1").Visible());

    // A re-coding before the code is known fails: the card comes back and
    // the coder is empty again.
    host.inputAnswers.push_back(std::string("1234567"));
    Use(4);
    EXPECT_EQ(host.inputPrompts.back(), "Введите новый код:");
    EXPECT_EQ(KeyIn(1), "card");
    EXPECT_EQ(KeyIn(4), "coder2");

    // The armoury window shows the ship's code.
    Hud("Back");
    Hud("Back");
    Hud("ToLeft");
    In(5, "INTO");
    Select(2);
    In(19, "Image1");
    std::vector<std::string> look = NewMessages();
    const std::string prefix = "Вы увидели код карточки одного из космеров: \"";
    ASSERT_EQ(look.size(), 3u);
    EXPECT_EQ(look[0], "Вы вставили карточку в кодировщик");
    EXPECT_EQ(look[1], "Перекодировка окончена.");
    ASSERT_EQ(look[2].rfind(prefix, 0), 0u);
    const std::string code = look[2].substr(prefix.size(), look[2].size() - prefix.size() - 1);
    In(19, "EXIT");

    // The card door of the armoury street leads down to the dock.
    Select(1);
    In(5, "Image7");
    ASSERT_EQ(VisibleRooms(), std::vector<int>{21});
    In(21, "DOWN");
    ASSERT_EQ(VisibleRooms(), std::vector<int>{22});

    // The card into the coder again, and re-coded with the code read: it
    // comes back into the first free slot.
    Use(1);
    host.inputAnswers.push_back(code);
    Use(4);
    EXPECT_EQ(KeyIn(1), "cardne");
    EXPECT_EQ(THINGS().FindThing("card"), 0);
    EXPECT_FALSE(THINGS().Get<vcl::TImage>("Thing4").Visible()); // the coder is gone
    Select(1);
    bool shipGoneBeforeThird = false;
    host.onMessage = [&](const std::string& text) {
        if (text == "А что ждет вас дальше - это...")
            shipGoneBeforeThird = !Room(22).Get<vcl::TImage>("Cosmer").Visible();
    };
    player.Click(Room(22), 50, 300);
    const std::vector<std::string> escape = NewMessages();
    ASSERT_EQ(escape.size(), 6u);
    EXPECT_EQ(escape[0], "Вы вставили карточку в кодировщик");
    EXPECT_EQ(escape[1], "Перекодировка окончена.");
    EXPECT_EQ(
        std::vector<std::string>(escape.begin() + 2, escape.end()),
        (std::vector<std::string>{"О'кей, ваша карточка подошла к замку этого космера!\r\nПричем именно этот "
                                  "корабль вы и видели в окне "
                                  "Оружейного склада!",
                                  "Вы включили гипермотор и подняли космер в воздух...",
                                  "А что ждет вас дальше - это...", "...будет в другой версии игры!.. ;)"}));
    EXPECT_TRUE(shipGoneBeforeThird);
    EXPECT_TRUE(host.endRequested);
}

} // namespace
