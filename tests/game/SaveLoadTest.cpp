// A saved game loads into another game indistinguishable from the one that
// was saved, runs no handler on the way, and a bad file changes nothing.
#include "Session.h"
#include "assets/Pictures.h"
#include "game/GameState.h"
#include "game/SaveFile.h"
#include "game/SaveFile.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using game_test::Session;
using testing_host::GameTest;

// Compares games in three ways: by the text they save to, by the state of single controls, and by
// the pixels their windows draw, which is what this function does. The fixture's own game is
// played and saved, and a Session supplies a second game with a separate host, so a value found
// there can only come from the file or from a fresh start. The refusal tests load damaged text
// into the fixture's game instead and save it again to show that it kept its state.
bool SamePixels(const vcl::TForm& a, const vcl::TForm& b) {
    const vcl::TRaster ra = testing_host::Render(a), rb = testing_host::Render(b);
    return ra.Width == rb.Width && ra.Height == rb.Height && ra.Pixels == rb.Pixels;
}

class SaveLoad : public GameTest {
  protected:
    // A game well under way: binoculars and the code, the robot shop's
    // shopkeeper moved, a selection, and windows moved by the player.
    void PlayAWhile() {
        // The route must follow the doors: room 1 leads to 16 and back, then to 17 and back, and
        // the HUD's ToLeft opens the way through room 5 to 19. The binoculars are the first
        // pickup, so they are in slot 2 when it is selected for the window in room 19.
        player.Click(Room(1), "INTO");
        player.Click(Room(16), 608, 320); // binoculars
        player.Click(Room(16), "EXIT");
        player.Click(Room(1), "INTO2");
        player.Click(Room(17), "Image1"); // the shopkeeper comes round
        player.Click(Room(17), "EXIT");
        player.Click(HUD(), "ToLeft");
        player.Click(Room(5), "INTO");
        Select(2);
        player.Click(Room(19), "Image1"); // the card code
        player.Move(THINGS(), 33, 105);   // over a free slot's frame: the status text stays
        player.Move(THINGS(), 120, 5);
        // Written straight into the host, in place of dragging the windows with the mouse.
        host.places[&Room(19)] = {40, 50};
        host.places[&HUD()] = {300, 600};
        // Confirms that the route ended where the tests expect. A failed ASSERT in a helper
        // returns from the helper only, so the calling test still goes on.
        ASSERT_EQ(VisibleRooms(), std::vector<int>{19});
    }
};

TEST_F(SaveLoad, AFreshGameComesBackAsItWas) {
    const std::string text = game::SaveGame(*game);
    Session other;
    // The second load runs only if the first one failed, to fetch the reason for the failure
    // message.
    ASSERT_TRUE(game::LoadGame(*other.game, text)) << game::LoadGame(*other.game, text).Error;
    EXPECT_EQ(game::SaveGame(*other.game), text);
    EXPECT_NE(text.find("\"formatVersion\": 1"), std::string::npos);
    // Just the key is looked for, so the test holds whatever version the game reports.
    EXPECT_NE(text.find("\"gameVersion\": "), std::string::npos);
}

TEST_F(SaveLoad, AGameUnderWayIsIndistinguishableOnceLoaded) {
    PlayAWhile();
    const std::string text = game::SaveGame(*game);
    EXPECT_LT(text.size(), 16u * 1024u);
    Session other;
    ASSERT_TRUE(game::LoadGame(*other.game, text));
    EXPECT_EQ(game::SaveGame(*other.game), text);
    // Windows are paired by their index, which relies on both games listing them in the same
    // order.
    for (std::size_t i = 0; i < game->Windows().size(); ++i) {
        const vcl::TForm& saved = *game->Windows()[i];
        const vcl::TForm& loaded = *other.game->Windows()[i];
        EXPECT_EQ(loaded.Visible(), saved.Visible()) << saved.Name();
        EXPECT_TRUE(SamePixels(saved, loaded)) << saved.Name();
    }
    const auto& code = other.Room(19).Get<vcl::TLabel>("CODE");
    EXPECT_EQ(code.Caption(), Room(19).Get<vcl::TLabel>("CODE").Caption());
    EXPECT_EQ(code.Width(), Room(19).Get<vcl::TLabel>("CODE").Width());
    // The second game never had the click that moves the shopkeeper, so this position must have
    // come from the file.
    EXPECT_EQ(other.Room(17).Get<vcl::TImage>("Man").Left(), 296);
    EXPECT_EQ(other.game->THINGS().Tag, 2);
    EXPECT_EQ(other.game->THINGS().Hint, "bino");
    // Indexing adds a default point for a window that has no entry, which then fails the
    // comparison; the check on room 1 below uses count so that it adds nothing.
    EXPECT_EQ(other.host.places[&other.Room(19)], (vcl::TPoint{40, 50}));
    EXPECT_EQ(other.host.places[&other.game->HUD()], (vcl::TPoint{300, 600}));
    EXPECT_EQ(other.host.places.count(&other.Room(1)), 0u) << "a window never placed stays where it would go";

    // And it plays on the same: the code is the one read before.
    other.player.Click(other.Room(19), "Image1");
    // Exactly one message is expected, the one this click shows, so the comparison also proves
    // that loading itself showed none.
    EXPECT_EQ(other.host.messages, std::vector<std::string>{host.messages.back()});
}

TEST_F(SaveLoad, LoadingRunsNoHandler) {
    // The wrecked shop, left open: leaving it would end the game.
    player.Click(Room(1), "INTO2");
    player.Click(Room(17), "Image1");
    player.Click(Room(17), 610, 400);
    const std::string wrecked = game::SaveGame(*game);
    Session other;
    // Taken before the first load, as the text to return to and to compare with at the end.
    const std::string fresh = game::SaveGame(*other.game);
    ASSERT_TRUE(game::LoadGame(*other.game, wrecked));
    EXPECT_TRUE(other.Room(17).Visible());
    EXPECT_FALSE(other.Room(1).Visible());
    EXPECT_EQ(other.game->HUD().Tag, 17);

    // Back to a fresh game: room 17 goes without the shopkeeper's words.
    ASSERT_TRUE(game::LoadGame(*other.game, fresh));
    // Loading hides room 17 here just as leaving it would, but must not count as leaving. The
    // messages, beeps and end request checked below cover both loads, since nothing clears them in
    // between.
    EXPECT_FALSE(other.Room(17).Visible());
    EXPECT_TRUE(other.Room(1).Visible());
    EXPECT_TRUE(other.host.messages.empty());
    EXPECT_EQ(other.host.beeps, 0);
    EXPECT_FALSE(other.host.endRequested);
    EXPECT_EQ(game::SaveGame(*other.game), fresh);
}

TEST_F(SaveLoad, LoadingIntoAGameUnderWayLeavesNothingOfIt) {
    const std::string fresh = game::SaveGame(*game);
    PlayAWhile();
    // Drops the two places set by PlayAWhile, so the comparison below does not depend on what
    // loading does with the places of windows the file gives none.
    host.places.clear();
    ASSERT_TRUE(game::LoadGame(*game, fresh));
    EXPECT_EQ(game::SaveGame(*game), fresh);
    EXPECT_EQ(VisibleRooms(), std::vector<int>{1});
    // Slot 2 held the binoculars before the load; an empty key shows that they are gone.
    EXPECT_EQ(THINGS().Get<vcl::TImage>("Thing2").Hint, "");
}

TEST_F(SaveLoad, AHandEditedValueIsTakenAsItIs) {
    std::string text = game::SaveGame(*game);
    const std::string room9 = "\"Room9\": {\"visible\": false}";
    // Without this check a missing entry would make the replace below throw instead of failing
    // with a clear message.
    ASSERT_NE(text.find(room9), std::string::npos);
    text.replace(text.find(room9), room9.size(),
                 "\"Room9\": {\"visible\": false, \"controls\": {\"Kucha\": {\"visible\": false}}}");
    ASSERT_TRUE(game::LoadGame(*game, text));
    EXPECT_FALSE(Room(9).Get<vcl::TImage>("Kucha").Visible());
}

TEST(SavedPictures, EveryPictureOfTheCatalogueIsSavedByItsId) {
    // Goes from id to picture and back. A save refers to pictures by id, so an id that came back
    // different would restore the wrong picture.
    for (const std::string& id : assets::PictureIds())
        EXPECT_EQ(vcl::PictureId(assets::Picture(id)), id);
    EXPECT_EQ(vcl::PictureId(vcl::TPicture()), "");
}

// Bad files: each one edit of a good save.
struct BadFile {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    std::string find, replace; // an empty find replaces the whole text
    std::string error;         // part of what the player is told
};

class BadSave : public GameTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadSave, IsRefusedAndChangesNothing) {
    const BadFile& bad = GetParam();
    // Several edits need this state: entering room 16 puts the tag 16 into the HUD's entry, and
    // taking the binoculars puts Thing2 into that of THINGS.
    player.Click(Room(1), "INTO");
    player.Click(Room(16), 608, 320);
    const std::string text = game_test::Edited(game::SaveGame(*game), bad.find, bad.replace);
    const std::string before = game::SaveGame(*game);
    // Counted as well as the saved text, because a refused file must not even cause a redraw.
    const auto repaints = host.repaints;
    const game::LoadResult r = game::LoadGame(*game, text);
    EXPECT_FALSE(r.Loaded);
    EXPECT_NE(r.Error.find(bad.error), std::string::npos) << r.Error;
    EXPECT_EQ(game::SaveGame(*game), before);
    EXPECT_EQ(host.repaints, repaints);
    EXPECT_TRUE(host.messages.empty());
}

// The entry of a room that has not been entered, used as the anchor for most edits. It must match
// the saved text to the letter, spaces included.
const std::string kRoom9 = "\"Room9\": {\"visible\": false}";
// Room9With("\"Foo\": {}") gives "Room9": {"visible": false, "controls": {"Foo": {}}}, which takes
// the place of kRoom9 and leaves the JSON around it well formed.
std::string Room9With(const std::string& controls) {
    return "\"Room9\": {\"visible\": false, \"controls\": {" + controls + "}}";
}

// Edits aimed at one rule keep the rest of the file valid, so that the refusal comes from that
// rule. MissingWindow removes the comma along with the entry, and TooLarge appends only spaces,
// which JSON allows after the last brace. Some values sit just past a limit: slot 11 where there
// are ten, or the tag 2147483648, one more than a signed 32-bit integer can hold.
INSTANTIATE_TEST_SUITE_P(
    Files, BadSave,
    ::testing::Values(
        BadFile{"Empty", "", "", "повреждён"}, BadFile{"NotJson", "", "MZ\x90\x00\x03", "повреждён"},
        BadFile{"NotASave", "", "{\"windows\": {}}", "не файл сохранённой игры"},
        BadFile{"OtherFormat", "sector-one saved game", "something else", "не файл сохранённой игры"},
        BadFile{"NewerFormat", "\"formatVersion\": 1", "\"formatVersion\": 2", "более новой версией"},
        BadFile{"NoFormatVersion", "\"formatVersion\": 1,", "", "версии формата"},
        BadFile{"Damaged", "\"windows\": {", "\"windows\": [", "повреждён"},
        BadFile{"UnknownTopField", "\"windows\"", "\"extra\": 1, \"windows\"", "неизвестное поле «extra»"},
        BadFile{"UnknownWindow", kRoom9, "\"Room99\": {\"visible\": false}", "неизвестное окно «Room99»"},
        BadFile{"MissingWindow", kRoom9 + ",", "", "нет окна «Room9»"},
        BadFile{"UnknownControl", kRoom9, Room9With("\"Foo\": {}"), "нет элемента «Foo»"},
        BadFile{"UnknownField", kRoom9, Room9With("\"Kucha\": {\"colour\": 1}"), "неизвестное поле «colour»"},
        BadFile{"FieldOfAnotherKind", kRoom9, Room9With("\"Kucha\": {\"text\": \"x\"}"),
                "неизвестное поле «text»"},
        BadFile{"UnknownPicture", kRoom9, Room9With("\"Kucha\": {\"picture\": \"P99\"}"),
                "неизвестная картинка «P99»"},
        BadFile{"WrongType", kRoom9, "\"Room9\": {\"visible\": 1}", "true или false"},
        BadFile{"NoVisibility", kRoom9, "\"Room9\": {}", "нет поля «visible»"},
        BadFile{"TextForNumber", kRoom9, Room9With("\"Kucha\": {\"tag\": \"1\"}"), "целое число"},
        BadFile{"TagBeyond32Bits", kRoom9, Room9With("\"Kucha\": {\"tag\": 2147483648}"),
                "недопустимое значение"},
        BadFile{"FarOffControl", kRoom9, Room9With("\"Kucha\": {\"left\": 1025}"), "недопустимое значение"},
        BadFile{"HugeControl", kRoom9, Room9With("\"Kucha\": {\"height\": 30000}"), "недопустимое значение"},
        BadFile{"NegativeWidth", kRoom9, Room9With("\"Kucha\": {\"width\": -1}"), "недопустимое значение"},
        BadFile{"FarOffWindow", kRoom9,
                "\"Room9\": {\"visible\": false, \"place\": {\"left\": 1000000, \"top\": 0}}",
                "недопустимое значение"},
        BadFile{"BadPlace", kRoom9, "\"Room9\": {\"visible\": false, \"place\": [1, 2]}", "left"},
        BadFile{"NoSuchSlotSelected", "\"THINGS\": {\"visible\": true",
                "\"THINGS\": {\"visible\": true, \"tag\": 11", "«THINGS», поле «tag»"},
        BadFile{"HalfOccupiedSlot", "\"Thing2\": {", "\"Thing3\": {\"tag\": 2}, \"Thing2\": {",
                "«THINGS.Thing3», поле «tag»"},
        BadFile{"NoSuchRoom", "\"HUD\": {\"visible\": true, \"tag\": 16",
                "\"HUD\": {\"visible\": true, \"tag\": 23", "«HUD», поле «tag»"},
        BadFile{"HiddenHud", "\"HUD\": {\"visible\": true", "\"HUD\": {\"visible\": false",
                "должно быть открыто"},
        BadFile{"HiddenThings", "\"THINGS\": {\"visible\": true", "\"THINGS\": {\"visible\": false",
                "окно «THINGS» должно быть открыто"},
        BadFile{"UnknownShape", "\"Bevel2\": {", "\"Bevel1\": {\"shape\": \"circle\"}, \"Bevel2\": {",
                "\"box\" или \"frame\""},
        BadFile{"NameTwice", kRoom9, kRoom9 + ", " + kRoom9, "повреждён"},
        BadFile{"TooLarge", "\n}\n", "\n}\n" + std::string(game::kMaxSaveBytes, ' '), "слишком велик"}),
    [](const ::testing::TestParamInfo<BadFile>& bad) { return std::string(bad.param.name); });

TEST_F(SaveLoad, EveryTruncatedSaveIsRefused) {
    PlayAWhile();
    const std::string text = game::SaveGame(*game);
    const std::string before = text;
    // The closing brace and newline are the last two bytes.
    for (std::size_t length = 0; length + 2 < text.size(); ++length) {
        // All the prefixes go into the same game, so the single comparison after the loop shows
        // that none of them changed it. Taking the prefix from a view avoids copying the text for
        // each length.
        const game::LoadResult r = game::LoadGame(*game, std::string_view(text).substr(0, length));
        ASSERT_FALSE(r.Loaded) << length;
    }
    EXPECT_EQ(game::SaveGame(*game), before);
}

} // namespace
