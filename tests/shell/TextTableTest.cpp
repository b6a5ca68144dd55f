// The translations as data: the plain reader of .ts files, and tables that
// say exactly what Qt's compiled catalogues say.
#include "shell/l10n/TextTable.h"
#include "shell/l10n/Catalog.h"
#include "shell/l10n/TsFile.h"

#include <gtest/gtest.h>

namespace {

// Wraps messages in a file that is otherwise complete, so a case fails or passes by its messages
// alone. The language is written en_US, which the reader is expected to give as "en".
std::string Ts(const std::string& messages) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" "
           "language=\"en_US\" "
           "sourcelanguage=\"ru_RU\">\n<context>\n    <name>Game</name>\n" +
           messages + "</context>\n</TS>\n";
}

TEST(TsFileTest, ReadsWhatACompiledCatalogueHolds) {
    // Of the five messages two must come through: the finished one and the unfinished one that has
    // a text. The empty, the vanished and the commented one are dropped. The first also covers the
    // escapes: 1046 and hexadecimal 416 are the same letter, and the byte element xd is a carriage
    // return, which with the line break after it gives "\r\n".
    const std::string text = Ts(R"(
    <message>
        <location filename="../rooms/Sector1_17.cpp" line="+56"/>
        <source>- Эй!<byte value="xd"/>
А кто?</source>
        <translation>- Hey d&apos;you &quot;see&quot; &amp; &lt;me&gt; &#1046;&#x416;?<byte value="xd"/>
Who?</translation>
    </message>
    <message>
        <source>Не готово</source>
        <translation type="unfinished">Not done</translation>
    </message>
    <message>
        <source>Пусто</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ушло</source>
        <translation type="vanished">Gone</translation>
    </message>
    <message>
        <source>Двусмысленно</source>
        <comment>one sense</comment>
        <translation>Ambiguous</translation>
    </message>
)");
    std::string error;
    const auto file = l10n::ReadTsFile(text, error);
    // An assertion, since the lines below read through the result, which is empty on failure.
    ASSERT_TRUE(file) << error;
    EXPECT_EQ(file->Language, "en");
    ASSERT_EQ(file->Messages.size(), 2u);
    EXPECT_EQ(file->Messages[0].Context, "Game");
    EXPECT_EQ(file->Messages[0].Source, "- Эй!\r\nА кто?");
    EXPECT_EQ(file->Messages[0].Translation, "- Hey d'you \"see\" & <me> ЖЖ?\r\nWho?");
    EXPECT_EQ(file->Messages[1].Translation, "Not done");
}

TEST(TsFileTest, RefusesWhatIsNoTranslationFile) {
    // The case without a language is written out in full because Ts would supply one. Those built
    // with Ts each spoil a single thing: an unknown entity, an element inside the translation, no
    // translation, and a text that breaks off.
    const std::string cases[] = {
        "",
        "<html></html>",
        "<TS version=\"2.1\"><context><name>Game</name></context></TS>", // no language
        Ts("<message><source>a</source><translation>b &bogus; c</translation></message>"),
        Ts("<message><source>a</source><translation>b <b>c</b></translation></message>"),
        Ts("<message><source>a</source></message>"),
        Ts("<message><source>a</source><translation>unterminated"),
    };
    for (const std::string& text : cases) {
        // New for each case, so a message left from the case before cannot pass for this one's
        // reason.
        std::string error;
        EXPECT_FALSE(l10n::ReadTsFile(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(TextTableTest, SaysWhatQtsCatalogueSays) {
    // With no tables the loop would compare nothing and the test would pass; the minimum of texts
    // per table below guards against the same thing.
    ASSERT_FALSE(l10n::BuiltInTables().empty());
    EXPECT_EQ(l10n::TableLanguages(), l10n::Translations());
    for (const l10n::TextTable& table : l10n::BuiltInTables()) {
        const l10n::Catalog qt{std::string(table.Language)};
        const l10n::TextCatalog plain(table.Language);
        EXPECT_EQ(plain.Language(), table.Language);
        ASSERT_GT(table.Texts.size(), 50u) << table.Language;
        for (const l10n::TextPair& pair : table.Texts) {
            const std::string source(pair.Source);
            // Qt's catalogue serves as the reference: both are asked for the same source, so the
            // table's own translation is not taken on trust.
            EXPECT_EQ(plain.Translate(source), qt.Translate(source)) << source;
        }
        // A text the table does not hold comes back unchanged, so the player sees the original and
        // not an empty string.
        EXPECT_EQ(plain.Translate("not a text of the game"), "not a text of the game");
    }
    EXPECT_EQ(l10n::TextCatalog("ru").Language(), "ru");
    // A language without a table is no error either: each text stays as it was written.
    EXPECT_EQ(l10n::TextCatalog("xx").Translate("Игра"), "Игра");
}

} // namespace
