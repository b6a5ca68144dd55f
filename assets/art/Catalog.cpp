/*
 * Turns a picture id into a finished image by looking it up in one constant table. A row either
 * names a drawer, which paints on a fresh canvas of the row's size, or a function that describes
 * how to repeat another row's picture. Repeats are resolved by rendering the base through the same
 * entry point, so a base may itself be a repeat, but a chain that led back to itself would never
 * end. Nothing is cached: each request draws again from the start.
 */
#include "assets/art/Catalog.h"

#include <stdexcept>
#include <string>

namespace art {
namespace {

// Id, natural size, bits per pixel, drawer or derivation.
constexpr PictureSpec kPictures[] = {
    {"P01", 229, 302, 4, DrawP01},
    {"P02", 314, 419, 4, DrawP02},
    {"P03", 340, 325, 4, DrawP03},
    {"P04", 189, 120, 1, DrawP04},
    {"P05", 190, 45, 4, DrawP05},
    {"P06", 144, 145, 1, DrawP06},
    {"P07", 525, 349, 4, DrawP07},
    {"P08", 80, 207, 4, DrawP08},
    {"P09", 212, 419, 4, DrawP09},
    {"P10", 114, 121, 1, DrawP10},
    {"P11", 10, 153, 1, DrawP11},
    {"P12", 47, 82, 1, DrawP12},
    {"P13", 79, 34, 1, DrawP13},
    {"P14", 76, 86, 1, DrawP14},
    {"P15", 39, 42, 4, DrawP15},
    {"P16", 161, 278, 1, DrawP16},
    {"P17", 261, 314, 4, DrawP17},
    {"P18", 174, 282, 4, DrawP18},
    {"P19", 64, 245, 4, DrawP19},
    {"P20", 474, 454, 4, DrawP20},
    {"P21", 149, 48, 1, DrawP21},
    {"P22", 372, 226, 4, DrawP22},
    {"P23", 87, 195, 1, DrawP23},
    {"P24", 315, 329, 4, DrawP24},
    {"P25", 53, 54, 4, DrawP25},
    {"P26", 136, 117, 4, DrawP26},
    {"P27", 104, 100, 4, DrawP27},
    {"P28", 64, 183, 4, DrawP28},
    {"P29", 169, 114, 4, DrawP29},
    {"P30", 232, 90, 4, DrawP30},
    {"P31", 47, 37, 4, DrawP31},
    {"P32", 54, 55, 1, DrawP32},
    {"P33", 43, 36, 4, DrawP33},
    {"P34", 54, 39, 1, DrawP34},
    {"P35", 248, 215, 1, DrawP35},
    {"P36", 246, 187, 4, DrawP36},
    {"P37", 246, 187, 4, DrawP37},
    {"P38", 187, 175, 4, DrawP38},
    {"P39", 91, 199, 1, DrawP39},
    {"P40", 199, 48, 1, DrawP40},
    {"P41", 211, 182, 4, DrawP41},
    {"P42", 251, 141, 4, DrawP42},
    {"P43", 37, 34, 4, DrawP43},
    {"P44", 178, 212, 4, DrawP44},
    {"P45", 49, 57, 4, DrawP45},
    {"P46", 88, 210, 4, DrawP46},
    {"P47", 89, 279, 4, DrawP47},
    {"P48", 88, 303, 4, DrawP48},
    {"P49", 89, 279, 4, nullptr, DeriveP49},
    {"P50", 88, 303, 4, nullptr, DeriveP50},
    {"P51", 56, 59, 4, DrawP51},
    {"P52", 271, 305, 4, DrawP52},
    {"P53", 33, 57, 4, DrawP53},
    {"P54", 61, 53, 4, DrawP54},
    {"P55", 68, 57, 4, DrawP55},
    {"P56", 56, 40, 4, DrawP56},
    {"P57", 68, 57, 4, DrawP57},
    {"P58", 66, 99, 4, DrawP58},
    {"P59", 115, 134, 4, DrawP59},
    {"P60", 363, 262, 4, DrawP60},
    {"P61", 90, 28, 8, DrawP61},
    {"P62", 55, 44, 8, DrawP62},
    {"P63", 55, 44, 8, nullptr, DeriveP63},
    {"P64", 69, 98, 8, DrawP64},
    {"P65", 106, 249, 4, DrawP65},
    {"P66", 306, 118, 4, DrawP66},
    {"P67", 163, 298, 4, DrawP67},
    {"P68", 163, 298, 4, nullptr, DeriveP68},
    {"P69", 43, 36, 4, DrawP69},
    {"P70", 56, 55, 4, DrawP70},
    {"P71", 99, 259, 4, DrawP71},
    {"P72", 175, 126, 4, DrawP72},
    {"P73", 166, 162, 1, DrawP73},
    {"P74", 348, 310, 4, DrawP74},
    {"P75", 326, 187, 4, DrawP75},
    {"P76", 326, 187, 4, nullptr, DeriveP76},
    {"P77", 135, 181, 4, DrawP77},
    {"P78", 138, 181, 4, DrawP78},
    {"P79", 246, 187, 4, nullptr, DeriveP79},
    {"P80", 309, 187, 4, DrawP80},
    {"P81", 135, 181, 4, nullptr, DeriveP81},
    {"P82", 304, 187, 4, DrawP82},
    {"P83", 326, 187, 4, nullptr, DeriveP83},
};

QImage Draw(int width, int height, Drawer drawer) {
    Canvas canvas(width, height);
    drawer(canvas);
    return canvas.Finish();
}

} // namespace

std::span<const PictureSpec> Catalog() {
    return kPictures;
}

// Searches the table from the top, so the first row wins if an id appears twice. The pointer
// refers to static storage and stays valid for the whole run; an unknown id gives null.
const PictureSpec* FindSpec(std::string_view id) {
    for (const PictureSpec& entry : kPictures)
        if (entry.Id == id) return &entry;
    return nullptr;
}

namespace {
// For callers that cannot go on without a row: the null from FindSpec becomes an exception that
// names the id.
const PictureSpec& SpecOf(std::string_view id) {
    const PictureSpec* entry = FindSpec(id);
    if (!entry) throw std::invalid_argument("unknown picture " + std::string(id));
    return *entry;
}
} // namespace

QImage Render(std::string_view id) {
    const PictureSpec* entry = &SpecOf(id);
    // The drawer takes precedence if a row sets both pointers. A row without one must set Derive,
    // which is called below without a check.
    if (entry->Draw) return Draw(entry->Width, entry->Height, entry->Draw);

    const Derivation how = entry->Derive();
    QImage image = Render(how.Base);
    // The base comes out at its own row's size and is never scaled, so both rows must agree: a 163
    // by 298 repeat needs a 163 by 298 base.
    if (image.width() != entry->Width || image.height() != entry->Height)
        throw std::invalid_argument("picture " + std::string(id) + " repeats " + std::string(how.Base) +
                                    " of another size");
    // The order matters: the overlay goes on last, so it is neither mirrored nor recoloured, and
    // any lettering in it still reads forwards.
    if (how.Mirrored) image = Mirror(image);
    image = Recolour(image, how.Colours);
    if (!how.Overlay) return image;
    Canvas canvas(image);
    how.Overlay(canvas);
    return canvas.Finish();
}

// The depth comes from the requested id's own row, not from the base of a repeat. An unknown id
// already throws in Render.
vcl::Bitmap RenderBitmap(std::string_view id) {
    return ToBitmap(Render(id), SpecOf(id).Bits, std::string(id));
}

// The icon has no row in the table, so it cannot be asked for by id.
QImage RenderIcon() {
    return Draw(kIconSide, kIconSide, DrawIcon);
}

} // namespace art
