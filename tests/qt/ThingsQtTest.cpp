// The inventory window under the real host.
#include "app/Town.h"
#include "game/Game.h"
#include "game/Texts.h"
#include "inventory/ThingBox.h"
#include "shell/l10n/Catalog.h"
#include "shell/qt/QtHost.h"
#include "shell/vcl/Form.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class ThingsQtTest : public ::testing::Test {
  protected:
    qthost::QtHost host;
    game::Game game{host, app::Town()};
};

TEST_F(ThingsQtTest, AClickOnSlotOneFramesItAndEnablesNone) {
    QWidget* things = host.WindowOf(game.THINGS());
    ASSERT_TRUE(things->isVisible());
    const QPoint insideTheFrame(8 + 1, 16 + 1); // only the frame's inner line draws here
    const QColor before = things->grab().toImage().pixelColor(insideTheFrame);
    QTest::mouseClick(things, Qt::LeftButton, {}, QPoint(15 + 18, 23 + 18)); // the middle of Thing1
    EXPECT_NE(things->grab().toImage().pixelColor(insideTheFrame), before);
    EXPECT_EQ(game.THINGS().Get<vcl::TBevel>("Bevel1").Shape(), vcl::TBevelShape::bsFrame);
    EXPECT_TRUE(game.THINGS().Get<vcl::TBitBtn>("NONE").Enabled());
    EXPECT_EQ(game.THINGS().Hint, "xlop");
}

// Every name an item can have in THINGS, as the rooms and THINGS give them.
constexpr const char* kItemNames[] = {
    GAME_TEXT("Game", "Хлопушка"),
    GAME_TEXT("Game", "Карточка-ключ"),
    GAME_TEXT("Game", "Кодировщик без бат."),
    GAME_TEXT("Game", "Полузаряженный кодировщик"),
    GAME_TEXT("Game", "Заряженный кодировщик"),
    GAME_TEXT("Game", "Суперволокон. бинокль"),
    GAME_TEXT("Game", "Дохлая батарейка"),
    GAME_TEXT("Game", "Заряженная батарейка"),
    GAME_TEXT("Game", "Долбаный ключ"),
    GAME_TEXT("Game", "Пиво \"Мгновенная смерть\""),
    GAME_TEXT("Game", "Несъедобная фигня"),
    GAME_TEXT("Game", "Бронежилет"),
    GAME_TEXT("Game", "10 зуларов"),
    GAME_TEXT("Game", "Неизвестный предмет"),
};

class ThingsStatusQt : public ::testing::TestWithParam<const char*> {};

// The status bar draws its text centred in a lowered panel: a name wider
// than the panel inside its edges loses its ends.
TEST_P(ThingsStatusQt, EveryItemNameFitsTheStatusBar) {
    l10n::Catalog translation(GetParam());
    ASSERT_EQ(translation.Language(), GetParam());
    qthost::QtHost host;
    game::Game game(host, app::Town());
    const auto& status = game.THINGS().Get<vcl::TStatusBar>("Hinter");
    for (const char* name : kItemNames) {
        const std::string shown = translation.Translate(std::string(name));
        EXPECT_LE(host.Text().Measure(status.Font, shown).Width, status.Width() - 2) << shown;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ThingsStatusQt, ::testing::Values("ru", "en"),
                         [](const auto& language) { return std::string(language.param); });

} // namespace
