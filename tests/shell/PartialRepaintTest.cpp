// A repaint after a change draws only what changed, and the window then
// shows exactly the pixels a whole repaint gives.
#include "shell/vcl/Compositor.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

using testing_host::GameTest;
using vcl::TRect;

// The frames a host keeps, one per window, brought up to date by partial
// repaints only.
class PartialRepaint : public GameTest {
  protected:
    // Brings the kept frame of each visible window up to date; a window seen for the first time
    // starts from an empty raster. Tests call it before a change so that Dirty() afterwards holds
    // that change alone. Hidden windows are skipped and keep their old frame until they show
    // again.
    void RepaintShown() {
        for (vcl::TForm* form : game->Windows())
            if (form->Visible()) vcl::RepaintForm(*form, frames_[form]);
    }
    // Every shown window's frame against a whole repaint of it.
    void ExpectFramesAsWhole(const std::string& after) {
        RepaintShown();
        for (vcl::TForm* form : game->Windows()) {
            if (!form->Visible()) continue;
            // Painted into a new raster, apart from the kept frames, so a partial repaint that
            // missed something cannot hide in the comparison.
            const vcl::TRaster whole = testing_host::Render(*form);
            EXPECT_TRUE(frames_[form].Pixels == whole.Pixels) << form->Name() << " after " << after;
        }
    }
    // Overlapping rectangles are counted twice, so the sum is never less than the area really
    // covered and the upper limits in the tests stay strict.
    static long Area(const std::vector<TRect>& rects) {
        long a = 0;
        for (const TRect& r : rects)
            a += long(r.Width()) * r.Height();
        return a;
    }
    static long Area(const vcl::TForm& form) { return long(form.ClientWidth()) * form.ClientHeight(); }

  private:
    // Kept from step to step: pixels that one partial repaint leaves stale stay in the frame and
    // can still be caught by a later comparison.
    std::map<const vcl::TForm*, vcl::TRaster> frames_;
};

TEST_F(PartialRepaint, GivesTheWholeRepaintsPixelsAlongAGame) {
    struct Step {
        const char* What;
        std::function<void()> Do;
    };
    // The steps form one walk and must stay in this order. Each starts from the rooms and items
    // the one before left, and Player fails the test on input to a window that is not visible.
    const Step steps[] = {
        {"pointing at a slot", [&] { player.MoveOver(THINGS(), "Thing1"); }},
        {"selecting it", [&] { Select(1); }},
        {"dropping the selection", [&] { player.Click(THINGS(), "NONE"); }},
        {"walking into the snack bar",
         [&] { player.Click(Room(1), "Front"), player.Click(Room(2), "INTO2"); }},
        {"picking up the beer", [&] { player.Click(Room(18), "Image2"); }},
        {"pointing at the beer", [&] { player.MoveOver(THINGS(), "Thing2"); }},
        {"pointing at an empty slot", [&] { player.MoveOver(THINGS(), "Thing5"); }},
        {"walking out by the HUD", [&] { player.Click(HUD(), "ToLeft"); }},
        {"using the beer", [&] { player.DoubleClick(THINGS(), "Thing2"); }},
    };
    RepaintShown();
    for (const Step& step : steps) {
        step.Do();
        ExpectFramesAsWhole(step.What);
    }
}

TEST_F(PartialRepaint, AChangedStatusOrPickupRedrawsLittleOfTheWindow) {
    RepaintShown();
    player.MoveOver(THINGS(), "Thing1"); // the item's name in the status bar
    EXPECT_GT(Area(THINGS().Dirty()), 0);
    // Multiplying instead of dividing avoids rounding. THINGS is 129 by 390, or 50310 pixels, so
    // the redrawn part must stay below about 6289.
    EXPECT_LT(Area(THINGS().Dirty()) * 8, Area(THINGS()));
    Enter(8); // among the hulls, binoculars lie in the grass
    // Clears what entering the room left to draw, so the areas below come from the click alone.
    RepaintShown();
    player.Click(Room(8), "Image12"); // they leave the grass for a slot
    EXPECT_GT(Area(Room(8).Dirty()), 0);
    EXPECT_LT(Area(Room(8).Dirty()) * 20, Area(Room(8)));
    EXPECT_LT(Area(THINGS().Dirty()) * 4, Area(THINGS()));
    ExpectFramesAsWhole("picking up the binoculars");
}

TEST_F(PartialRepaint, AMovedControlRedrawsWhereItWasAndWhereItIs) {
    RepaintShown();
    auto& image = Room(1).Get<vcl::TImage>("Image3");
    // A copy taken before the move; the old place must be redrawn too, or the picture would stay
    // visible there.
    const TRect was = image.BoundsRect();
    image.SetLeft(was.Left + 100);
    const TRect is = image.BoundsRect();
    const auto& dirty = Room(1).Dirty();
    auto covered = [&](int x, int y) {
        for (const TRect& r : dirty)
            if (r.Contains(x, y)) return true;
        return false;
    };
    EXPECT_TRUE(covered(was.Left, was.Top));
    // Right and Bottom lie one past the last pixel, hence the minus one.
    EXPECT_TRUE(covered(is.Right - 1, is.Bottom - 1));
    // The far corner has to stay out of it, otherwise simply redrawing the whole window would
    // pass.
    EXPECT_FALSE(covered(0, 0));
    ExpectFramesAsWhole("moving a picture");
}

TEST_F(PartialRepaint, ManySmallChangesBecomeOneAreaWithinTheWindow) {
    RepaintShown();
    vcl::TForm& room = Room(1);
    // Twenty separate squares, the last at 570,380. The oversized rectangle that follows swallows
    // them all and must be cut to the client area, leaving one entry.
    for (int i = 0; i < 20; ++i)
        room.InvalidateRect(vcl::Bounds(i * 30, i * 20, 10, 10));
    room.InvalidateRect(vcl::Bounds(-50, -50, 5000, 5000));
    ASSERT_EQ(room.Dirty().size(), 1u);
    EXPECT_EQ(room.Dirty().front(), (TRect{0, 0, room.ClientWidth(), room.ClientHeight()}));
    // Called to empty the list, so the last check sees nothing but the rectangle outside the
    // window.
    room.TakeDirty();
    room.InvalidateRect(vcl::Bounds(2000, 2000, 10, 10)); // wholly outside
    EXPECT_TRUE(room.Dirty().empty());
}

} // namespace
