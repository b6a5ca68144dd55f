// What a window shows at device pixels when the screen scales.
#include "shell/qt/QtHost.h"
#include "shell/qt/QtText.h"
#include "shell/vcl/Compositor.h"
#include "support/TestForm.h"

#include <gtest/gtest.h>

namespace {

using namespace vcl;
using namespace vcl::scene;
using testing_host::TestForm;

// Paints small forms through qthost::ScenePicture at scales of 2, 1 and 1.5, and checks the way
// back from a mouse position to a scene pixel. Each fixture test builds a form from a scene,
// paints it and compares device pixels with the form's own raster or with a known colour. Picture
// and raster belong to the fixture, so a second paint within one test also shows whether something
// of the first was left behind.
constexpr TColor kBack = RGBColor(116, 237, 125);
constexpr TColor kBlue = RGBColor(0, 0, 255);

class ScenePictureTest : public ::testing::Test {
  protected:
    qthost::QtHost host;
    TApplication app{host, [](const std::string&) { return TPicture(); }};
    qthost::ScenePicture picture;
    TRaster raster;

    // The scene is built before Loaded is called, and only then does a test paint the form. The
    // caller owns the result; held in a test's local variable, it is gone before the fixture's app
    // and host.
    std::unique_ptr<TestForm> Window(int width, int height, TScene scene) {
        TWindowSpec desc;
        desc.Name = "Test";
        desc.ClientWidth = width;
        desc.ClientHeight = height;
        desc.Color = kBack;
        auto form = std::make_unique<TestForm>(app, desc);
        form->Build(scene);
        form->Loaded();
        return form;
    }
    // The result is a reference handed out by the shared picture, so a test finishes reading one
    // image before it paints the next.
    const QImage& Paint(TForm& form, qreal scale) { return picture.Paint(form, raster, scale, host.Text()); }
};

// The device pixels of scene pixel (x, y) at a scale of 2 all share one colour.
bool Uniform(const QImage& image, int x, int y) {
    // The top left device pixel is the measure for the other three: scene pixel (3, 5) is read at
    // device pixels (6, 10), (7, 10), (6, 11) and (7, 11).
    const QRgb first = image.pixel(2 * x, 2 * y);
    return image.pixel(2 * x + 1, 2 * y) == first && image.pixel(2 * x, 2 * y + 1) == first &&
           image.pixel(2 * x + 1, 2 * y + 1) == first;
}

TEST_F(ScenePictureTest, AtScaleTwoEveryScenePixelIsABlockAndTextIsFiner) {
    auto form = Window(80, 40, {Shape("S", 2, 2, 6, 30, kBlue), Button("B", 10, 5, 60, 25, "Жук")});
    TRaster plain;
    PaintForm(*form, plain); // the scene at its own pixels, text and all

    const QImage& image = Paint(*form, 2);
    ASSERT_EQ(image.size(), QSize(160, 80));
    EXPECT_EQ(image.devicePixelRatio(), 2);
    // These are the bounds of button B, so the whole button is let off the block rule, not just
    // the letters in it.
    const QRect caption(10, 5, 60, 25);
    int finer = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x) {
            if (caption.contains(x, y)) {
                // Each scene pixel in the button whose four device pixels differ adds one; a
                // single such pixel is enough to show that the text was not merely enlarged.
                finer += !Uniform(image, x, y);
                continue;
            }
            ASSERT_TRUE(Uniform(image, x, y)) << x << "," << y;
            // A block of one wrong colour would pass the check above, so its colour is also held
            // against the scene at its own size.
            ASSERT_EQ(image.pixel(2 * x, 2 * y), ToPixel(plain.At(x, y))) << x << "," << y;
        }
    EXPECT_GT(finer, 0) << "the caption is drawn at device pixels";
}

TEST_F(ScenePictureTest, TheSceneDrawnOverTextHidesItAndChangedTextLeavesNoTrace) {
    auto form = Window(80, 20, {Label("L", 0, 0, 70, 13, "MMMMMMMMMM"), Shape("Over", 30, 0, 40, 15, kBlue)});
    auto& label = form->Get<TLabel>("L");
    // The shape starts at x 30, so a label wider than 40 runs on beneath it; without that the test
    // would hide no text.
    ASSERT_GT(label.Width(), 40);
    // Counts the pixels that differ from the background over 26 device rows, which is the label's
    // height of 13 at a scale of 2. The column toX itself is not counted.
    auto inkIn = [&](const QImage& image, int fromX, int toX) {
        int ink = 0;
        for (int y = 0; y < 26; ++y)
            for (int x = fromX; x < toX; ++x)
                ink += image.pixel(x, y) != ToPixel(kBack);
        return ink;
    };
    const QImage& image = Paint(*form, 2);
    // The shape's left edge lies at device column 60, so columns 0 to 57 hold nothing of it and
    // the ink there must be the label's.
    EXPECT_GT(inkIn(image, 0, 58), 0) << "the text left of the shape";
    for (int y = 2; y < 28; ++y) // inside the outline
        for (int x = 62; x < 138; ++x)
            ASSERT_EQ(image.pixel(x, y), ToPixel(kBlue)) << x << "," << y;

    // With the caption empty and the shape hidden nothing is left to draw, so any pixel other than
    // background across all 160 columns comes from the first paint.
    label.SetCaption("");
    form->Get<TShape>("Over").SetVisible(false);
    const QImage& again = Paint(*form, 2);
    EXPECT_EQ(inkIn(again, 0, 160), 0);
}

TEST_F(ScenePictureTest, AtScaleOneItIsTheRasterItself) {
    auto form = Window(30, 20, {Button("B", 0, 0, 30, 20, "OK")});
    // Paint fills the fixture's raster as well, and at this scale the two must agree pixel for
    // pixel, the button's text included.
    const QImage& image = Paint(*form, 1);
    ASSERT_EQ(image.size(), QSize(30, 20));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            ASSERT_EQ(image.pixel(x, y), raster.Row(y)[x]);
}

TEST_F(ScenePictureTest, AtScaleOneAndAHalfScenePixelsAreOneOrTwoDevicePixels) {
    auto form = Window(5, 3, {Shape("S", 1, 0, 1, 3, kBlue)}); // a one-pixel outline column
    const QImage& image = Paint(*form, 1.5);
    // The form's 5 by 3 scene pixels make 7.5 by 4.5 device pixels, and the part pixels count as
    // whole ones.
    ASSERT_EQ(image.size(), QSize(8, 5));
    // Scene column 1 covers device columns 2 (ceil 1.5) up to 3 (ceil 3).
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(image.pixel(x, 0) == ToPixel(clBlack), x == 2) << x;
}

// A position in device-independent pixels, as mouse events give it, lies
// on the scene pixel whose device pixels hold it.
TEST(ScenePixel, IsExactAtEveryScale) {
    struct Case {
        int device;
        qreal scale;
        int scene;
    };
    // The expected scene pixel is the last one whose first device pixel, rounded up, is not past
    // the given one. For device 4 at 1.5, scene pixel 2 starts at 3 and scene pixel 3 at 5 (4.5
    // rounded up), so the answer is 2.
    for (const Case c : {Case{143, 2, 71}, Case{144, 2, 72}, Case{709, 2, 354}, Case{2, 1.5, 1},
                         Case{1, 1.5, 0}, Case{3, 1.5, 2}, Case{4, 1.5, 2}, Case{5, 1.5, 3},
                         Case{532, 1.5, 354}, Case{4, 1.25, 3}, Case{5, 1.25, 4}, Case{7, 1, 7}})
        EXPECT_EQ(qthost::ScenePixel(c.device / c.scale), c.scene) << c.device << " at " << c.scale;
}

} // namespace
