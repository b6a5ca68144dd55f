// What a screen reader reads of the game's windows.
#include "app/Town.h"
#include "game/Game.h"
#include "game/Inv.h"
#include "inventory/ThingBox.h"
#include "shell/qt/QtHost.h"

#include <QAccessible>
#include <QApplication>

#include <gtest/gtest.h>

namespace {

// Only the window's direct children are read, in the order Qt gives them, and children without a
// name add an empty string. A window without an accessible interface gives an empty list.
QStringList Spoken(QWidget* window) {
    QStringList names;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(window);
    for (int i = 0; iface && i < iface->childCount(); ++i)
        names << iface->child(i)->text(QAccessible::Name);
    return names;
}

class AccessibleTest : public ::testing::Test {
  protected:
    // The game is built on the host, so the host has to stay declared first; it is then also
    // destroyed last.
    qthost::QtHost host;
    game::Game game{host, app::Town()};
};

TEST_F(AccessibleTest, ButtonsAndTheStatusTextAreRead) {
    EXPECT_EQ(Spoken(host.WindowOf(game.HUD())), (QStringList{"<<", ">>", "BACK"}));
    QWidget* things = host.WindowOf(game.THINGS());
    EXPECT_TRUE(Spoken(things).contains("NONE"));
    game.THINGS().Get<vcl::TStatusBar>("Hinter").SetPanelText("Хлопушка");
    EXPECT_TRUE(Spoken(things).contains(QStringLiteral("Хлопушка")));
}

TEST_F(AccessibleTest, NamedControlsAreReadWhileVisible) {
    auto& slot = game.THINGS().Get<vcl::TImage>("Thing2");
    slot.AccessibleName = "Бинокль";
    QWidget* things = host.WindowOf(game.THINGS());
    // The name is already set at this point, so visibility alone makes the difference between this
    // check and the last one.
    EXPECT_FALSE(Spoken(things).contains(QStringLiteral("Бинокль"))); // hidden: a free slot
    slot.Show();
    EXPECT_TRUE(Spoken(things).contains(QStringLiteral("Бинокль")));
}

} // namespace
