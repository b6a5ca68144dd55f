// A message made of a text and values: the values go in after the text is
// translated, each where its number stands, and are shown as they are.
#include "support/HeadlessHost.h"

#include "shell/vcl/Application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Case {
    std::string text;
    std::vector<std::string> arguments;
    std::string shown;
};

class MessageArguments : public ::testing::TestWithParam<Case> {};

TEST_P(MessageArguments, GoWhereTheirNumbersStand) {
    testing_host::HeadlessHost host;
    vcl::TApplication app(host, {});
    app.ShowMessage(GetParam().text, GetParam().arguments);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MessageArguments,
    ::testing::Values(Case{"код: \"%1\"", {"4711"}, "код: \"4711\""},
                      Case{"%2, затем %1", {"a", "b"}, "b, затем a"},
                      Case{"%1 и снова %1", {"x"}, "x и снова x"},
                      Case{"%1", {"%2"}, "%2"},              // a value is never read as a text
                      Case{"100% и %3", {"a"}, "100% и %3"}, // no such value: left as written
                      Case{"в конце %", {"a"}, "в конце %"}, Case{"без значений", {}, "без значений"}));

// The text is looked up in the player's language first, the values are not.
TEST(MessageArgumentsInEnglish, TheTextIsTranslatedAndTheValueKept) {
    testing_host::HeadlessHost host;
    host.SetLanguage("en");
    vcl::TApplication app(host, {});
    app.ShowMessage("Вы увидели код карточки одного из космеров: \"%1\"", {"Хлопушка"});
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], "You saw the card code of one of the cosmers: \"Хлопушка\"");
}

} // namespace
