/*
 * Draws UTF-8 text from ready-made letter coverage, without asking the page. Measure and Draw both
 * choose a face with FaceOf, split the text with EachLine and decode it with NextLetter, so
 * measured widths agree with the pen's steps when drawing. Draw then blends each covered pixel
 * inside the clip into the target.
 */
#include "GlyphText.h"

#include <algorithm>
#include <cstdlib>

namespace webhost {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The next letter of UTF-8 text; a byte that starts none stands for itself
// as the replacement letter.
char32_t NextLetter(std::string_view text, std::size_t& at) {
    // Plain char may be signed; without the cast, bytes from 0x80 up could compare as negative.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(at++);
    if (first < 0x80) return first;
    // How many bytes must follow the first; -1 marks a continuation byte standing where a letter
    // should start.
    const int more = first >= 0xF0 ? 3 : first >= 0xE0 ? 2 : first >= 0xC0 ? 1 : -1;
    // The first byte is already consumed, so even broken text moves the caller's loop forward.
    if (more < 0 || at + std::size_t(more) > text.size()) return kReplacement;
    // The mask keeps the first byte's payload: 0x1F, 0x0F or 0x07 for one, two or three more
    // bytes. D0 9E gives 0x10, then 0x10 << 6 | 0x1E = 0x41E.
    char32_t letter = first & (0x3F >> more);
    for (int i = 0; i < more; ++i) {
        // The byte that breaks the sequence is not consumed; it is read next as a letter of its
        // own.
        if ((byte(at) & 0xC0) != 0x80) return kReplacement;
        letter = (letter << 6) | (byte(at++) & 0x3F);
    }
    return letter;
}

// The binary search relies on the glyphs being sorted by letter. A missing letter falls back to
// the replacement letter, then to '?'; the result is null if the face has none of them, so callers
// must check.
const TGlyph* GlyphOf(const TGlyphFace& face, char32_t letter) {
    const auto find = [&](char32_t c) -> const TGlyph* {
        const auto it = std::lower_bound(face.Glyphs.begin(), face.Glyphs.end(), c,
                                         [](const TGlyph& g, char32_t l) { return g.Letter < l; });
        return it != face.Glyphs.end() && it->Letter == c ? &*it : nullptr;
    };
    if (const TGlyph* g = find(letter)) return g;
    if (const TGlyph* g = find(kReplacement)) return g;
    return find('?');
}

// The lines of the text: a line break ("\n" or "\r\n") starts the next.
template <class F> void EachLine(std::string_view text, F&& line) {
    for (std::size_t from = 0;;) {
        // Without a further break, find returns npos and min turns it into the text's end. Empty
        // text thus gives one empty line, and "a\n" gives "a" and an empty line.
        const std::size_t end = std::min(text.find('\n', from), text.size());
        std::string_view one = text.substr(from, end - from);
        if (!one.empty() && one.back() == '\r') one.remove_suffix(1);
        line(one);
        if (end == text.size()) return;
        from = end + 1;
    }
}

int WidthOf(const TGlyphFace& face, std::string_view line) {
    int width = 0;
    for (std::size_t at = 0; at < line.size();)
        if (const TGlyph* g = GlyphOf(face, NextLetter(line, at))) width += g->Advance;
    return width;
}

// Half of n, rounded down: a box too small for its text centres it too.
int HalfDown(int n) {
    // Division truncates towards zero, so negative numbers are shifted first: -3 gives -2, not -1,
    // and -4 still gives -2.
    return n >= 0 ? n / 2 : (n - 1) / 2;
}

// Each channel of the pixel moved towards the colour by the coverage.
vcl::TPixel Blend(vcl::TPixel under, vcl::TPixel over, unsigned coverage) {
    // The top byte stays as it was; only the three colour channels are mixed.
    vcl::TPixel out = under & 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const int u = int((under >> shift) & 0xFF), o = int((over >> shift) & 0xFF);
        // The 127 takes the sign of the difference, so the division rounds to nearest both ways:
        // from 200 to 100 at coverage 128 is -12927 / 255 = -50, giving 150. Coverage 255 gives
        // exactly the new colour.
        out |= vcl::TPixel(u + ((o - u) * int(coverage) + (o > u ? 127 : -127)) / 255) << shift;
    }
    return out;
}

} // namespace

// Returns the face with the highest score; on a tie the earlier one stays. The right family scores
// at least 4000, more than the 3000 that weight and size can reach together. The list of faces
// must not be empty.
const TGlyphFace& GlyphText::FaceOf(const vcl::TFont& font) const {
    const char* family = font.Name == "Arial Narrow" ? "Liberation Sans Narrow" : "DejaVu Sans";
    const TGlyphFace* best = &faces_.front();
    int bestScore = -1;
    for (const TGlyphFace& face : faces_) {
        // The family first, then the weight, then the nearest size.
        const int score = (std::string_view(face.Family) == family ? 4000 : 0) +
                          (face.Bold == font.Bold ? 2000 : 0) +
                          (1000 - std::min(1000, std::abs(face.Height - font.Height)));
        if (score > bestScore) best = &face, bestScore = score;
    }
    return *best;
}

// The widest line by the height of all lines; empty text is still one line high.
vcl::TSize GlyphText::Measure(const vcl::TFont& font, std::string_view text) {
    const TGlyphFace& face = FaceOf(font);
    int width = 0, lines = 0;
    EachLine(text, [&](std::string_view line) {
        width = std::max(width, WidthOf(face, line));
        ++lines;
    });
    return {width, lines * face.LineHeight};
}

void GlyphText::Draw(vcl::TRaster& target, const vcl::TRect& clip, const vcl::TRect& box,
                     const vcl::TFont& font, vcl::TColor color, std::string_view text,
                     vcl::TTextAlign align) {
    const vcl::TRect area = clip.Intersect(target.Area());
    if (area.Empty() || text.empty()) return;
    const TGlyphFace& face = FaceOf(font);
    const bool centre = align == vcl::TTextAlign::Center;
    const vcl::TPixel ink = vcl::ToPixel(color);
    // Vertical centring needs the number of lines before the first is drawn.
    int lines = 0;
    EachLine(text, [&](std::string_view) { ++lines; });
    // Whole pixels: centred, rounded down.
    int y = centre ? box.Top + HalfDown(box.Height() - face.LineHeight * lines) : box.Top;
    EachLine(text, [&](std::string_view line) {
        int x = centre ? box.Left + HalfDown(box.Width() - WidthOf(face, line)) : box.Left;
        for (std::size_t at = 0; at < line.size();) {
            const TGlyph* g = GlyphOf(face, NextLetter(line, at));
            // NextLetter has already advanced, so a letter without a glyph is skipped and takes no
            // width.
            if (!g) continue;
            for (int row = 0; row < g->Height; ++row) {
                const int py = y + g->Top + row;
                if (py < area.Top || py >= area.Bottom) continue;
                const std::uint8_t* cover =
                    face.Coverage + g->Coverage + std::size_t(row) * std::size_t(g->Width);
                vcl::TPixel* pixels = target.Row(py);
                for (int col = 0; col < g->Width; ++col) {
                    const int px = x + g->Left + col;
                    // Columns are clipped one by one so that cover and pixel stay in step.
                    if (cover[col] && px >= area.Left && px < area.Right)
                        pixels[px] = Blend(pixels[px], ink, cover[col]);
                }
            }
            // The pen moves on even when the letter was clipped away, so a partial repaint puts
            // letters where a full one does.
            x += g->Advance;
        }
        y += face.LineHeight;
    });
}

} // namespace webhost
