// The desk: the whole game in one picture, played through its frames with
// the mouse at desk coordinates, as the web page and the one-window mode
// play it.
#include "shell/vcl/Desk.h"
#include "app/Placement.h"
#include "app/Town.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace {

using vcl::TFramePart;
using vcl::TPoint;

// Plays the game through vcl::TDesk with mouse and key events in desk coordinates, and checks
// where windows lie, how they stack, what a click reaches and what is painted. DeskHost stands
// between the two: the game tells it when a form is created, shown, hidden, moved or changed, and
// it passes that on to its desk. The DeskTest fixture starts a game on such a host, and its
// helpers turn frames and controls into desk points for Click and Drag. A frame is read as a
// snapshot, so tests ask for it again once a window has moved.
TPoint operator+(TPoint a, TPoint b) {
    return {a.X + b.X, a.Y + b.Y};
}

// The headless host with its windows on a desk instead of a screen.
class DeskHost : public testing_host::HeadlessHost {
  public:
    // The placement rule gets the desk's area for both rectangles that PlaceFrame takes. It
    // captures nothing, so a desk copied by a test keeps no reference to this host through it.
    explicit DeskHost(vcl::TSize size = vcl::kDesignScreen)
        : desk(size, [](const vcl::TForm& form, vcl::TSize outer, vcl::TRect area) {
              return app::PlaceFrame(form.Description(), outer, area, area);
          }) {}
    void FormCreated(vcl::TForm& form) override {
        HeadlessHost::FormCreated(form);
        desk.Created(form);
    }
    void FormShown(vcl::TForm& form, bool bringToFront) override {
        HeadlessHost::FormShown(form, bringToFront);
        desk.Shown(form, bringToFront);
    }
    void FormHidden(vcl::TForm& form) override { desk.Hidden(form); }
    // A message can open while the mouse button is down, as the charger in room 20 does. The
    // release then goes to the box, so the desk must drop the press before the message is shown,
    // or it would hold on to it.
    void ShowMessage(const std::string& text) override {
        desk.CancelPress(); // as the hosts with a desk do
        HeadlessHost::ShowMessage(text);
    }
    // Only marks the form as changed; the pixels follow with the next Paint or PaintPieces.
    void Invalidate(vcl::TForm& form) override { desk.Changed(form); }
    std::optional<TPoint> WindowPlace(const vcl::TForm& form) const override { return desk.Place(form); }
    void MoveWindow(vcl::TForm& form, TPoint place) override { desk.MoveTo(form, place); }

    vcl::TDesk desk;
};

class DeskTest : public ::testing::Test {
  protected:
    // Run leaves three windows on the desk: THINGS, room 1 and the HUD, which is active. The tests
    // count on this start.
    void SetUp() override {
        game = std::make_unique<game::Game>(host, app::Town());
        game->Run();
    }
    vcl::TDesk& Desk() { return host.desk; }
    // The pointer is not checked, so n must be a room the game has, from 1 to kRoomCount.
    vcl::TForm& Room(int n) const { return *game->Room(n); }
    vcl::TForm& HUD() const { return game->HUD(); }
    vcl::TForm& THINGS() const { return game->THINGS(); }
    // For a form that is not on the desk the test fails but runs on: the caller gets a frame of
    // zero client size at the origin instead of an empty optional.
    vcl::TWindowFrame Frame(const vcl::TForm& form) {
        auto frame = Desk().FrameOf(form);
        EXPECT_TRUE(frame) << form.Name() << " is not on the desk";
        return frame.value_or(vcl::TWindowFrame(form.Description(), {}, {}));
    }
    // The desk point of a control's middle.
    TPoint Over(const vcl::TForm& form, const std::string& control) {
        // Cut to the client area first, so the point falls on the part of the control that can be
        // hit. In a client 688 wide, a control from 600 to 800 is cut to 600 to 688 and aimed at
        // 644. The control must exist, as the pointer is used unchecked.
        const vcl::TRect r = form.FindComponent(control)->BoundsRect().Intersect(form.ClientArea());
        const vcl::TRect client = Frame(form).Client();
        return {client.Left + r.Left + r.Width() / 2, client.Top + r.Top + r.Height() / 2};
    }
    // Right and Bottom lie just outside the rectangle, so the middle is inside whenever it is not
    // empty, even at a width of 1.
    static TPoint Middle(const vcl::TRect& r) { return {r.Left + r.Width() / 2, r.Top + r.Height() / 2}; }
    void Click(TPoint p) {
        Desk().MouseMove({}, p.X, p.Y);
        Desk().MouseDown(vcl::TMouseButton::mbLeft, {}, p.X, p.Y);
        Desk().MouseUp(vcl::TMouseButton::mbLeft, {}, p.X, p.Y);
    }
    // A window held by its title bar ends up shifted by to minus from, unless the desk stops it at
    // an edge. The halfway move makes the desk follow more than one step.
    void Drag(TPoint from, TPoint to) {
        Desk().MouseDown(vcl::TMouseButton::mbLeft, {}, from.X, from.Y);
        Desk().MouseMove({}, (from.X + to.X) / 2, (from.Y + to.Y) / 2);
        Desk().MouseMove({}, to.X, to.Y);
        Desk().MouseUp(vcl::TMouseButton::mbLeft, {}, to.X, to.Y);
    }
    // Ascending, so results compare directly with a literal list. A minimised room counts as
    // visible.
    std::vector<int> VisibleRooms() const {
        std::vector<int> v;
        for (int n = 1; n <= game::kRoomCount; ++n)
            if (Room(n).Visible()) v.push_back(n);
        return v;
    }
    // The raster is kept between calls, so only the first call fills an empty picture and later
    // ones repaint what changed. The copy returned is not touched by later calls.
    vcl::TRaster Painted() {
        Desk().Paint(raster, host.Text());
        return raster;
    }

    // Declared before the game, which is built on it: members are destroyed in reverse order, so
    // the host outlives the game.
    DeskHost host;
    std::unique_ptr<game::Game> game;
    vcl::TRaster raster;
};

TEST_F(DeskTest, PlacesTheFramesAsOnTheScreenTheyWereLaidOutFor) {
    EXPECT_EQ(Desk().Place(HUD()), (TPoint{346, 626}));
    EXPECT_EQ(Desk().Place(THINGS()), (TPoint{887, 172}));
    // The room is centred by its whole frame, title bar and border included.
    const vcl::TRect room = Frame(Room(1)).Outer();
    // The design screen is 1024 by 768, and half of what the frame leaves free goes on either
    // side.
    EXPECT_EQ(room.Left, (1024 - room.Width()) / 2);
    EXPECT_EQ(room.Top, (768 - room.Height()) / 2);
    // Room 18 is described by its outer size too: the desk's frame is that size.
    EXPECT_EQ(vcl::TWindowFrame(Room(18).Description(), {}, {688, 453}).Outer().Width(), 696);
    EXPECT_EQ(vcl::TWindowFrame(Room(18).Description(), {}, {688, 453}).Outer().Height(), 480);
    // Every window of the three lies wholly on the desk.
    for (const vcl::TForm* form : {&HUD(), &THINGS(), &Room(1)})
        EXPECT_TRUE(Desk().Area().Covers(Frame(*form).Outer())) << form->Name();
}

TEST(DeskPlacementTest, OnALargerDeskKeepsItsPlaceRelativeToTheCentredRooms) {
    DeskHost host({1920, 1080});
    game::Game game(host, app::Town());
    game.Run();
    // The offsets are half the extra room: (1920 - 1024) / 2 = 448 and (1080 - 768) / 2 = 156.
    EXPECT_EQ(host.desk.Place(static_cast<vcl::TForm&>(game.HUD())), (TPoint{346 + 448, 626 + 156}));
    EXPECT_EQ(host.desk.Place(static_cast<vcl::TForm&>(game.THINGS())), (TPoint{887 + 448, 172 + 156}));
}

TEST_F(DeskTest, HudAndThingsStayAboveTheRooms) {
    // Room 1 dragged over the HUD, then clicked to the front of the rooms.
    const vcl::TWindowFrame room = Frame(Room(1));
    Drag(Middle(room.Title()), Middle(room.Title()) + TPoint{0, 200});
    Click(Middle(Frame(THINGS()).Title()));
    Click(Middle(Frame(Room(1)).Title()));
    // The stack runs from the bottom up, so the room just clicked is still first, with the HUD and
    // THINGS above it.
    const std::vector<vcl::TForm*> stack = Desk().Stack();
    ASSERT_EQ(stack.size(), 3u);
    EXPECT_EQ(stack.front(), &Room(1));
    // The HUD's button is where the room lies too: the HUD takes the click.
    const TPoint right = Over(HUD(), "ToRight");
    // Without this overlap the hit test below would prove nothing about the order of the windows.
    ASSERT_TRUE(Frame(Room(1)).Outer().Contains(right.X, right.Y));
    EXPECT_EQ(Desk().HitTest(right.X, right.Y).Form, &HUD());
    Click(right);
    EXPECT_EQ(VisibleRooms(), std::vector<int>{3});
}

TEST_F(DeskTest, HitTestingFindsEachPartOfAFrame) {
    const vcl::TWindowFrame frame = Frame(Room(1));
    const vcl::TRect outer = frame.Outer(), client = frame.Client();
    struct Case {
        const char* name;
        TPoint at;
        TFramePart part;
    };
    // The first pixel of an area is at Left and Top, the last at Right - 1 and Bottom - 1, so the
    // client cases probe both ends of the range.
    const Case cases[] = {
        {"the outer corner", {outer.Left, outer.Top}, TFramePart::Border},
        {"the bottom border", {outer.Left + 100, outer.Bottom - 1}, TFramePart::Border},
        {"the title bar", {outer.Left + 100, frame.Title().Top + 3}, TFramePart::Title},
        {"the close box", Middle(frame.CloseBox()), TFramePart::CloseBox},
        {"the minimise box", Middle(frame.MinimiseBox()), TFramePart::MinimiseBox},
        {"the client's first pixel", {client.Left, client.Top}, TFramePart::Client},
        {"the client's last pixel", {client.Right - 1, client.Bottom - 1}, TFramePart::Client},
    };
    for (const Case& c : cases) {
        const vcl::TDesk::THit hit = Desk().HitTest(c.at.X, c.at.Y);
        EXPECT_EQ(hit.Form, &Room(1)) << c.name;
        EXPECT_EQ(hit.Part, c.part) << c.name;
    }
    // Local counts from the client's own corner: the last pixel of a client of 688 by 453 is (687,
    // 452).
    EXPECT_EQ(Desk().HitTest(client.Right - 1, client.Bottom - 1).Local, (TPoint{687, 452}));
    EXPECT_EQ(Desk().HitTest(2, 2).Form, nullptr) << "the bare desk";
    // A press on the frame reaches no control, though the same point inside
    // the client area would.
    Desk().MouseDown(vcl::TMouseButton::mbLeft, {}, outer.Left + 1, outer.Top + 1);
    Desk().MouseUp(vcl::TMouseButton::mbLeft, {}, outer.Left + 1, outer.Top + 1);
    EXPECT_EQ(VisibleRooms(), std::vector<int>{1});
}

TEST_F(DeskTest, TheBoxesAreThoseEachWindowAsksFor) {
    struct Case {
        const vcl::TForm* form;
        bool close, minimise;
    };
    const Case cases[] = {
        {&HUD(), true, false}, {&THINGS(), false, false}, {&Room(1), true, true}, {&Room(16), true, false}};
    for (const Case& c : cases) {
        // Built from the description rather than asked of the desk, because room 16 is not shown
        // at the start. The origin does not matter, as only the presence of the boxes is checked;
        // a box the window lacks is an empty rectangle.
        const vcl::TWindowFrame frame(c.form->Description(), {},
                                      {c.form->ClientWidth(), c.form->ClientHeight()});
        EXPECT_EQ(!frame.CloseBox().Empty(), c.close) << c.form->Name();
        EXPECT_EQ(!frame.MinimiseBox().Empty(), c.minimise) << c.form->Name();
    }
}

TEST_F(DeskTest, DraggingTheTitleBarMovesTheWindowAndWhatItTakes) {
    const TPoint before = *Desk().Place(Room(1));
    // Taken before the drag, so the later click at the shifted point succeeds only if the controls
    // moved along with the frame.
    const TPoint into = Over(Room(1), "INTO");
    Drag(Middle(Frame(Room(1)).Title()), Middle(Frame(Room(1)).Title()) + TPoint{-50, 30});
    EXPECT_EQ(Desk().Place(Room(1)), (before + TPoint{-50, 30}));
    EXPECT_EQ(VisibleRooms(), std::vector<int>{1}) << "a drag is no click";
    Click(into + TPoint{-50, 30});
    EXPECT_EQ(VisibleRooms(), std::vector<int>{16});
}

TEST_F(DeskTest, ADraggedWindowKeepsItsTitleBarOnTheDesk) {
    const TPoint grab = Middle(Frame(Room(1)).Title());
    // Far beyond the corner on both axes: the top must stop at 0, and some of the title bar must
    // stay right of the left edge.
    Drag(grab, {-2000, -2000});
    const vcl::TWindowFrame frame = Frame(Room(1));
    EXPECT_EQ(frame.Outer().Top, 0);
    EXPECT_GT(frame.Title().Right, 0);
    // Held near the right end, since the middle of the title bar may now be off the desk to the
    // left.
    Drag({frame.Title().Right - 60, frame.Title().Top + 5}, {5000, 5000});
    EXPECT_LT(Frame(Room(1)).Outer().Left, 1024);
    // The client begins below the title bar, so a client top of at most 768 keeps the whole height
    // of the bar on the desk.
    EXPECT_LE(Frame(Room(1)).Client().Top, 768);
}

TEST_F(DeskTest, AWindowComesBackWhereItWasLeft) {
    Drag(Middle(Frame(Room(1)).Title()), {200, 20});
    const TPoint moved = *Desk().Place(Room(1));
    Click(Over(HUD(), "ToRight"));
    ASSERT_EQ(VisibleRooms(), std::vector<int>{3});
    // A hidden window has no frame, yet the desk must remember its place for the return below.
    EXPECT_FALSE(Desk().FrameOf(Room(1)));
    Click(Over(HUD(), "ToLeft"));
    ASSERT_EQ(VisibleRooms(), std::vector<int>{1});
    EXPECT_EQ(Desk().Place(Room(1)), moved);
}

TEST_F(DeskTest, TheCloseBoxHidesARoomAndTheHudsEndsTheGame) {
    Click(Middle(Frame(Room(1)).CloseBox()));
    EXPECT_TRUE(VisibleRooms().empty());
    EXPECT_FALSE(host.endRequested);
    // Pressed on the box and let go elsewhere: nothing.
    const vcl::TRect close = Frame(HUD()).CloseBox();
    // Ends 40 pixels left of the box, so press and release do not share the box and the game must
    // go on.
    Drag(Middle(close), {close.Left - 40, close.Top});
    EXPECT_FALSE(host.endRequested);
    Click(Middle(close));
    EXPECT_TRUE(host.endRequested);
}

TEST_F(DeskTest, AMinimisedRoomWaitsAlongTheBottomAndComesBackWhereItWas) {
    const TPoint place = *Desk().Place(Room(1));
    Click(Middle(Frame(Room(1)).MinimiseBox()));
    EXPECT_TRUE(Desk().Minimised(Room(1)));
    EXPECT_TRUE(Room(1).Visible()) << "minimised is not hidden";
    const vcl::TRect icon = Desk().IconOf(Room(1));
    // The icon stops 2 pixels above the desk's bottom edge.
    EXPECT_EQ(icon.Bottom, 768 - 2);
    EXPECT_EQ(Desk().HitTest(icon.Left + 5, icon.Top + 5).Form, &Room(1));
    Click({icon.Left + 5, icon.Top + 5});
    EXPECT_FALSE(Desk().Minimised(Room(1)));
    EXPECT_EQ(Desk().Place(Room(1)), place);
    EXPECT_EQ(Desk().Active(), &Room(1));
    // Minimised again, then walked back into: the room shows itself.
    Click(Middle(Frame(Room(1)).MinimiseBox()));
    // The room is still Visible while minimised, so Show has to reach the desk even though
    // visibility does not change.
    Room(1).Show();
    EXPECT_FALSE(Desk().Minimised(Room(1)));
}

TEST_F(DeskTest, APressHeldAcrossTheFrameStaysWithItsWindow) {
    // Pressed on >>, moved off the HUD, let go on the desk: no click.
    const TPoint right = Over(HUD(), "ToRight");
    Desk().MouseDown(vcl::TMouseButton::mbLeft, {}, right.X, right.Y);
    // The pointer is now over the bare desk, but the HUD keeps the capture until the release,
    // which must reach it to end the capture.
    Desk().MouseMove({}, 5, 5);
    EXPECT_EQ(HUD().Captured(), HUD().FindComponent("ToRight"));
    Desk().MouseUp(vcl::TMouseButton::mbLeft, {}, 5, 5);
    EXPECT_EQ(HUD().Captured(), nullptr);
    EXPECT_EQ(VisibleRooms(), std::vector<int>{1});
    EXPECT_FALSE(Desk().Pressed());
}

TEST_F(DeskTest, APressThatOpensABoxLeavesTheNextPressFree) {
    // In the guarded zone a press on the charger opens a message at once.
    Click(Over(Room(1), "Front")); // 1 to 2
    Click(Over(HUD(), "Back"));    // 2 to 6
    ASSERT_TRUE(Room(6).Visible());
    Click(Over(Room(6), "INTO"));
    ASSERT_TRUE(Room(20).Visible());
    const TPoint charger = Over(Room(20), "Image1");
    // No release is sent after this press, because the message opens inside MouseDown and the desk
    // would not see one.
    Desk().MouseDown(vcl::TMouseButton::mbLeft, {}, charger.X, charger.Y);
    ASSERT_EQ(host.messages.size(), 1u);
    // The release went to the box; the next press is THINGS' own.
    EXPECT_FALSE(Desk().Pressed());
    // A press still held for room 20 would take this click away from THINGS.
    Click(Over(THINGS(), "Thing1"));
    EXPECT_EQ(THINGS().Tag, 1) << "the firecracker is selected";
}

TEST_F(DeskTest, TheKeyboardWorksTheActiveWindow) {
    EXPECT_EQ(Desk().Active(), &HUD());
    // Tab from << to >>, Space presses it.
    Desk().KeyDown(vcl::TKey::Tab, {});
    Desk().KeyDown(vcl::TKey::Space, {});
    EXPECT_EQ(VisibleRooms(), std::vector<int>{3});
    EXPECT_EQ(Desk().Active(), &Room(3)) << "a window that appears comes up active";
    Click(Middle(Frame(HUD()).Title()));
    EXPECT_EQ(Desk().Active(), &HUD());
}

TEST_F(DeskTest, ThePictureShowsEachWindowAsItDrawsItself) {
    const vcl::TRaster desk = Painted();
    EXPECT_EQ(desk.At(1, 1), vcl::kDeskColor);
    for (const vcl::TForm* form : {&HUD(), &THINGS(), &Room(1)}) {
        // The form drawn alone is the reference. Its first pixel, its last and one inside are
        // looked up on the desk at the client's origin, which shows both a wrong offset and a
        // wrong size. The windows do not overlap at those points in the starting layout.
        const vcl::TRaster own = testing_host::Render(*form);
        const vcl::TRect client = Frame(*form).Client();
        for (const TPoint p :
             {TPoint{0, 0}, TPoint{own.Width / 2, own.Height / 3}, TPoint{own.Width - 1, own.Height - 1}})
            EXPECT_EQ(desk.At(client.Left + p.X, client.Top + p.Y), own.At(p.X, p.Y)) << form->Name();
    }
    // The active window's title bar is lit, the others' grey.
    const vcl::TRect hudTitle = Frame(HUD()).Title(), roomTitle = Frame(Room(1)).Title();
    EXPECT_EQ(desk.At(hudTitle.Left, hudTitle.Top), vcl::RGBColor(0, 0, 128));
    EXPECT_EQ(desk.At(roomTitle.Left, roomTitle.Top), vcl::RGBColor(128, 128, 128));
}

TEST_F(DeskTest, RepaintingOnlyWhatChangedGivesTheWholePicture) {
    Painted();
    // The steps build on one another, so their order matters: INTO leads from room 1 to 16 and
    // EXIT back, and the icon clicked later exists only because of the minimise step. Each lambda
    // looks up its points when it runs, not when the list is made.
    const std::vector<std::function<void()>> steps = {
        [&] {
            Drag(Middle(Frame(Room(1)).Title()), {300, 500});
        },
        [&] { Click(Over(Room(1), "INTO")); },
        [&] { Click(Middle(Frame(Room(16)).Title())); },
        [&] { Click(Over(Room(16), "EXIT")); },
        [&] { Click(Middle(Frame(Room(1)).MinimiseBox())); },
        [&] { Desk().MouseMove({}, Over(THINGS(), "Thing1").X, Over(THINGS(), "Thing1").Y); },
        [&] { Click(Middle(Desk().IconOf(Room(1)))); },
        [&] { Click(Over(HUD(), "ToRight")); },
        [&] {
            Drag(Middle(Frame(THINGS()).Title()), {100, 100});
        },
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i]();
        const vcl::TRaster partial = Painted();
        vcl::TRaster whole;
        // Painting through a copy leaves the real desk and its kept raster as they were for the
        // next step.
        vcl::TDesk fresh = Desk(); // painted into an empty picture: all of it
        fresh.Paint(whole, host.Text());
        ASSERT_TRUE(partial.Pixels == whole.Pixels) << "after step " << i;
    }
}

TEST_F(DeskTest, AHostThatPutsPiecesTakesARepaintedRoomStraightFromItsPicture) {
    vcl::TRaster desk;
    // The first call paints everything, so that the next reports only the room invalidated in
    // between.
    Desk().PaintPieces(desk, host.Text());
    Room(1).Invalidate();
    const std::vector<vcl::TDesk::TPiece> pieces = Desk().PaintPieces(desk, host.Text());
    ASSERT_EQ(pieces.size(), 1u);
    // An uncovered room needs no composing: the piece covers just its client area and points at
    // the room's own picture.
    EXPECT_EQ(pieces[0].Area, Frame(Room(1)).Client());
    ASSERT_NE(pieces[0].Source, nullptr);
    EXPECT_TRUE(pieces[0].Source->Pixels == testing_host::Render(Room(1)).Pixels);
    // Where another window lies over the room, the piece is composed.
    Drag(Middle(Frame(THINGS()).Title()), Middle(Frame(Room(1)).Client()));
    // Uses up the changes made by the drag, leaving only the room's own repaint for the loop. A
    // null Source means the pixels are to be read from the desk raster.
    Desk().PaintPieces(desk, host.Text());
    Room(1).Invalidate();
    for (const vcl::TDesk::TPiece& piece : Desk().PaintPieces(desk, host.Text()))
        EXPECT_EQ(piece.Source, nullptr);
}

// Painted anew, the desk's colour comes first, as one piece the host fills
// in itself, then only what lies on it: the same picture as Paint's.
TEST_F(DeskTest, ADeskPaintedAnewGivesItsColourThenWhatLiesOnIt) {
    Click(Middle(Frame(Room(1)).MinimiseBox())); // an icon as well
    vcl::TRaster shown, pieces;
    vcl::TDesk fresh = Desk();
    fresh.Paint(shown, host.Text());
    const std::vector<vcl::TDesk::TPiece> painted = Desk().PaintPieces(pieces, host.Text());
    ASSERT_GE(painted.size(), 2u);
    EXPECT_TRUE(painted[0].DeskColour);
    EXPECT_EQ(painted[0].Area, pieces.Area());
    // Starts black, so a spot that no piece covers shows up as a difference from the painted desk.
    vcl::TRaster onScreen(pieces.Width, pieces.Height, vcl::clBlack);
    onScreen.Fill(painted[0].Area, vcl::kDeskColor);
    std::size_t pixels = 0;
    for (std::size_t i = 1; i < painted.size(); ++i) {
        const vcl::TDesk::TPiece& piece = painted[i];
        EXPECT_FALSE(piece.DeskColour);
        // A piece with a Source is read from that picture, placed at Origin; one without is read
        // from the desk raster, whose origin is (0, 0). With Origin (100, 50), desk point (103,
        // 52) is pixel (3, 2) of the Source.
        const vcl::TRaster& from = piece.Source ? *piece.Source : pieces;
        const vcl::TPoint at = piece.Source ? piece.Origin : vcl::TPoint{};
        for (int y = piece.Area.Top; y < piece.Area.Bottom; ++y)
            for (int x = piece.Area.Left; x < piece.Area.Right; ++x)
                onScreen.Row(y)[x] = from.Row(y - at.Y)[x - at.X];
        pixels += std::size_t(piece.Area.Width()) * std::size_t(piece.Area.Height());
    }
    EXPECT_TRUE(onScreen.Pixels == shown.Pixels);
    // The pieces after the first must together cover less than half the desk, or too much bare
    // desk is being sent as pixels.
    EXPECT_LT(pixels, pieces.Pixels.size() / 2) << "the desk's colour is put as pixels too";
}

TEST_F(DeskTest, AResizedDeskKeepsTheLayoutAroundItsCentre) {
    const TPoint hud = *Desk().Place(HUD());
    Desk().Resize({1920, 1080});
    // Half of the growth, as at a first placement on a desk of this size; going back must undo it
    // exactly, without drift.
    EXPECT_EQ(Desk().Place(HUD()), (hud + TPoint{448, 156}));
    Desk().Resize(vcl::kDesignScreen);
    EXPECT_EQ(Desk().Place(HUD()), hud);
}

TEST_F(DeskTest, AResizedDeskKeepsEveryWindowWithinReach) {
    // Shifting around the centre alone would take the HUD from (346, 626) to (154, 482), below a
    // desk 480 high, so windows must also be pulled back in.
    Desk().Resize({640, 480});
    for (const vcl::TForm* form : Desk().Stack()) {
        const vcl::TRect title = Frame(*form).Title();
        EXPECT_GE(title.Top, 0) << form->Name();
        EXPECT_LT(title.Left, 640) << form->Name();
        EXPECT_LT(title.Bottom, 480) << form->Name();
    }
}

TEST(DeskFitTest, ScalesByAWholeFactorWhereTheLayoutFitsAndFitsItOtherwise) {
    struct Case {
        vcl::TSize viewport;
        vcl::TSize desk;
        double scale;
        bool whole;
    };
    // The scale is the largest whole factor at which 1024 by 768 still fits, and the desk is the
    // viewport divided by it: 3000 by 1600 allows 2.08 by height, so 2, giving 1500 by 800. Below
    // a factor of 1 the tighter side decides: 800 / 1024 = 0.78125, and 768 / 0.78125 = 983.04
    // becomes 984, rounded up.
    const Case cases[] = {
        {{1024, 768}, {1024, 768}, 1, true},
        {{2048, 1536}, {1024, 768}, 2, true},
        {{1920, 1080}, {1920, 1080}, 1, true},
        {{2560, 1600}, {1280, 800}, 2, true},
        {{3000, 1600}, {1500, 800}, 2, true},
        {{512, 384}, {1024, 768}, 0.5, false},
        {{800, 768}, {1024, 984}, 800.0 / 1024, false},
    };
    for (const Case& c : cases) {
        const vcl::TDeskFit fit = vcl::FitDesk(c.viewport);
        EXPECT_EQ(fit.Desk, c.desk) << c.viewport.Width << "x" << c.viewport.Height;
        EXPECT_DOUBLE_EQ(fit.Scale, c.scale) << c.viewport.Width << "x" << c.viewport.Height;
        EXPECT_EQ(fit.Whole, c.whole) << c.viewport.Width << "x" << c.viewport.Height;
    }
}

} // namespace
