// Drawing rules on small windows, checked pixel by pixel.
#include "shell/vcl/Compositor.h"
#include "support/TestForm.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace vcl;
using namespace vcl::scene;
using testing_host::MakePicture;
using testing_host::Render;
using testing_host::SceneFixture;

// The four colours differ from one another and from black and white, so each letter in Row stands
// for one colour only.
constexpr TColor kRed = RGBColor(255, 0, 0);
constexpr TColor kBlue = RGBColor(0, 0, 255);
constexpr TColor kLime = RGBColor(0, 255, 0);
constexpr TColor kBack = RGBColor(116, 237, 125);

// One row of a raster as letters: R red, B blue, L lime, K black, W white,
// . background, ? anything else.
std::string Row(const TRaster& r, int y, int from = 0, int to = -1) {
    // The end is exclusive, and a negative one means the full width.
    if (to < 0) to = r.Width;
    std::string s;
    for (int x = from; x < to; ++x) {
        const TColor c = r.At(x, y);
        s += c == kRed      ? 'R'
             : c == kBlue   ? 'B'
             : c == kLime   ? 'L'
             : c == clBlack ? 'K'
             : c == clWhite ? 'W'
             : c == kBack   ? '.'
                            : '?';
    }
    return s;
}

// A red rectangle without an outline, to lie beneath pictures.
TControlSpec Solid(std::string name, int left, int top, int width, int height) {
    // Without psClear the shape would get a black outline, and the edge pixels would read K
    // instead of R.
    TControlSpec s = Shape(std::move(name), left, top, width, height, kRed);
    s.PenStyle = TPenStyle::psClear;
    return s;
}

class CompositorTest : public ::testing::Test, public SceneFixture {
  protected:
    // Each character is one pixel's colour index. QUAD reads red, blue over white, lime, and its
    // white corner makes white see-through. In the 1-bit pictures 0 is black and 1 is white; both
    // have white at the bottom left, so only their black pixels are drawn.
    void SetUp() override {
        // 4-bit: 9 red, c blue, a lime, f white; the bottom-left pixel
        // gives the see-through colour.
        pictures["QUAD"] = MakePicture("QUAD", 4, {"9c", "fa"});
        pictures["WIDE"] = MakePicture("WIDE", 4, {"9999c", "cccc9", "faaaa"});
        pictures["CHECK"] = MakePicture("CHECK", 1, {"0101", "1010", "0101", "1010"});
        pictures["DOT"] = MakePicture("DOT", 1, {"1111", "1101", "1111", "1111"});
        pictures["BLUEKEY"] = MakePicture("BLUEKEY", 4, {"9c", "cc"}); // bottom-left blue
    }
};

TEST_F(CompositorTest, LaterPicturesCoverEarlierOnesAndEveryOneIsClipped) {
    auto form = Window(6, 2, kBack);
    form->Build({
        Solid("A", 0, 0, 4, 2), Image("B", 2, 0, 2, 1, "QUAD", Stretch), // covers part of A
        Image("C", 5, -1, 5, 3, "WIDE", Natural),                        // runs off the top and right
        Image("D", 9, 0, 2, 2, "QUAD", Natural),                         // wholly outside
    });
    const TRaster r = Render(*form);
    // Columns 0 and 1 come from A, and 2 and 3 from B's red and blue. Column 5 is C's second
    // picture row, since its top is -1, and that row begins with blue.
    EXPECT_EQ(Row(r, 0), "RRRB.B");
    // B is one pixel high, so A shows in full. At column 5 C has reached its third row, whose
    // first pixel is the see-through white.
    EXPECT_EQ(Row(r, 1), "RRRR..");
}

TEST_F(CompositorTest, PictureModesPlaceThePictureInTheControl) {
    struct Case {
        const char* name;
        TControlSpec control;
        std::vector<std::string> rows;
    };
    // Centring halves the spare space and drops the fraction towards zero. QUAD in a 5 wide
    // control starts at (5 - 2) / 2 = 1. WIDE in a 3 by 2 control starts at (3 - 5) / 2 = -1
    // across and (2 - 3) / 2 = 0 down, so it loses a column on each side but no row at the top.
    const Case cases[] = {
        {"natural, larger picture cut at right and bottom",
         Image("P", 0, 0, 3, 2, "WIDE", Natural),
         {"RRR...", "BBB..."}},
        {"natural, smaller picture leaves the rest",
         Image("P", 0, 0, 4, 2, "QUAD", Natural),
         {"RB....", ".L...."}},
        {"stretch doubles each pixel", Image("P", 0, 0, 4, 2, "QUAD", Stretch), {"RRBB..", "..LL.."}},
        {"centre with positive offset", Image("P", 0, 0, 5, 2, "QUAD", Centre), {".RB...", "..L..."}},
        {"centre with negative offset cuts both sides",
         Image("P", 1, 0, 3, 2, "WIDE", Centre),
         {".RRR..", ".BBB.."}},
        {"stretch wins over centre", Image("P", 0, 0, 4, 2, "QUAD", StretchCentre), {"RRBB..", "..LL.."}},
        {"negative left and top show the inner part",
         Image("P", -2, -1, 5, 3, "WIDE", Natural),
         {"BBR...", "LLL..."}},
    };
    for (const Case& c : cases) {
        auto form = Window(6, 2, kBack);
        form->Build({c.control});
        const TRaster r = Render(*form);
        for (int y = 0; y < 2; ++y) {
            EXPECT_EQ(Row(r, y), c.rows[std::size_t(y)]) << c.name << ", row " << y;
        }
    }
}

// The key belongs to each picture: QUAD's blue is drawn because its corner is white, while
// BLUEKEY's three blue pixels vanish because its corner is blue.
TEST_F(CompositorTest, TransparentColourIsWhiteOrTheBottomLeftPixel) {
    auto form = Window(4, 4, kBack);
    form->Build({
        Solid("Under", 0, 0, 4, 4),
        Image("White", 0, 0, 2, 2, "QUAD", Natural),  // white at (0,1) shows the red beneath
        Image("Key", 2, 2, 2, 2, "BLUEKEY", Natural), // blue is see-through
    });
    const TRaster r = Render(*form);
    EXPECT_EQ(Row(r, 0), "RBRR");
    EXPECT_EQ(Row(r, 1), "RLRR");
    EXPECT_EQ(Row(r, 2), "RRRR"); // 9 over red, c undrawn
    EXPECT_EQ(Row(r, 3), "RRRR");
}

TEST_F(CompositorTest, TransparencyScalesWithThePicture) {
    auto form = Window(4, 4, kBack);
    form->Build({Image("P", 0, 0, 4, 4, "QUAD", Stretch)});
    const TRaster r = Render(*form);
    // Doubling turns the picture's lower row into rows 2 and 3, and its one white pixel into a 2
    // by 2 hole that shows the background.
    EXPECT_EQ(Row(r, 2), "..LL");
    EXPECT_EQ(Row(r, 3), "..LL");
}

TEST_F(CompositorTest, OneBitPictureDrawnSmallerKeepsBlack) {
    auto form = Window(4, 2, kBack);
    form->Build({
        Image("Checker", 0, 0, 2, 2, "CHECK", Stretch), // every 2x2 block has black
        Image("Dot", 2, 0, 2, 2, "DOT", Stretch),       // one black pixel survives
    });
    const TRaster r = Render(*form);
    // A target pixel is black if its 2x2 source block holds any black. DOT's only black pixel,
    // column 2 of row 1, falls in the upper right block, which lands at window column 2 + 1 = 3.
    EXPECT_EQ(Row(r, 0), "KK.K");
    EXPECT_EQ(Row(r, 1), "KK..");
}

TEST_F(CompositorTest, OneBitPictureDrawnLargerTakesTheNearestPixel) {
    auto form = Window(8, 4, kBack);
    form->Build({Image("Checker", 0, 0, 8, 4, "CHECK", Stretch)}); // 0101 on top, twice as wide
    // Enlarged, window column x shows source column x / 2, so black and white keep equal widths.
    EXPECT_EQ(Row(Render(*form), 0), "KK..KK..");
}

TEST_F(CompositorTest, ADitherLetsEveryOtherPixelThrough) {
    // Rows broken into many short runs are drawn another way than long runs.
    pictures["FINE"] = MakePicture("FINE", 1, {"01010101010101010101", "11111111111111111111"});
    auto form = Window(20, 2, kBack);
    form->Build({Solid("Under", 0, 0, 20, 2), Image("Dither", -1, 0, 21, 2, "FINE", Natural)});
    const TRaster r = Render(*form);
    // Window column x shows source column x + 1, and black sits in the even source columns, so the
    // odd window columns are black. Column 18 shows the last source column, 19, which is white;
    // column 19 lies past the picture.
    EXPECT_EQ(Row(r, 0), "RKRKRKRKRKRKRKRKRKRR"); // one left: starts on white, ends past the picture
    EXPECT_EQ(Row(r, 1), "RRRRRRRRRRRRRRRRRRRR");
}

TEST_F(CompositorTest, ShapesFillAndOutline) {
    auto form = Window(8, 3, kBack);
    form->Build({Shape("Filled", 0, 0, 4, 3, kBlue), Hotspot("Clear", 4, 0, 4, 3)});
    const TRaster r = Render(*form);
    // The outline is one pixel wide and lies inside the bounds, which leaves a 2 by 1 fill in a 4
    // by 3 shape. The hotspot leaves its four columns untouched.
    EXPECT_EQ(Row(r, 0), "KKKK....");
    EXPECT_EQ(Row(r, 1), "KBBK....");
    EXPECT_EQ(Row(r, 2), "KKKK....");
}

TEST_F(CompositorTest, BevelsDrawLinesOnlyAndRedrawInPlace) {
    auto form = Window(4, 4, kBack);
    form->Build({Bevel("B", 0, 0, 4, 4, TBevelShape::bsBox, TBevelStyle::bsLowered)});
    auto& bevel = form->Get<TBevel>("B");
    // Renders afresh on each call, so every check sees the bevel as it is at that moment.
    const auto at = [&](int x, int y) { return Render(*form).At(x, y); };

    EXPECT_EQ(at(0, 0), clBtnShadow);
    // The top right corner belongs to the lit right edge, not to the shadowed top one.
    EXPECT_EQ(at(3, 0), clBtnHighlight); // right edge
    EXPECT_EQ(at(0, 2), clBtnShadow);    // left edge
    EXPECT_EQ(at(1, 3), clBtnHighlight);
    EXPECT_EQ(at(1, 1), kBack); // never filled

    // Along the diagonal a frame alternates shadow, light, shadow, light, as two outlines set one
    // pixel apart.
    bevel.SetShape(TBevelShape::bsFrame);
    EXPECT_EQ(at(0, 0), clBtnShadow);
    EXPECT_EQ(at(1, 1), clBtnHighlight); // the inner, lit rectangle
    EXPECT_EQ(at(2, 2), clBtnShadow);    // the shadow rectangle's far corner, drawn last
    EXPECT_EQ(at(3, 3), clBtnHighlight);

    bevel.SetShape(TBevelShape::bsBox);
    // Nothing of the frame's inner line may remain once the shape is a box again.
    EXPECT_EQ(at(1, 1), kBack);
    // Raised swaps the two colours, so the top left corner turns from shadow to light.
    bevel.Style = TBevelStyle::bsRaised;
    EXPECT_EQ(at(0, 0), clBtnHighlight);
}

TEST_F(CompositorTest, ButtonsLieAboveGraphicControlsWhateverTheirOrder) {
    auto form = Window(40, 20, kBack);
    form->Build({Button("Go", 0, 0, 40, 20, ""), Image("Over", 0, 0, 40, 20, "QUAD", Stretch)});
    // The caption is empty so that no text can cover the middle. Were the picture on top, this
    // point would show QUAD's lower right pixel, lime.
    EXPECT_EQ(Render(*form).At(20, 10), clBtnFace);
}

TEST_F(CompositorTest, DisabledButtonGreysItsCaptionAndAbortShowsTheRedCross) {
    auto form = Window(80, 25, kBack);
    form->Build({Button("B", 0, 0, 80, 25, "EXIT").Abort()});
    auto& button = form->Get<TBitBtn>("B");
    // Collects the distinct colours of the whole window, so the checks ask whether a colour
    // occurs, not where, and do not depend on the glyph or text layout.
    auto colours = [&] {
        std::set<TColor> seen;
        const TRaster r = Render(*form);
        for (TPixel p : r.Pixels)
            seen.insert(FromPixel(p));
        return seen;
    };
    EXPECT_TRUE(colours().contains(clRed));
    EXPECT_TRUE(colours().contains(clWindowText));
    button.SetEnabled(false);
    EXPECT_FALSE(colours().contains(clWindowText));
    EXPECT_TRUE(colours().contains(clBtnShadow));
}

TEST_F(CompositorTest, LabelFillsItsRectWithTheWindowColourAndFitsItsText) {
    auto form = Window(60, 30, kBack);
    form->Build({Solid("Under", 0, 0, 60, 30), Label("L", 2, 2, 30, 13, "CODE")});
    auto& label = form->Get<TLabel>("L");
    // The label hides the red shape beneath it with the window's own colour instead of letting it
    // through.
    EXPECT_EQ(Render(*form).At(2, 2), kBack);
    label.SetCaption("12345678\r\n9");
    // The width follows the longest line, 8 characters, and the line break adds none; the height
    // counts two lines. The 30 by 13 of the scene row no longer matters.
    EXPECT_EQ(label.Width(), 8 * TBlockTextRenderer::kCharWidth);
    EXPECT_EQ(label.Height(), 2 * TBlockTextRenderer::kLineHeight);
    EXPECT_EQ(label.Left(), 2);
}

TEST_F(CompositorTest, AutoSizeTakesThePictureSize) {
    auto form = Window(10, 10, kBack);
    form->Build({Image("A", 1, 2, 9, 9, "", AutoSize)});
    auto& image = form->Get<TImage>("A");
    image.SetPicture(pictures["WIDE"]);
    // Only the size changes, from 9 by 9 to WIDE's 5 by 3; the left and top of the row stay.
    EXPECT_EQ(image.BoundsRect(), Bounds(1, 2, 5, 3));
}

TEST_F(CompositorTest, EveryChangeOfADrawnPropertyAsksForARepaint) {
    auto form = Window(10, 10, kBack);
    form->Build({Image("A", 0, 0, 2, 2, "QUAD", Natural),
                 Bevel("B", 0, 0, 4, 4, TBevelShape::bsBox, TBevelStyle::bsLowered)});
    auto& image = form->Get<TImage>("A");
    // Returns the count by value, so before keeps the old number while the host goes on counting.
    const auto repaints = [&] { return host.repaints[form.get()]; };
    int before = repaints();
    image.Hide();
    EXPECT_GT(repaints(), before);
    // Read anew before each change, so that an earlier repaint cannot satisfy a later check. The
    // checks ask for more, not for exactly one, as a change may request several.
    before = repaints();
    // The image is hidden by now, yet moving it must still ask for a repaint.
    image.SetLeft(3);
    EXPECT_GT(repaints(), before);
    before = repaints();
    form->Get<TBevel>("B").SetShape(TBevelShape::bsFrame);
    EXPECT_GT(repaints(), before);
}

} // namespace
