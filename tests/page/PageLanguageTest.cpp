// The web page's language: ?lang= first, then the browser's languages in
// order, and English where the game has none of them.
#include "shell/web/PageLanguage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(PageLanguageTest, AskedThenTheBrowsersThenEnglish) {
    struct Case {
        const char* asked;
        std::vector<std::string> preferred;
        const char* expected;
    };
    const std::vector<std::string> translations = {"en"};
    const Case cases[] = {
        {"", {"ru-RU", "ru", "en"}, "ru"},
        {"", {"en-GB", "en", "ru"}, "en"},
        {"", {"de-DE", "de", "ru"}, "ru"}, // the first the game has
        {"", {"de-DE", "fr"}, "en"},       // none: a page is read anywhere
        {"", {}, "en"},
        {"", {"RU_ru"}, "ru"},
        {"ru", {"en-US"}, "ru"},
        {"EN", {"ru-RU"}, "en"},
        {"xx", {"ru-RU"}, "ru"}, // a language asked for that the game lacks counts for nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(webhost::PageLanguage(c.asked, c.preferred, translations), c.expected)
            << "?lang=" << c.asked << " with " << ::testing::PrintToString(c.preferred);
}

} // namespace
