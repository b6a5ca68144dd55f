// Why a saved game could not be read or written, in the game's own words
// and the player's language: the system's words and the parser's English
// go to the log, the path stays as the player typed it.
#include "SavesFixture.h"
#include "app/SaveReasons.h"

#include <cerrno>
#include <cstring>

namespace {

using namespace saves_test;
using app::Reason;

struct Said {
    Reason reason;
    const char* russian;
    const char* english;
};

class ReasonWords : public ::testing::TestWithParam<Said> {};

TEST_P(ReasonWords, AreTheGamesOwnInEitherLanguage) {
    const Said& said = GetParam();
    // The system's words for it, in whatever language the system speaks.
    const app::Problem problem{said.reason, {}, std::strerror(EIO)};
    testing_host::HeadlessHost russian;
    game::Game inRussian(russian, app::Town());
    EXPECT_EQ(app::Explain(inRussian.Application(), problem), said.russian);
    testing_host::HeadlessHost english;
    english.SetLanguage("en");
    game::Game inEnglish(english, app::Town());
    EXPECT_EQ(app::Explain(inEnglish.Application(), problem), said.english);
    EXPECT_EQ(app::FileProblem(inEnglish.Application(), "saves/x.json", problem),
              std::string("\"saves/x.json\": ") + said.english);
    EXPECT_NE(app::ForTheLog(inEnglish.Application(), "x", problem).find(std::strerror(EIO)),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Common, ReasonWords,
    ::testing::Values(Said{Reason::NotFound, "такого файла нет", "there is no such file"},
                      Said{Reason::NoPermission, "нет прав на этот файл или его папку",
                           "no permission for the file or its folder"},
                      Said{Reason::NoSpace, "на диске нет места", "the disk is full"},
                      Said{Reason::ReadOnly, "диск доступен только для чтения", "the disk is read-only"},
                      Said{Reason::NotRegular, "это не обычный файл", "it is not an ordinary file"},
                      Said{Reason::TooLarge, "файл слишком велик для сохранённой игры",
                           "the file is too large for a saved game"},
                      Said{Reason::Loop, "символические ссылки на файл ведут по кругу",
                           "its symbolic links go round in a circle"},
                      Said{Reason::Damaged, "файл повреждён или обрезан", "the file is damaged or cut off"}));

// A reason the game has no words of its own for keeps the system's.
TEST(ReasonWordsOther, KeepTheSystemsAsADetail) {
    testing_host::HeadlessHost english;
    english.SetLanguage("en");
    game::Game game(english, app::Town());
    EXPECT_EQ(app::Explain(game.Application(), {Reason::Other, {}, "Input/output error"}),
              "the system refused: Input/output error");
}

class SaysInEnglish : public SavesTest {};

TEST_F(SaysInEnglish, AFileThatIsNotThere) {
    auto run = Start();
    run->host.SetLanguage("en");
    const app::FileIn in = app::FileAt("/nonexistent/saved.json");
    run->Tell(run->saves->StartWith(*in.folder, in.name));
    ASSERT_EQ(run->told.size(), 1u);
    EXPECT_EQ(run->told[0], "The saved game was not loaded:\r\n"
                            "\"/nonexistent/saved.json\": there is no such file\r\n\r\n"
                            "A new game begins.");
}

// The parser's own words ("':' expected at byte …") are English whatever
// the language: the player reads the game's words, the log has the detail.
TEST_F(SaysInEnglish, ADamagedFileWithoutTheParsersWords) {
    fs::create_directories(folder);
    std::ofstream(folder / "cut.json") << "{\"format\" \"sector-one saved game\"";
    for (const char* language : {"ru", "en"}) {
        auto run = Start();
        run->host.SetLanguage(language);
        app::PosixStorage here(folder);
        const app::Outcome out = run->saves->StartWith(here, "cut.json");
        run->Tell(out);
        ASSERT_EQ(run->told.size(), 1u);
        EXPECT_EQ(run->told[0].find("expected"), std::string::npos) << run->told[0];
        EXPECT_EQ(run->told[0].find("byte"), std::string::npos) << run->told[0];
        ASSERT_EQ(out.log.size(), 1u);
        EXPECT_NE(out.log[0].find("expected"), std::string::npos) << out.log[0];
        if (std::string(language) == "en")
            EXPECT_FALSE(testing_host::ReadsRussian(run->told[0])) << run->told[0];
        else
            EXPECT_NE(run->told[0].find("повреждён"), std::string::npos) << run->told[0];
    }
}

} // namespace
