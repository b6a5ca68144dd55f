/*
 * Measures and draws text as solid blocks, one per code point, ignoring the font's metrics.
 * Measure and Draw split lines and count characters through the same two helpers, so what is drawn
 * fits the size that was measured.
 */
#include "Text.h"

#include <algorithm>
#include <vector>

namespace vcl {
namespace {

// The views point into text and must not outlive it. Empty text gives one empty line, and a final
// line break adds another; "a\r\nb" gives "a" and "b".
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        std::string_view line =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte letter counts
// once.
int CodePoints(std::string_view s) {
    return int(std::count_if(s.begin(), s.end(),
                             [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

TSize TBlockTextRenderer::Measure(const TFont&, std::string_view text) {
    int width = 0;
    const auto lines = Lines(text);
    for (auto line : lines)
        width = std::max(width, CodePoints(line) * kCharWidth);
    return {width, int(lines.size()) * kLineHeight};
}

void TBlockTextRenderer::Draw(TRaster& target, const TRect& clip, const TRect& box, const TFont& font,
                              TColor color, std::string_view text, TTextAlign align) {
    const TSize size = Measure(font, text);
    // Centring places the block of lines vertically as a whole, but each line horizontally by its
    // own width.
    int y = align == TTextAlign::Center ? box.Top + (box.Height() - size.Height) / 2 : box.Top;
    for (auto line : Lines(text)) {
        const int w = CodePoints(line) * kCharWidth;
        int x = align == TTextAlign::Center ? box.Left + (box.Width() - w) / 2 : box.Left;
        // Each block is 4 by 8 pixels in a cell of 6 by 13, so neighbours stay apart.
        for (int i = 0; i < CodePoints(line); ++i, x += kCharWidth)
            target.Fill(Bounds(x + 1, y + 3, kCharWidth - 2, kLineHeight - 5).Intersect(clip), color);
        y += kLineHeight;
    }
}

} // namespace vcl
