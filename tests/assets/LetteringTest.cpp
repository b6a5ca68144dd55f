// The signs' pixel face: every letter a sign uses is drawn, none is skipped.
#include "assets/art/Canvas.h"

#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The words the pictures letter in the block face.
const char* const kSignWords[] = {"РОБОТЫ", "ЗАПЧАСТИ", "ЗАКУСОЧНАЯ", "Обработка", "ОТХОДОВ",
                                  "Космер", "ТАКСИ",    "WAR",        "6",         "$"};

TEST(BlockFace, HasEveryLetterOfEverySign) {
    for (const char* word : kSignWords)
        for (QChar letter : QString::fromUtf8(word))
            EXPECT_TRUE(art::BlockFaceHas(letter)) << word << ": U+" << std::hex << int(letter.unicode());
}

TEST(BlockFace, StretchesEverySignToFillItsQuad) {
    const QPolygonF quad{{10, 20}, {130, 24}, {128, 60}, {12, 56}};
    for (const char* word : kSignWords) {
        const QRectF drawn = art::TextPath(QString::fromUtf8(word), quad, art::Face::Block).boundingRect();
        EXPECT_NEAR(drawn.left(), 10, 2.5) << word;
        EXPECT_NEAR(drawn.right(), 130, 2.5) << word;
        EXPECT_NEAR(drawn.top(), 20, 2.5) << word;
        EXPECT_NEAR(drawn.bottom(), 60, 2.5) << word;
    }
}

TEST(BlockFace, AMissingLetterFailsLoudly) {
    const QPolygonF quad{{0, 0}, {50, 0}, {50, 10}, {0, 10}};
    for (const char* word : {"Щ", "ТАКСИ?", "q"})
        EXPECT_THROW(art::TextPath(QString::fromUtf8(word), quad, art::Face::Block), std::invalid_argument)
            << word;
}

// At one pixel to a cell the glyphs come out exactly as drawn: full cells
// only, the half cells that round corners and smooth diagonals left out.
TEST(BlockFace, DrawsOneCellToAPixelExactly) {
    struct Case {
        const char* letter;
        const char* rows[7];
    };
    const Case cases[] = {
        {"О", {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
        {"К", {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
        {"Я", {".####", "#...#", "#...#", ".####", "..#.#", ".#..#", "#...#"}},
    };
    for (const Case& c : cases) {
        art::Canvas canvas(9, 11);
        canvas.TextInQuad(QString::fromUtf8(c.letter), QPolygonF{{2, 2}, {7, 2}, {7, 9}, {2, 9}}, art::Black,
                          art::Face::Block);
        const QImage image = canvas.Finish();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const bool inside = x >= 2 && x < 7 && y >= 2 && y < 9;
                const bool inked = inside && c.rows[y - 2][x - 2] == '#';
                EXPECT_EQ(image.pixel(x, y), inked ? art::Black : art::White)
                    << c.letter << " at " << x << "," << y;
            }
    }
}

// A raised letter: lit inside its upper and left edges, its own paint further
// in and on its lower right, one black line round it.
TEST(BlockFace, LitLettersCatchTheLightOnTheirUpperLeft) {
    art::Canvas canvas(60, 80);
    // "П" with cells of ten pixels: its left stem spans x 5-15, its bar y 5-15.
    canvas.LitTextInQuad(QString::fromUtf8("П"), QPolygonF{{5, 5}, {55, 5}, {55, 75}, {5, 75}}, art::Green,
                         art::Lime, 3);
    const QImage image = canvas.Finish();
    struct Probe {
        QPoint at;
        QRgb colour;
    };
    const Probe probes[] = {
        {{7, 40}, art::Lime},   // inside the left stem's left edge
        {{13, 40}, art::Green}, // the stem's right side
        {{30, 7}, art::Lime},   // inside the bar's top edge
        {{30, 13}, art::Green}, // the bar's underside
        {{47, 40}, art::Lime},  // the right stem's left edge
        {{53, 40}, art::Green}, // its right side
        {{30, 40}, art::White}, // the open middle
        {{5, 40}, art::Black},  // the outline
        {{55, 40}, art::Black},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(image.pixel(p.at), p.colour) << p.at.x() << "," << p.at.y();
}

} // namespace

int main(int argc, char** argv) {
    // The painter needs an application, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
