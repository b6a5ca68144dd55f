// Rooms 16 to 19, the four shops: their scenes, what takes the mouse where,
// and the way out of each.
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// WalkTo and kExits carry the walking cases, which begin in room 1. The scene cases read controls
// straight from Room(n) and need no walk, since a control's properties and ControlAt can be asked
// of a room that was never entered.
class Rooms16To19 : public testing_host::GameTest {
  protected:
    // Walks from room 1 into shop n as the player would.
    void WalkTo(int n) {
        // Each path starts in room 1, so a caller that loops over the shops must be back there
        // first. A number without a case clicks nothing and fails the check below unless that room
        // is already the only one shown.
        switch (n) {
        case 16:
            player.Click(Room(1), "INTO");
            break;
        case 17:
            player.Click(Room(1), "INTO2");
            break;
        case 18:
            player.Click(Room(1), "Front");
            player.Click(Room(2), "INTO2");
            break;
        case 19:
            player.Click(HUD(), "ToLeft");
            player.Click(Room(5), "INTO");
            break;
        }
        // A failed ASSERT here returns from WalkTo only; the calling test still runs on.
        ASSERT_EQ(VisibleRooms(), std::vector<int>{n});
    }
};

struct Exit {
    int room, target;
};
constexpr Exit kExits[] = {{16, 1}, {17, 1}, {18, 2}, {19, 5}};

TEST_F(Rooms16To19, EveryShopIsLeftThroughItsExitToTheStreet) {
    for (const Exit& e : kExits) {
        WalkTo(e.room);
        player.Click(Room(e.room), "EXIT");
        EXPECT_EQ(VisibleRooms(), std::vector<int>{e.target}) << "room " << e.room;
        EXPECT_EQ(HUD().Tag, e.target) << "room " << e.room;
        // Room 1 has to be current again before the next round, because WalkTo clicks its buttons
        // or the HUD as room 1 sets it.
        if (e.target != 1) player.Click(HUD(), "ToRight"); // rooms 2 and 5 lead back to room 1
        ASSERT_EQ(VisibleRooms(), std::vector<int>{1});
    }
}

TEST_F(Rooms16To19, ExitToAStreetLeftOpenKeepsTheHudOnTheShop) {
    // Rooms left from the round before are hidden first; otherwise room 1, opened by shop 17's
    // exit, would still show when shop 18 expects room 2 alone.
    for (const Exit& e : kExits) {
        for (int open : VisibleRooms())
            Room(open).Hide();
        Room(e.target).SetVisible(true); // left open by the player
        // The shop must be shown after the street, as the last FormShow sets the HUD's Tag. For
        // {18, 2} the Tag goes to 2, then 18, and stays 18 after EXIT because room 2 was already
        // visible.
        Room(e.room).SetVisible(true);
        player.Click(Room(e.room), "EXIT");
        EXPECT_EQ(VisibleRooms(), std::vector<int>{e.target}) << "room " << e.room;
        EXPECT_EQ(HUD().Tag, e.room) << "the street's FormShow ran again";
    }
}

TEST_F(Rooms16To19, ExitsAreAbortButtonsOfOneSize) {
    for (const Exit& e : kExits) {
        const auto& exit = Room(e.room).Get<vcl::TBitBtn>("EXIT");
        EXPECT_EQ(exit.Caption(), "EXIT");
        EXPECT_EQ(exit.ButtonKind, vcl::TBitBtnKind::bkAbort);
        EXPECT_EQ(exit.Width(), 105);
        EXPECT_EQ(exit.Height(), 33);
        EXPECT_EQ(exit.Left(), e.room == 19 ? 0 : 288) << "room " << e.room;
        EXPECT_EQ(exit.Top(), e.room == 19 ? 400 : 408) << "room " << e.room;
    }
}

TEST_F(Rooms16To19, WrenchOnceShownIsReachedOnlyWhereTheFigureLeavesIt) {
    vcl::TForm& shop = Room(17);
    shop.Get<vcl::TImage>("Image1").Hide();
    shop.Get<vcl::TImage>("Thing").Show();
    // The last pixel of the overlap is (600, 384); one step right or one step down already reaches
    // the wrench.
    EXPECT_EQ(shop.ControlAt(580, 370)->Name(), "Image6"); // x 568-600, y 353-384 lie under Image6
    EXPECT_EQ(shop.ControlAt(600, 384)->Name(), "Image6");
    EXPECT_EQ(shop.ControlAt(601, 370)->Name(), "Thing");
    EXPECT_EQ(shop.ControlAt(580, 385)->Name(), "Thing");
    // The shopkeeper, moved, stays under the later wreck.
    shop.Get<vcl::TImage>("Man").SetLeft(296);
    shop.Get<vcl::TImage>("Man").SetTop(120);
    shop.Get<vcl::TImage>("Xaos").Show();
    // At y 200 the wreck does not reach x 370, so the shopkeeper answers there; at x 380 the wreck
    // does.
    EXPECT_EQ(shop.ControlAt(370, 200)->Name(), "Man");
    EXPECT_EQ(shop.ControlAt(380, 200)->Name(), "Xaos");
}

TEST_F(Rooms16To19, ShopsHaveTheirColours) {
    struct Case {
        int room;
        vcl::TColor background;
    };
    // At least one element must name Case, since the list's type is deduced from it and the plain
    // braces convert to it.
    for (const Case& c : {Case{16, 14633024}, {17, 8421440}, {18, 16512}, {19, 13236425}})
        EXPECT_EQ(Room(c.room).Color(), c.background) << "room " << c.room;
    EXPECT_EQ(Room(17).Get<vcl::TShape>("Shape1").BrushColor, vcl::TColor(2187778));
    EXPECT_EQ(Room(18).Get<vcl::TShape>("Shape1").BrushColor, vcl::clNavy);
    EXPECT_EQ(Room(19).Get<vcl::TShape>("Shape1").BrushColor, vcl::TColor(9737364));
}

TEST_F(Rooms16To19, SnackBarBoxesAreRaisedAndEveryShelfItemIsBound) {
    for (int n = 1; n <= 7; ++n) {
        const auto& box = Room(18).Get<vcl::TBevel>("Bevel", n);
        EXPECT_EQ(box.Shape(), vcl::TBevelShape::bsBox) << n;
        EXPECT_EQ(box.Style, vcl::TBevelStyle::bsRaised) << n;
    }
    // Every picture on the shelves can be taken; the shopkeeper, his eyes
    // and the box on the counter cannot.
    for (int n = 1; n <= 29; ++n) {
        // Image1 is the shopkeeper, Image12 his eyes and Image16 the box on the counter.
        const bool fixed = n == 1 || n == 12 || n == 16;
        EXPECT_EQ(bool(Room(18).Get<vcl::TImage>("Image", n).OnClick), !fixed) << "Image" << n;
    }
}

TEST_F(Rooms16To19, SnackBarFrameShowsMoreOrLessOfTheWall) {
    vcl::TForm& bar = Room(18);
    WalkTo(18);
    std::vector<vcl::TRect> before;
    for (const auto& c : bar.Controls())
        before.push_back(c->BoundsRect());

    bar.ClientResized(900, 600);
    vcl::TRaster wide = testing_host::Render(bar);
    // ASSERT, because the reads at x 800 and x 674 need a raster that really is 900 wide.
    ASSERT_EQ(wide.Width, 900);
    EXPECT_EQ(wide.At(800, 550), vcl::TColor(16512));
    EXPECT_EQ(wide.At(674, 300), vcl::TColor(16512)); // right of the counter
    EXPECT_EQ(bar.ControlAt(300, 420)->Name(), "EXIT");

    bar.ClientResized(300, 200);
    EXPECT_EQ(bar.ControlAt(100, 170)->Name(), "Image4");
    // The point lies outside a 300 by 200 frame both ways: x ends at 299 and y at 199.
    EXPECT_EQ(bar.ControlAt(300, 420), nullptr); // cut off by the frame

    // Compared by index after both resizes, so the controls must keep their order as well as their
    // places.
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(bar.Controls()[i]->BoundsRect(), before[i]) << bar.Controls()[i]->Name();
}

TEST_F(Rooms16To19, CodeLabelNeverShowsWhateverItHolds) {
    WalkTo(19);
    auto& code = Room(19).Get<vcl::TLabel>("CODE");
    EXPECT_EQ(code.Caption(), "CODE");
    code.SetCaption("8034517");
    EXPECT_FALSE(code.Visible());
    // Drawn after the caption changed, and the bounds below are read after it too, so the scan
    // covers the rectangle the label has with its new text.
    const vcl::TRaster room = testing_host::Render(Room(19));
    for (int y = code.Top(); y < code.Top() + code.Height(); ++y)
        for (int x = code.Left(); x < code.Left() + code.Width(); ++x)
            ASSERT_EQ(room.At(x, y), vcl::TColor(13236425)) << x << "," << y;
}

} // namespace
