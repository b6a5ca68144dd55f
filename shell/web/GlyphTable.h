// The letters of the page's fonts, drawn once at build time from the font
// files (maker/GlyphTable.cpp): how far each moves the pen and how much of
// each pixel it covers. The page draws its text from these, at once, with
// no font to wait for and none to measure.
#pragma once

#include <cstdint>
#include <span>

namespace webhost {

struct TGlyph {
    char32_t Letter;
    std::int16_t Advance;
    // The covered pixels' box, from the pen's place at the line's top.
    std::int16_t Left, Top, Width, Height;
    std::uint32_t Coverage; // where its Width x Height bytes start
};

struct TGlyphFace {
    const char* Family;
    int Height; // pixels, as the scenes ask for it
    bool Bold;
    int LineHeight;
    std::span<const TGlyph> Glyphs; // by letter
    const std::uint8_t* Coverage;
};

std::span<const TGlyphFace> GlyphFaces();

} // namespace webhost
