// The message and input boxes under the real host: titled with the game's
// name in the player's language, and never narrower than their titles.
#include "MessageBoxes.h"
#include "app/Town.h"
#include "game/Game.h"
#include "game/Texts.h"
#include "shell/l10n/Catalog.h"
#include "shell/qt/QtHost.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <string>

namespace {

// What a window manager's title bar needs: the title in bold, an icon and
// three buttons (minimise, maximise, close) at least as wide as the font
// is high, and a little room at either end.
int TitleBarWidth(const QString& title) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(title) + 4 * metrics.height() + metrics.averageCharWidth() * 2;
}

struct Language {
    const char* code;
    QString title; // of every message box
};

class BoxesQt : public ::testing::TestWithParam<Language> {
  protected:
    void SetUp() override { translation.Install(); }
    l10n::Catalog translation{GetParam().code};
    qthost::QtHost host;
    game::Game game{host, app::Town()};
};

TEST_P(BoxesQt, NoMessageBoxIsNarrowerThanItsTitle) {
    // The game's shortest messages and a long one; the boxes of long ones
    // are as wide as their text anyway.
    for (const char* text : {GAME_TEXT("Game", "ИГРА ОКОНЧЕНА"), GAME_TEXT("Game", "Перекодировка окончена."),
                             GAME_TEXT("Game", "- Но у меня нет столько..."), "",
                             GAME_TEXT("Game", "Вы увидели код карточки одного из космеров: \"%1\"")}) {
        QString title;
        int width = 0;
        qt_test::WhenNextBoxOpens<QMessageBox>([&](QMessageBox& box) {
            title = box.windowTitle();
            width = box.width();
            box.accept();
        });
        game.Application().ShowMessage(text);
        EXPECT_EQ(title, GetParam().title);
        EXPECT_GE(width, TitleBarWidth(title)) << text;
    }
}

TEST_P(BoxesQt, TheInputBoxIsNotNarrowerThanItsTitle) {
    QString title;
    int width = 0;
    qt_test::WhenNextBoxOpens<QInputDialog>([&](QInputDialog& box) {
        title = box.windowTitle();
        width = box.width();
        box.reject();
    });
    game.Application().InputBox(GAME_TEXT("Game", "Перекодирование карточки"),
                                GAME_TEXT("Game", "Введите новый код:"), "");
    EXPECT_EQ(title, QString::fromStdString(game.Application().Translate("Перекодирование карточки")));
    EXPECT_GE(width, TitleBarWidth(title));
}

// A text on one line in Russian stays on one line in translation: the box
// wraps a text only past a width (half the screen, up to 500 pixels), and
// a line broken in the middle of a guard's shout reads as a second remark.
TEST(BoxesQtTranslated, TheGuardsShoutIsNoWiderThanInRussian) {
    const auto widthOf = [](const char* language) {
        l10n::Catalog translation(language);
        translation.Install();
        qthost::QtHost host;
        game::Game game(host, app::Town());
        int width = 0;
        qt_test::WhenNextBoxOpens<QMessageBox>([&](QMessageBox& box) {
            if (const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
                width = label->fontMetrics().horizontalAdvance(label->text());
            box.accept();
        });
        game.Application().ShowMessage(
            GAME_TEXT("Game", "- Эй, стой куда идешь?! Это запретная зона!!! Выметайся!"));
        return width;
    };
    const int russian = widthOf("ru");
    EXPECT_GT(russian, 0);
    EXPECT_LE(widthOf("en"), russian);
}

INSTANTIATE_TEST_SUITE_P(Languages, BoxesQt,
                         ::testing::Values(Language{"ru", QStringLiteral("Сектор Один")},
                                           Language{"en", QStringLiteral("Sector One")}),
                         [](const auto& language) { return std::string(language.param.code); });

} // namespace
