// Which language the system's settings choose, read the way the usual
// locale rules read them.
#include "shell/l10n/Language.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

struct Case {
    std::map<std::string, std::string> environment;
    std::string expected;
};

class SystemLanguage : public ::testing::TestWithParam<Case> {};

TEST_P(SystemLanguage, PicksTheFirstLanguageTheGameSpeaks) {
    const Case& c = GetParam();
    const std::vector<std::string> translations = {"de", "en"};
    const auto env = [&](const char* name) {
        const auto it = c.environment.find(name);
        return it == c.environment.end() ? std::string() : it->second;
    };
    std::string settings;
    for (const auto& [name, value] : c.environment)
        settings += name + "=" + value + " ";
    EXPECT_EQ(l10n::SystemLanguage(env, translations), c.expected) << settings;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SystemLanguage,
    ::testing::Values(
        Case{{}, "ru"},              // nothing set
        Case{{{"LANG", "C"}}, "ru"}, // the C and POSIX locales
        Case{{{"LANG", "C.UTF-8"}}, "ru"}, Case{{{"LC_ALL", "POSIX"}, {"LANG", "en_US.UTF-8"}}, "ru"},
        Case{{{"LANG", "C"}, {"LANGUAGE", "en"}}, "ru"}, // LANGUAGE counts only with a real locale
        Case{{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "en_US.UTF-8"}}, "en"}, // empty is unset
        Case{{{"LANG", "en_US.UTF-8"}}, "en"}, Case{{{"LANG", "en_GB.ISO-8859-1@euro"}}, "en"},
        Case{{{"LANG", "de_DE.UTF-8"}}, "de"}, Case{{{"LANG", "ru_RU.UTF-8"}}, "ru"},
        Case{{{"LANG", "ru_UA.UTF-8"}}, "ru"},
        // Languages the game does not speak: English, or Russian where it is read more.
        Case{{{"LANG", "fr_FR.UTF-8"}}, "en"}, Case{{{"LANG", "pt_BR.UTF-8"}}, "en"},
        Case{{{"LANG", "ja_JP.eucJP"}}, "en"}, Case{{{"LANG", "sr_RS@latin"}}, "en"},
        Case{{{"LANG", "be_BY.UTF-8"}}, "ru"}, Case{{{"LANG", "kk_KZ.UTF-8"}}, "ru"},
        Case{{{"LANG", "uk_UA.UTF-8"}}, "en"},
        Case{{{"LANG", "uk_UA.UTF-8"}, {"LANGUAGE", "uk:ru"}}, "ru"},            // as the player lists them
        Case{{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "kk:de"}}, "ru"},            // the first one wins
        Case{{{"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "en"},   // the messages' locale first
        Case{{{"LC_ALL", "de_DE.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}}, "de"}, // LC_ALL above all
        Case{{{"LC_ALL", "C"}, {"LC_MESSAGES", "en_US.UTF-8"}, {"LANGUAGE", "en"}}, "ru"},
        Case{{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "fr:en_AU:de"}}, "en"}, // the first one there is
        Case{{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "it:ru:en"}}, "ru"},
        Case{{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "ru:en"}}, "ru"},   // Russian asked for first
        Case{{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "fr::it"}}, "en"},  // then the locale
        Case{{{"LANG", "ru_RU.UTF-8"}, {"LANGUAGE", "fr:it"}}, "ru"})); // the locale before the fallback

TEST(SystemLanguageWithoutEnglish, FallsBackToTheOriginal) {
    const std::vector<std::string> translations = {"de"};
    const auto env = [](const char* name) { return std::string(name) == "LANG" ? "fr_FR.UTF-8" : ""; };
    EXPECT_EQ(l10n::SystemLanguage(env, translations), "ru");
}

} // namespace
