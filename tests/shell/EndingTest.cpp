// The end of the game: requested, then the running handler finishes.
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace {

using testing_host::GameTest;

TEST_F(GameTest, TerminateLetsTheRunningHandlerFinish) {
    game->Application().Terminate();
    EXPECT_TRUE(host.endRequested);
    // What the handler still does takes effect before the loop stops.
    Room(2).Show();
    EXPECT_TRUE(Room(2).Visible());
    EXPECT_EQ(HUD().Tag, 2);
}

// A host may still deliver what was queued: the game ignores it.
TEST_F(GameTest, AnEndedGameTakesNoMoreInput) {
    player.Press(HUD(), 45, 32); // "<<", held down as the game ends
    game->Application().Terminate();
    HUD().MouseUp(vcl::TMouseButton::mbLeft, {}, 45, 32);
    HUD().KeyDown(vcl::TKey::Space, {});
    THINGS().MouseMove({}, 30, 40);
    Room(1).MouseDown(vcl::TMouseButton::mbLeft, {}, 317, 356);
    Room(1).Close();
    EXPECT_EQ(VisibleRooms(), std::vector<int>{1});
    EXPECT_EQ(THINGS().Get<vcl::TStatusBar>("Hinter").PanelText(), "NONE");
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(GameTest, AModalBoxEndsTheCaptureOfEveryWindow) {
    player.Press(HUD(), 40, 30);
    ASSERT_NE(HUD().Captured(), nullptr);
    game->Application().ShowMessage("x");
    EXPECT_EQ(HUD().Captured(), nullptr);
    player.Release(HUD(), 40, 30);
    EXPECT_EQ(VisibleRooms(), std::vector<int>{1}); // the click was lost
}

} // namespace
