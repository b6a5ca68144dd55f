// The icon a desktop theme gets: drawn for each size, flat and sharp.
#include "assets/Pictures.h"
#include "assets/art/IconFile.h"

#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <set>

namespace {

const std::set<QRgb> kPalette{0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080,
                              0xFF008080, 0xFFC0C0C0, 0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00,
                              0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF};

class ThemeIcon : public ::testing::TestWithParam<int> {};

TEST_P(ThemeIcon, IsDrawnAtItsSizeInFlatColoursOnClearGround) {
    const int side = GetParam();
    const QImage icon = art::RenderIconAt(side);
    ASSERT_EQ(icon.size(), QSize(side, side));
    ASSERT_TRUE(icon.hasAlphaChannel());
    // Nothing smoothed: every pixel is see-through or a colour of the palette.
    std::set<QRgb> used;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const QRgb p = icon.pixel(x, y);
            if (qAlpha(p) == 0) continue;
            ASSERT_EQ(qAlpha(p), 255) << side << " px at " << x << "," << y;
            ASSERT_TRUE(kPalette.count(p)) << side << " px at " << x << "," << y << std::hex << " " << p;
            used.insert(p);
        }
    EXPECT_GE(used.size(), 5u) << "teal, black, yellow, maroon and the stripes";
    // The corners lie outside the disc; the column stands in the middle.
    for (QPoint corner : {QPoint(0, 0), QPoint(side - 1, 0), QPoint(side - 1, side - 1)})
        EXPECT_EQ(qAlpha(icon.pixel(corner)), 0) << side;
    EXPECT_EQ(qAlpha(icon.pixel(side / 2, side / 2)), 255) << side;
}

// A big icon is drawn afresh, not a small one with its pixels blown up:
// its slanted edges step by single pixels.
class LargeThemeIcon : public ::testing::TestWithParam<int> {};

TEST_P(LargeThemeIcon, IsNoEnlargedSmallOne) {
    const int side = GetParam();
    const int block = side / 32;
    const QImage icon = art::RenderIconAt(side);
    bool stepsBySinglePixels = false;
    for (int y = 0; y < side && !stepsBySinglePixels; ++y)
        for (int x = 0; x + 1 < side; ++x)
            if (x % block != block - 1 && icon.pixel(x, y) != icon.pixel(x + 1, y)) {
                stepsBySinglePixels = true;
                break;
            }
    EXPECT_TRUE(stepsBySinglePixels) << side;
}

INSTANTIATE_TEST_SUITE_P(Sizes, ThemeIcon, ::testing::ValuesIn(art::kThemeIconSides));
INSTANTIATE_TEST_SUITE_P(Sizes, LargeThemeIcon, ::testing::Values(64, 128, 256));

TEST(ThemeIcon, At32PixelsIsTheProgramsIcon) {
    const auto file = assets::IconFile();
    QImage program;
    ASSERT_TRUE(program.loadFromData(file.data(), int(file.size()), "ICO"));
    const QImage theme = art::RenderIconAt(32);
    program = program.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb a = program.pixel(x, y), b = theme.pixel(x, y);
            if (qAlpha(a) == 0 || qAlpha(b) == 0)
                ASSERT_EQ(qAlpha(a), qAlpha(b)) << x << "," << y;
            else
                ASSERT_EQ(a, b) << x << "," << y;
        }
}

TEST(ThemeIcon, RefusesSizesTooSmallToDraw) {
    EXPECT_THROW(art::RenderIconAt(8), std::invalid_argument);
}

} // namespace

int main(int argc, char** argv) {
    // The painter and the image readers need an application, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
