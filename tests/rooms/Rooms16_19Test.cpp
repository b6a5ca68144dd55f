// Rooms 16 to 19, the four shops: their scenes, what takes the mouse where,
// and the way out of each.
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class Rooms16To19 : public testing_host::GameTest {
  protected:
    // Walks from room 1 into shop n as the player would.
    void WalkTo(int n) {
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
        if (e.target != 1) player.Click(HUD(), "ToRight"); // rooms 2 and 5 lead back to room 1
        ASSERT_EQ(VisibleRooms(), std::vector<int>{1});
    }
}

TEST_F(Rooms16To19, ExitToAStreetLeftOpenKeepsTheHudOnTheShop) {
    for (const Exit& e : kExits) {
        for (int open : VisibleRooms())
            Room(open).Hide();
        Room(e.target).SetVisible(true); // left open by the player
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

TEST_F(Rooms16To19, TheTopmostControlTakesThePress) {
    struct Case {
        int room, x, y;
        std::string control; // empty: none
    };
    const Case cases[] = {
        {16, 176, 256, "Image5"},  // the coder shows only along its left 16 columns
        {16, 191, 312, "Image5"},  //
        {16, 192, 280, "Image4"},  // the mound covers the rest of it
        {16, 224, 312, "Image4"},  //
        {16, 30, 270, "Image8"},   // the top battery
        {16, 26, 290, "Image9"},   // the middle one covers its lower left part
        {16, 27, 290, "Image8"},   //
        {16, 0, 320, "Image10"},   //
        {16, 50, 400, "Image7"},   // the cabinet
        {16, 593, 304, "Image6"},  // the binoculars, but for the column under the later man
        {16, 592, 304, "Image11"}, //
        {16, 300, 420, "EXIT"},    //
        {16, 40, 40, ""},          // bare wall
        {17, 600, 300, "Image1"},  // only the front figure is clickable
        {17, 440, 90, "Image2"},   //
        {17, 100, 250, "Shape1"},  // the counter over the shopkeeper
        {17, 100, 100, "Man"},     //
        {17, 610, 400, "Image1"},  // the wrench is still hidden
        {17, 300, 420, "EXIT"},    //
        {18, 60, 170, "Image5"},   // the later can takes the press
        {18, 85, 170, "Image3"},   //
        {18, 100, 170, "Image4"},  //
        {18, 230, 60, "Image13"},  // over Image11
        {18, 650, 130, "Image28"}, // over Image25
        {18, 605, 130, "Image26"}, // the last tin over both rows
        {18, 320, 110, "Image12"}, // the eyes over the shopkeeper
        {18, 300, 200, "Image1"},  //
        {18, 300, 300, "Shape1"},  // the counter over him
        {18, 550, 280, "Image16"}, // the box on the counter
        {18, 300, 420, "EXIT"},    // the button over the counter
        {18, 30, 20, "Bevel1"},    // an empty corner of a display box
        {19, 140, 100, "Image1"},  // the window
        {19, 460, 200, "Image6"},  // the salesman over the board
        {19, 460, 300, "Image9"},  // the counter over him
        {19, 280, 390, "Image9"},  // and over the floor line
        {19, 640, 200, "Thing"},   // the vest over the board's edge
        {19, 500, 30, "Shape1"},   //
        {19, 70, 38, ""},          // the code label never takes the mouse
        {19, 10, 410, "EXIT"},     //
    };
    for (const Case& c : cases) {
        const vcl::TControl* found = Room(c.room).ControlAt(c.x, c.y);
        EXPECT_EQ(found ? found->Name() : "", c.control) << "Room" << c.room << " at " << c.x << "," << c.y;
    }
}

TEST_F(Rooms16To19, WrenchOnceShownIsReachedOnlyWhereTheFigureLeavesIt) {
    vcl::TForm& shop = Room(17);
    shop.Get<vcl::TImage>("Image1").Hide();
    shop.Get<vcl::TImage>("Thing").Show();
    EXPECT_EQ(shop.ControlAt(580, 370)->Name(), "Image6"); // x 568-600, y 353-384 lie under Image6
    EXPECT_EQ(shop.ControlAt(600, 384)->Name(), "Image6");
    EXPECT_EQ(shop.ControlAt(601, 370)->Name(), "Thing");
    EXPECT_EQ(shop.ControlAt(580, 385)->Name(), "Thing");
    // The shopkeeper, moved, stays under the later wreck.
    shop.Get<vcl::TImage>("Man").SetLeft(296);
    shop.Get<vcl::TImage>("Man").SetTop(120);
    shop.Get<vcl::TImage>("Xaos").Show();
    EXPECT_EQ(shop.ControlAt(370, 200)->Name(), "Man");
    EXPECT_EQ(shop.ControlAt(380, 200)->Name(), "Xaos");
}

TEST_F(Rooms16To19, PickupsShowTheHand) {
    const testing_host::CursorCase cases[] = {
        {16, 180, 280, vcl::TCursor::crHandPoint}, // coder
        {16, 200, 280, vcl::TCursor::crArrow},     // the mound over it
        {16, 600, 320, vcl::TCursor::crHandPoint}, // binoculars
        {16, 30, 270, vcl::TCursor::crHandPoint},  // top battery
        {16, 10, 295, vcl::TCursor::crArrow},      // the one below it
        {17, 600, 300, vcl::TCursor::crHandPoint}, // front figure
        {17, 470, 200, vcl::TCursor::crArrow},     //
        {18, 60, 170, vcl::TCursor::crHandPoint},  // beer
        {18, 230, 60, vcl::TCursor::crHandPoint},  // food
        {18, 320, 110, vcl::TCursor::crArrow},     // the eyes
        {19, 200, 150, vcl::TCursor::crHandPoint}, // window
        {19, 600, 180, vcl::TCursor::crHandPoint}, // vest
        {19, 400, 300, vcl::TCursor::crArrow},     // counter
    };
    ExpectCursors(cases);
}

TEST_F(Rooms16To19, ScenesHoldTheirPicturesAsDescribed) {
    struct Case {
        int room;
        std::string name;
        int left, top, width, height;
        std::string picture;
        bool visible, stretch;
    };
    const Case cases[] = {
        {16, "Image1", 80, 80, 192, 216, "P44", true, true},
        {16, "Image5", 176, 256, 49, 57, "P45", true, false},
        {16, "Image6", 592, 304, 33, 33, "P25", true, true},
        {16, "Image7", -8, 244, 88, 210, "P46", true, false},
        {16, "Image10", -28, 304, 43, 36, "P33", true, false},
        {16, "Image11", 504, 144, 89, 279, "P47", true, false},
        {17, "Image5", 408, 72, 57, 233, "P48", true, true},
        {17, "Man", 64, 48, 89, 279, "P49", true, false},
        {17, "Thing", 568, 353, 56, 59, "P51", false, false},
        {17, "Image1", 544, 136, 97, 273, "P50", true, true},
        {17, "Xaos", 376, 96, 233, 273, "P52", false, true},
        {18, "Image1", 288, 80, 89, 279, "P47", true, false},
        {18, "Image12", 304, 96, 56, 40, "P56", true, false},
        {18, "Image14", 175, 154, 68, 57, "P57", true, false},
        {18, "Image16", 522, 190, 73, 113, "P58", true, true},
        {18, "Image26", 576, 120, 61, 53, "P54", true, false},
        {19, "Image6", 424, 168, 65, 279, "P47", true, true},
        {19, "Image9", 257, 238, 363, 262, "P60", true, false},
        {19, "Image13", 512, 136, 55, 44, "P63", true, false},
        {19, "Thing", 576, 128, 69, 98, "P64", true, false},
    };
    for (const Case& c : cases) {
        const auto& image = Room(c.room).Get<vcl::TImage>(c.name);
        const std::string where = "Room" + std::to_string(c.room) + " " + c.name;
        EXPECT_EQ(image.BoundsRect(), vcl::Bounds(c.left, c.top, c.width, c.height)) << where;
        EXPECT_EQ(image.Picture().Name(), c.picture) << where;
        EXPECT_EQ(image.Visible(), c.visible) << where;
        EXPECT_EQ(image.Stretch, c.stretch) << where;
        EXPECT_TRUE(image.Transparent) << where;
    }
}

TEST_F(Rooms16To19, ShopsHaveTheirColours) {
    struct Case {
        int room;
        vcl::TColor background;
    };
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
    ASSERT_EQ(wide.Width, 900);
    EXPECT_EQ(wide.At(800, 550), vcl::TColor(16512));
    EXPECT_EQ(wide.At(674, 300), vcl::TColor(16512)); // right of the counter
    EXPECT_EQ(bar.ControlAt(300, 420)->Name(), "EXIT");

    bar.ClientResized(300, 200);
    EXPECT_EQ(bar.ControlAt(100, 170)->Name(), "Image4");
    EXPECT_EQ(bar.ControlAt(300, 420), nullptr); // cut off by the frame

    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(bar.Controls()[i]->BoundsRect(), before[i]) << bar.Controls()[i]->Name();
}

TEST_F(Rooms16To19, CodeLabelNeverShowsWhateverItHolds) {
    WalkTo(19);
    auto& code = Room(19).Get<vcl::TLabel>("CODE");
    EXPECT_EQ(code.Caption(), "CODE");
    code.SetCaption("8034517");
    EXPECT_FALSE(code.Visible());
    const vcl::TRaster room = testing_host::Render(Room(19));
    for (int y = code.Top(); y < code.Top() + code.Height(); ++y)
        for (int x = code.Left(); x < code.Left() + code.Width(); ++x)
            ASSERT_EQ(room.At(x, y), vcl::TColor(13236425)) << x << "," << y;
}

} // namespace
