// Placeholder pictures of the right sizes until the artwork lands.
#include "assets/Pictures.h"

#include <map>
#include <memory>
#include <stdexcept>

namespace assets {
namespace {

// One placeholder: identifier, size in pixels and colour depth. The depth picks the palette: 1 is
// mono, 4 sixteen colours, anything else the colour cube.
struct Entry {
    const char* Id;
    int Width, Height, Bits;
};

// Identifiers must differ: emplace keeps the first of two equal ones and silently drops the
// second.
constexpr Entry kCatalog[] = {
    {"P01", 229, 302, 4}, {"P02", 314, 419, 4}, {"P03", 340, 325, 4}, {"P04", 189, 120, 1}, {"P05", 190, 45, 4},
    {"P06", 144, 145, 1}, {"P07", 525, 349, 4}, {"P08", 80, 207, 4},  {"P09", 212, 419, 4}, {"P10", 114, 121, 1},
    {"P11", 10, 153, 1},  {"P12", 47, 82, 1},   {"P13", 79, 34, 1},   {"P14", 76, 86, 1},   {"P15", 39, 42, 4},
    {"P16", 161, 278, 1}, {"P17", 261, 314, 4}, {"P18", 174, 282, 4}, {"P19", 64, 245, 4},  {"P20", 474, 454, 4},
    {"P21", 149, 48, 1},  {"P22", 372, 226, 4}, {"P23", 87, 195, 1},  {"P24", 315, 329, 4}, {"P25", 53, 54, 4},
    {"P26", 136, 117, 4}, {"P27", 104, 100, 4}, {"P28", 64, 183, 4},  {"P29", 169, 114, 4}, {"P30", 232, 90, 4},
    {"P31", 47, 37, 4},   {"P32", 54, 55, 1},   {"P33", 43, 36, 4},   {"P34", 54, 39, 1},   {"P35", 248, 215, 1},
    {"P36", 246, 187, 4}, {"P37", 246, 187, 4}, {"P38", 187, 175, 4}, {"P39", 91, 199, 1},  {"P40", 199, 48, 1},
    {"P41", 211, 182, 4}, {"P42", 251, 141, 4}, {"P43", 37, 34, 4},   {"P44", 178, 212, 4}, {"P45", 49, 57, 4},
    {"P46", 88, 210, 4},  {"P47", 89, 279, 4},  {"P48", 88, 303, 4},  {"P49", 89, 279, 4},  {"P50", 88, 303, 4},
    {"P51", 56, 59, 4},   {"P52", 271, 305, 4}, {"P53", 33, 57, 4},   {"P54", 61, 53, 4},   {"P55", 68, 57, 4},
    {"P56", 56, 40, 4},   {"P57", 68, 57, 4},   {"P58", 66, 99, 4},   {"P59", 115, 134, 4}, {"P60", 363, 262, 4},
    {"P61", 90, 28, 8},   {"P62", 55, 44, 8},   {"P63", 55, 44, 8},   {"P64", 69, 98, 8},   {"P65", 106, 249, 4},
    {"P66", 306, 118, 4}, {"P67", 163, 298, 4}, {"P68", 163, 298, 4}, {"P69", 43, 36, 4},   {"P70", 56, 55, 4},
    {"P71", 99, 259, 4},  {"P72", 175, 126, 4}, {"P73", 166, 162, 1}, {"P74", 348, 310, 4}, {"P75", 326, 187, 4},
    {"P76", 326, 187, 4}, {"P77", 135, 181, 4}, {"P78", 138, 181, 4}, {"P79", 246, 187, 4}, {"P80", 309, 187, 4},
    {"P81", 135, 181, 4}, {"P82", 304, 187, 4}, {"P83", 326, 187, 4},
};

// Built on the first call and kept until the program ends, so references to it stay good.
// std::less<> lets a string_view be looked up without making a std::string.
const std::map<std::string, vcl::TPicture, std::less<>>& Catalog() {
    static const auto catalog = [] {
        std::map<std::string, vcl::TPicture, std::less<>> m;
        for (const Entry& e : kCatalog) {
            auto bmp = std::make_shared<vcl::Bitmap>();
            bmp->Name = e.Id;
            bmp->Width = e.Width;
            bmp->Height = e.Height;
            bmp->BitsPerPixel = e.Bits;
            bmp->Palette = e.Bits == 1   ? vcl::MonoPalette()
                           : e.Bits == 4 ? vcl::SixteenColorPalette()
                                         : vcl::ColorCubePalette();
            // The fill colour is the palette's last entry, so each palette has to end in white;
            // with 16 entries that is index 15.
            const auto white = std::uint8_t(bmp->Palette.size() - 1);
            // One byte for each pixel whatever the depth: P01 takes 229 * 302 = 69158. The factors
            // are widened before they are multiplied.
            bmp->Index.assign(std::size_t(e.Width) * std::size_t(e.Height), white);
            // A black outline so the placeholder can be seen.
            for (int x = 0; x < e.Width; ++x) bmp->Index[std::size_t(x)] = 0;
            m.emplace(e.Id, vcl::TPicture(std::move(bmp)));
        }
        return m;
    }();
    return catalog;
}

} // namespace

// The match is exact, capitals included: "P01" is found, "p01" throws.
vcl::TPicture Picture(std::string_view id) {
    const auto& c = Catalog();
    auto it = c.find(id);
    if (it == c.end()) throw std::invalid_argument("unknown picture " + std::string(id));
    return it->second;
}

// Lets a caller test an identifier without catching the exception from Picture.
bool HasPicture(std::string_view id) { return Catalog().contains(id); }

// In the map's order, by text. The two-digit numbers make that the numeric order too; a "P100"
// would come before "P11".
std::vector<std::string> PictureIds() {
    std::vector<std::string> ids;
    for (const auto& [id, pic] : Catalog()) ids.push_back(id);
    return ids;
}

// There is no icon here, so callers must be ready for an empty span.
std::span<const std::uint8_t> IconFile() { return {}; }

} // namespace assets
