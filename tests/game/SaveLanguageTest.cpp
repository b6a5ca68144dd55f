// Why a saved game was refused, said in the player's language: the words
// are translated, the names and values from the file are shown as they are.
#include "Session.h"
#include "app/Town.h"
#include "game/SaveFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Refusal {
    const char* name;
    std::string find, replace; // an empty find replaces the whole text
    std::string said;
};

class RefusedInEnglish : public testing_host::GameTest, public ::testing::WithParamInterface<Refusal> {
  protected:
    void SetUp() override {
        host.SetLanguage("en");
        GameTest::SetUp();
    }
};

TEST_P(RefusedInEnglish, SaysWhyInEnglish) {
    const Refusal& r = GetParam();
    const std::string text = game_test::Edited(game::SaveGame(*game), r.find, r.replace);
    const game::LoadResult loaded = game::LoadGame(*game, text);
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.Error, r.said);
}

const std::string kRoom9 = "\"Room9\": {\"visible\": false}";

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedInEnglish,
    ::testing::Values(
        Refusal{"NotASave", "", "{\"windows\": {}}", "this is not a saved game"},
        Refusal{
            "NewerFormat", "\"formatVersion\": 1", "\"formatVersion\": 2",
            "the file was written by a newer version of the game (format 2, this version reads format 1)"},
        Refusal{"UnknownControl", kRoom9, "\"Room9\": {\"visible\": false, \"controls\": {\"Фу\": {}}}",
                "the window \"Room9\" has no control \"Фу\""},
        Refusal{"WrongType", kRoom9, "\"Room9\": {\"visible\": 1}",
                "window \"Room9\", field \"visible\": true or false expected"},
        Refusal{"NoSuchSlotSelected", "\"THINGS\": {\"visible\": true",
                "\"THINGS\": {\"visible\": true, \"tag\": 11",
                "\"THINGS\", field \"tag\": value out of range"}),
    [](const ::testing::TestParamInfo<Refusal>& r) { return std::string(r.param.name); });

} // namespace
