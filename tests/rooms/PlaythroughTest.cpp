// Whole games, played from the start to each of the three endings as a
// player would: clicks in the rooms, the HUD and THINGS. Each is played in
// Russian and in English: the player reads every message in the language
// of the game, while the game holds its source texts and keys alike.
#include "app/Town.h"
#include "game/SaveFile.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

namespace {

using testing_host::GameTest;

const std::vector<std::string> kShopEnding = {
    "- Эй, куда ты попер, гад?!\r\nА кто мне заплатит за ВСЕ ЭТО???\r\nС тебя 100 тысяч зуларов, прохиндяй!",
    "- Но у меня нет столько...",
    "ИГРА ОКОНЧЕНА",
};

struct Language {
    std::string code;
    std::string gameOver; // the last words of two endings, as the player reads them
};

class Playthrough : public GameTest, public ::testing::WithParamInterface<Language> {
  protected:
    void SetUp() override {
        SpeakIn(GetParam().code);
        GameTest::SetUp();
    }
    // Whatever the player read was in the game's language.
    void TearDown() override {
        if (language_ == "ru") return;
        for (const auto& [texts, from] :
             {std::pair{&host.messages, since_[0]}, std::pair{&host.inputCaptions, since_[1]},
              std::pair{&host.inputPrompts, since_[2]}})
            for (auto text = texts->begin() + long(from); text != texts->end(); ++text)
                EXPECT_FALSE(testing_host::ReadsRussian(*text)) << *text;
    }
    // The game speaks another language from here on.
    void SpeakIn(const std::string& language) {
        host.SetLanguage(language);
        language_ = language;
        since_ = {host.messages.size(), host.inputCaptions.size(), host.inputPrompts.size()};
    }

    // Source texts as the player reads them.
    std::string Shown(const std::string& source) { return host.Translate(source); }
    std::vector<std::string> ShownAll(const std::vector<std::string>& sources) {
        std::vector<std::string> shown;
        for (const std::string& source : sources)
            shown.push_back(Shown(source));
        return shown;
    }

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

    // The escape, in three parts.
    void PrepareTheCoderAndTheCard();
    std::string ReadTheCode(); // returns the code, as read in the message
    void FlyAway(const std::string& code);

  private:
    std::size_t seen_ = 0;
    std::string language_;
    std::array<std::size_t, 3> since_{}; // where the messages, captions and prompts of language_ begin
};

// The robot shop's parts, the men's battery, both batteries charged at the
// guarded charger, and the key card from the dump in the charged coder.
void Playthrough::PrepareTheCoderAndTheCard() {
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
    EXPECT_EQ(NewMessages(), ShownAll({"- Куда лапы развысовывал, хам?! Это НАШЕ!!!"}));
    const char* men[] = {"Man1", "Man2", "Man3"};
    for (int i = 0; i < 3; ++i) {
        Select(5 + i);
        In(9, men[i]);
        EXPECT_EQ(NewMessages(), ShownAll({"Спасибо, за пиво, братан!"})) << men[i];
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
    EXPECT_EQ(NewMessages(), ShownAll({"- Эй, стой куда идешь?! Это запретная зона!!! Выметайся!"}));
    Select(1);
    In(20, "Mesto");
    EXPECT_EQ(NewMessages(), ShownAll({"- Эй, что за фигня, Джек?", "- Не знаю... Давай глянем!"}));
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
    EXPECT_EQ(host.inputCaptions.back(), Shown("Перекодирование карточки"));
    EXPECT_EQ(host.inputPrompts.back(), Shown("Введите новый код:"));
    EXPECT_EQ(KeyIn(1), "card");
    EXPECT_EQ(KeyIn(4), "coder2");
    EXPECT_EQ(NewMessages(), ShownAll({"Вы вставили карточку в кодировщик", "Перекодировка окончена."}));
}

std::string Playthrough::ReadTheCode() {
    // The armoury window shows the ship's code.
    Hud("Back");
    Hud("Back");
    Hud("ToLeft");
    In(5, "INTO");
    Select(2);
    In(19, "Image1");
    std::vector<std::string> look = NewMessages();
    const std::string sight = Shown("Вы увидели код карточки одного из космеров: \"%1\"");
    const std::string prefix = sight.substr(0, sight.find("%1"));
    const std::string suffix = sight.substr(prefix.size() + 2);
    if (look.size() != 1 || !look[0].starts_with(prefix) || !look[0].ends_with(suffix)) {
        ADD_FAILURE() << "no card code in " << ::testing::PrintToString(look);
        return {};
    }
    In(19, "EXIT");
    return look[0].substr(prefix.size(), look[0].size() - prefix.size() - suffix.size());
}

void Playthrough::FlyAway(const std::string& code) {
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
        if (text == Shown("А что ждет вас дальше - это..."))
            shipGoneBeforeThird = !Room(22).Get<vcl::TImage>("Cosmer").Visible();
    };
    player.Click(Room(22), 50, 300);
    const std::vector<std::string> escape = NewMessages();
    ASSERT_EQ(escape.size(), 6u);
    EXPECT_EQ(escape[0], Shown("Вы вставили карточку в кодировщик"));
    EXPECT_EQ(escape[1], Shown("Перекодировка окончена."));
    EXPECT_EQ(std::vector<std::string>(escape.begin() + 2, escape.end()),
              ShownAll({"О'кей, ваша карточка подошла к замку этого космера!\r\nПричем именно этот "
                        "корабль вы и видели в окне Оружейного склада!",
                        "Вы включили гипермотор и подняли космер в воздух...",
                        "А что ждет вас дальше - это...", "...будет в другой версии игры!.. ;)"}));
    EXPECT_TRUE(shipGoneBeforeThird);
    EXPECT_TRUE(host.endRequested);
}

TEST_P(Playthrough, TheBeerEnding) {
    In(1, "Front");
    In(2, "INTO2"); // the snack bar
    ASSERT_EQ(VisibleRooms(), std::vector<int>{18});
    In(18, "Image2");
    ASSERT_EQ(KeyIn(2), "beer");
    EXPECT_EQ(host.beeps, 1);
    Use(2);
    EXPECT_EQ(NewMessages(),
              ShownAll({"Как можно устоять перед ТАКИМ пивом! У-у!", "Вы отпили немного и ...",
                        "- А-а-а! Помогиттттт..е..!", "Но никто уже вас не слышал...", "ИГРА ОКОНЧЕНА"}));
    EXPECT_EQ(host.messages.back(), GetParam().gameOver);
    EXPECT_TRUE(host.endRequested);
}

TEST_P(Playthrough, TheShopEndingLeftByExit) {
    WreckTheShop();
    In(17, "EXIT");
    EXPECT_EQ(NewMessages(), ShownAll(kShopEnding));
    EXPECT_EQ(host.messages.back(), GetParam().gameOver);
    EXPECT_TRUE(host.endRequested);
    EXPECT_EQ(VisibleRooms(), std::vector<int>{1}); // room 1 is still shown before the end
}

TEST_P(Playthrough, TheShopEndingLeftByBack) {
    WreckTheShop();
    Hud("Back");
    EXPECT_EQ(NewMessages(), ShownAll(kShopEnding));
    EXPECT_EQ(host.messages.back(), GetParam().gameOver);
    EXPECT_TRUE(host.endRequested);
    EXPECT_EQ(VisibleRooms(), std::vector<int>{1});
}

TEST_P(Playthrough, TheShopEndingLeftByTheCloseBox) {
    WreckTheShop();
    Room(17).Close();
    EXPECT_EQ(NewMessages(), ShownAll(kShopEnding));
    EXPECT_EQ(host.messages.back(), GetParam().gameOver);
    EXPECT_TRUE(host.endRequested);
    EXPECT_TRUE(VisibleRooms().empty());
}

TEST_P(Playthrough, TheEscape) {
    ASSERT_NO_FATAL_FAILURE(PrepareTheCoderAndTheCard());
    const std::string code = ReadTheCode();
    ASSERT_FALSE(code.empty());
    FlyAway(code);
}

// Saved in one language, loaded after a restart in the other: the saved game
// holds the source texts, so it plays on and speaks the new language.
TEST_P(Playthrough, TheEscapeGoesOnInTheOtherLanguageAfterALoad) {
    ASSERT_NO_FATAL_FAILURE(PrepareTheCoderAndTheCard());
    const std::string saved = game::SaveGame(*game);
    const std::string other = GetParam().code == "ru" ? "en" : "ru";
    host.SetLanguage(other);
    EXPECT_EQ(game::SaveGame(*game), saved) << "a saved game does not depend on the language";

    SpeakIn(other);
    game = std::make_unique<game::Game>(host, app::Town());
    game->Run();
    const game::LoadResult loaded = game::LoadGame(*game, saved);
    ASSERT_TRUE(loaded) << loaded.Error;
    player.MoveOver(THINGS(), "Thing4");
    host.TakeDrawnTexts();
    testing_host::Render(THINGS());
    const std::vector<std::string> drawn = host.TakeDrawnTexts();
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), Shown("Заряженный кодировщик")), drawn.end());

    const std::string code = ReadTheCode();
    ASSERT_FALSE(code.empty());
    FlyAway(code);
}

INSTANTIATE_TEST_SUITE_P(Languages, Playthrough,
                         ::testing::Values(Language{"ru", "ИГРА ОКОНЧЕНА"}, Language{"en", "GAME OVER"}),
                         [](const auto& language) { return language.param.code; });

} // namespace
