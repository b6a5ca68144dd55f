// The reader of saved-game text takes any bytes: what it accepts, and every
// way it refuses without reading past what it was given.
#include "game/Json.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::json::Kind;
using game::json::Parse;

// Hands short texts to the parser and checks either the value tree it returns or that it gives an
// error and no value. Accepted input covers escapes, the ends of the integer range and a leading
// byte order mark, while a table lists malformed texts. Size, depth and count limits are tried
// just inside and just outside their bounds, partly with texts built by a helper.
TEST(Json, ReadsTheValuesASavedGameUses) {
    const auto r = Parse(" {\"a\": [true, false, null, -2147483648, 0, \"x\\r\\n\\u0416\\ud83d\\ude00\"],"
                         " \"b\": {}, \"c\": []}\n");
    ASSERT_TRUE(r.value) << r.error;
    const auto& a = *r.value->Find("a");
    ASSERT_EQ(a.items.size(), 6u);
    EXPECT_TRUE(a.items[0].boolean);
    EXPECT_EQ(a.items[2].kind, Kind::Null);
    EXPECT_EQ(a.items[3].number, -2147483648LL);
    EXPECT_EQ(a.items[5].string, "x\r\nЖ\xF0\x9F\x98\x80");
    EXPECT_EQ(r.value->Find("b")->kind, Kind::Object);
    EXPECT_EQ(r.value->Find("nothing"), nullptr);
}

TEST(Json, QuotedTextReadsBackTheSame) {
    // Holds quotes, a backslash and raw control characters. The parser refuses control characters
    // inside a string, so Quote has to escape them for the text to come back.
    const std::string text = "Пиво \"Мгновенная смерть\"\r\n\\ \t\x01 end";
    const auto r = Parse(game::json::Quote(text));
    ASSERT_TRUE(r.value) << r.error;
    EXPECT_EQ(r.value->string, text);
    EXPECT_EQ(game::json::Quote("S\r\nW"), "\"S\\r\\nW\"");
}

TEST(Json, NumbersReachBothEndsOfTheirRange) {
    EXPECT_EQ(Parse("9223372036854775807").value->number, INT64_MAX);
    EXPECT_EQ(Parse("-9223372036854775808").value->number, INT64_MIN);
    // One past either end must be refused rather than wrapped. The negative side reaches one
    // further, so a reader cannot simply parse the digits as a positive number and negate it.
    EXPECT_FALSE(Parse("9223372036854775808").value);
    EXPECT_FALSE(Parse("-9223372036854775809").value);
}

TEST(Json, AByteOrderMarkIsSkipped) {
    EXPECT_TRUE(Parse("\xEF\xBB\xBF{}").value);
}

// An array of n zeros: n + 1 values with the array.
std::string ZeroArray(int n) {
    // The first zero is written up front and the loop adds the others: n = 3 gives [0,0,0], which
    // counts as four values.
    std::string s = "[0";
    for (int i = 1; i < n; ++i)
        s += ",0";
    return s + "]";
}

struct Bad {
    const char* name;
    // A std::string rather than a plain pointer, because one text contains a NUL byte and needs
    // its explicit length of 5.
    std::string text;
};

class JsonRefuses : public ::testing::TestWithParam<Bad> {};

TEST_P(JsonRefuses, WithAnError) {
    const auto r = Parse(GetParam().text);
    EXPECT_FALSE(r.value);
    EXPECT_FALSE(r.error.empty());
}

// The limit cases go one step too far: nine nested levels where eight are accepted, and 20,000
// zeros, which make 20,001 values with their array.
INSTANTIATE_TEST_SUITE_P(
    Texts, JsonRefuses,
    ::testing::Values(
        Bad{"Empty", ""}, Bad{"Spaces", "  \n"}, Bad{"Truncated", "{\"a\": [1, 2"},
        Bad{"TruncatedText", "\"abc"}, Bad{"TruncatedEscape", "\"\\u12"}, Bad{"TrailingText", "{} {}"},
        Bad{"TrailingComma", "[1,]"}, Bad{"MissingColon", "{\"a\" 1}"}, Bad{"NameNotQuoted", "{a: 1}"},
        Bad{"NameTwice", "{\"a\": 1, \"a\": 2}"}, Bad{"Fraction", "1.5"}, Bad{"Exponent", "1e3"},
        Bad{"LeadingZero", "012"}, Bad{"Plus", "+1"}, Bad{"LoneMinus", "-"}, Bad{"WrongWord", "tru"},
        Bad{"ControlCharacter", "\"a\tb\""}, Bad{"NulInText", std::string("\"a\0b\"", 5)},
        Bad{"EscapedNul", "\"\\u0000\""}, Bad{"UnknownEscape", "\"\\x41\""},
        Bad{"LoneHighSurrogate", "\"\\ud83d\""}, Bad{"LoneLowSurrogate", "\"\\ude00\""},
        Bad{"BadUtf8", "\"\xC3\x28\""}, Bad{"OverlongUtf8", "\"\xC0\xAF\""},
        Bad{"OverlongUtf8ThreeBytes", "\"\xE0\x80\xAF\""}, Bad{"EncodedSurrogate", "\"\xED\xA0\x80\""},
        Bad{"BeyondUnicode", "\"\xF4\x90\x80\x80\""}, Bad{"TruncatedUtf8", "\"\xD0"},
        Bad{"NestedTooDeeply", std::string(9, '[') + std::string(9, ']')},
        Bad{"DeepObjects", "{\"a\":{\"a\":{\"a\":{\"a\":{\"a\":{\"a\":{\"a\":{\"a\":{\"a\":1}}}}}}}}}"},
        Bad{"TooManyValues", ZeroArray(20000)}),
    [](const ::testing::TestParamInfo<Bad>& bad) { return std::string(bad.param.name); });

TEST(Json, AnObjectWithManyNamesIsReadInGoodTime) {
    // Stays without its closing brace so that the last check can append one more member.
    std::string s = "{";
    for (int i = 0; i < 19000; ++i)
        s += (i ? ",\"" : "\"") + std::to_string(i) + "\":0";
    // With the object itself this makes 19,001 values, below the limit. Comparing each name with
    // all earlier ones would take about 180 million comparisons.
    const auto r = Parse(s + "}");
    ASSERT_TRUE(r.value) << r.error;
    EXPECT_EQ(r.value->keys.size(), 19000u);
    // The text has 19,002 values, still within the limit, so the repeated name "7" is what gets it
    // refused.
    EXPECT_FALSE(Parse(s + ",\"7\":0}").value);
}

TEST(Json, LimitsAreTheCallers) {
    game::json::Limits tight;
    tight.maxStringBytes = 3;
    // The limit counts the bytes between the quotes: three fit, four do not.
    EXPECT_TRUE(Parse("\"abc\"", tight).value);
    EXPECT_FALSE(Parse("\"abcd\"", tight).value);
    tight.maxBytes = 4;
    // Five bytes against a limit of four; the array is otherwise valid.
    EXPECT_FALSE(Parse("[1,2]", tight).value);
    EXPECT_TRUE(Parse(std::string(8, '[') + std::string(8, ']')).value);
    // 19,999 zeros and their array make exactly 20,000 values, the most the default limits accept.
    EXPECT_TRUE(Parse(ZeroArray(19999)).value);
}

} // namespace
