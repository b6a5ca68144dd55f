// What the player meets in every room of a fresh game: which control takes
// the mouse at a point, the cursor there, and pictures that size their
// controls.
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_host::CursorCase;
using testing_host::GameTest;

struct PointCase {
    int room, x, y;
    const char* control; // empty where nothing takes the mouse
};

// clang-format off
constexpr PointCase kPoints[] = {
    {1, 100, 100, "Image3"},   // the olive building
    {1, 200, 200, "Image1"},   // the shop covers the building's right part
    {1, 430, 200, "Image1"},   // ... and the left edge of the robot shop
    {1, 450, 200, "Image2"},
    {1, 110, 210, "Front"},    // buttons lie above every picture
    {1, 300, 350, "INTO"},
    {2, 612, 150, "Image1"},   // the snack bar covers most of the bushes
    {2, 613, 150, "Image5"},   // ... which show only from x 613
    {2, 560,  70, "Image1"},   // ... and the left part of the horizon line
    {2, 650,  70, "Image4"},
    {2, 670,  95, "Image3"},
    {3, 200, 100, "Image1"},   // the shop covers the wall end up to x 200
    {3, 201, 100, "Image3"},
    {3, 540, 370, "Image2"},
    {4,  45,  10, "Image1"},   // columns the picture leaves empty still count
    {4, 300, 400, "Image12"},
    {4, 390, 420, ""},         // the coins stay hidden
    {5,  60, 200, "Image7"},   // the column lies over the grey door
    {5, 110, 200, "Image7"},   // ... and over the fence
    {5,  60, 400, "Image6"},   // below the column
    {5, 620, 255, "ToUp"},
    {6,   0,   0, "Image1"},
    {6, 200, 310, "INTO"},
    {7,  10, 300, "Image3"},   // the upper columns lie over the lower ones
    {7,  50, 300, "Image2"},
    {7, 150, 420, "Into"},
    {8, 320, 420, "Image12"},
    {8,  60, 100, "Image11"},  // the last column lies over the first two
    {8,  20, 200, "Image6"},
    {9, 264, 334, "Man2"},   // the empty margin right of and below the seated man
    {9, 279, 340, "Man2"},   // the last pixel of his rectangle
    {9, 350, 250, "Kucha"},  // the heap lies over the blue man
    {9, 326, 224, "Kucha"},  // also over the standing man's corner
    {9, 320, 230, "Man3"},   // the standing man covers the blue man's left columns
    {9, 325, 254, "Man3"},   //
    {9, 320, 255, "Man1"},   // below the standing man
    {9, 440, 300, "Man1"},   // the hidden man lying there takes nothing
    {9, 30, 300, ""},        // the hidden battery takes nothing
    {10, 0, 0, "Image1"},    // the part of the heap inside the window
    {10, 159, 94, "Image1"}, //
    {10, 160, 50, ""},       //
    {10, 304, 408, "ToDown"}, {14, 250, 40, "ToUp"},
    {15, 440, 160, "Thing"}, // the card lies over the wreck
    {15, 476, 193, "Thing"}, //
    {15, 477, 193, "Image8"}, {15, 440, 194, "Image8"},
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
    {20, 60, 100, "Image1"},  // the charger where nothing covers it
    {20, 79, 296, "Image1"},  // just left of the guard
    {20, 80, 168, "Man1"},    // the guard covers the charger's lower right part
    {20, 137, 296, "Man1"},   //
    {20, 300, 100, "Image2"}, //
    {20, 336, 376, "Mesto"},  // the hotspot takes presses over its whole rectangle
    {20, 470, 400, "Mesto"},  // the firecracker there is still hidden
    {20, 552, 448, "Mesto"},  // over the right guard's edge
    {20, 553, 400, "Man2"},   //
    {20, 300, 420, ""},       // bare floor
    {21, 320, 430, "DOWN"},   // the button lies above the ship
    {21, 500, 100, "Image6"}, // the green structure over the window grid
    {22, 0, 200, "Cosmer"},   //
    {22, 111, 352, "Cosmer"}, // left of the ship in front
    {22, 256, 223, "Cosmer"}, // the top rows above it
    {22, 112, 224, "Image3"}, // the ship in front covers the rest
    {22, 200, 300, "Image3"}, //
    {22, 50, 195, "Image1"},  // just above the olive ship
    {22, 185, 150, "Image20"},
};

constexpr CursorCase kCursors[] = {
    {3, 540, 370, vcl::TCursor::crHandPoint},
    {3, 230, 100, vcl::TCursor::crArrow},
    {4, 300, 400, vcl::TCursor::crHandPoint},
    {4, 390, 420, vcl::TCursor::crArrow},
    {5,  80, 200, vcl::TCursor::crHandPoint},
    {5,  60, 400, vcl::TCursor::crArrow},
    {8, 320, 420, vcl::TCursor::crHandPoint},
    {8,  60, 100, vcl::TCursor::crArrow},
    {9, 264, 334, vcl::TCursor::crHandPoint}, // the margin of the seated man
    {9, 350, 250, vcl::TCursor::crHandPoint}, // the heap
    {9, 290, 100, vcl::TCursor::crHandPoint}, // the standing man
    {9, 30, 300, vcl::TCursor::crArrow},      // the hidden battery
    {9, 100, 120, vcl::TCursor::crArrow},     // a bush
    {15, 458, 177, vcl::TCursor::crHandPoint}, {15, 477, 193, vcl::TCursor::crArrow},
    {10, 0, 0, vcl::TCursor::crArrow},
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
    {20, 60, 100, vcl::TCursor::crHandPoint},  // charger
    {20, 100, 250, vcl::TCursor::crArrow},     // the guard over it
    {20, 400, 420, vcl::TCursor::crHandPoint}, // the floor spot, which draws nothing
    {22, 50, 300, vcl::TCursor::crHandPoint},  // Cosmer
    {22, 150, 300, vcl::TCursor::crArrow},     // the ship in front of it
};
// clang-format on

using RoomsAtAPoint = GameTest;

TEST_F(RoomsAtAPoint, TheTopmostControlTakesThePress) {
    for (const PointCase& c : kPoints)
        EXPECT_EQ(ControlAt(c.room, c.x, c.y), c.control) << "Room" << c.room << " at " << c.x << "," << c.y;
}

TEST_F(RoomsAtAPoint, TheHandShowsOverWhatCanBeUsed) {
    ExpectCursors(kCursors);
}

// A picture control that sizes itself takes its picture's natural size,
// whatever size its scene row gives it.
TEST_F(RoomsAtAPoint, AutoSizedPicturesTakeTheirPicturesSize) {
    int checked = 0;
    for (const vcl::TForm* form : game->Windows())
        for (const auto& c : form->Controls()) {
            const auto* image = dynamic_cast<const vcl::TImage*>(c.get());
            if (!image || !image->AutoSize || image->Picture().Empty()) continue;
            EXPECT_EQ(image->Width(), image->Picture().Width()) << form->Name() << " " << image->Name();
            EXPECT_EQ(image->Height(), image->Picture().Height()) << form->Name() << " " << image->Name();
            ++checked;
        }
    EXPECT_GT(checked, 0);
}

} // namespace
