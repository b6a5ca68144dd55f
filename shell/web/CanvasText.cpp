/*
 * Measures and draws text by calling the page's JavaScript, and remembers both kinds of answer. A
 * drawing call copies the target's pixels into a scratch buffer, lets the page draw over them
 * there, keeps the pixels from before and after, and copies the result back. When the same text
 * comes again over the same pixels, the stored result is copied and the page is not asked.
 */
#include "CanvasText.h"

#include <emscripten.h>

#include <algorithm>

// clang-format off
EM_JS(int, page_measure_text, (const char* font, const char* text), {
    return Module.page.measureText(UTF8ToString(font), UTF8ToString(text));
});
EM_JS(void, page_draw_text, (vcl::TPixel* pixels, int width, int height, const char* font, const char* colour,
                             const char* text, int left, int top, int boxWidth, int boxHeight, int centre), {
    Module.page.drawText(pixels, width, height, UTF8ToString(font), UTF8ToString(colour), UTF8ToString(text),
                         left, top, boxWidth, boxHeight, centre !== 0);
});
// clang-format on

namespace webhost {

// Bold at height 13 gives: bold 13px "DejaVu Sans". Any name but "Arial Narrow" falls to that
// family.
std::string CssFont(const vcl::TFont& font) {
    std::string family = "DejaVu Sans";
    if (font.Name == "Arial Narrow") family = "Liberation Sans Narrow";
    return std::string(font.Bold ? "bold " : "") + std::to_string(font.Height) + "px \"" + family + "\"";
}

vcl::TSize CanvasText::Measure(const vcl::TFont& font, std::string_view text) {
    const std::string css = CssFont(font);
    // The key's own copy of the text also supplies the closing zero that a string_view need not
    // have.
    auto key = std::make_pair(css, std::string(text));
    if (auto it = measured_.find(key); it != measured_.end()) return it->second;
    const int packed = page_measure_text(css.c_str(), key.second.c_str());
    // Width in the upper 16 bits, height in the lower: 0x0028000D is 40 by 13.
    const vcl::TSize size{packed >> 16, packed & 0xFFFF};
    measured_.emplace(std::move(key), size);
    return size;
}

void CanvasText::Draw(vcl::TRaster& target, const vcl::TRect& clip, const vcl::TRect& box,
                      const vcl::TFont& font, vcl::TColor color, std::string_view text,
                      vcl::TTextAlign align) {
    // Past so many, the texts drawn so far are forgotten.
    constexpr std::size_t kKept = 512;
    // Kept within the target, so the row copies below stay inside its pixels.
    const vcl::TRect area = clip.Intersect(target.Area());
    if (area.Empty() || text.empty()) return;
    scratch_.resize(std::size_t(area.Width()) * std::size_t(area.Height()));
    for (int y = area.Top; y < area.Bottom; ++y)
        std::copy(target.Row(y) + area.Left, target.Row(y) + area.Right,
                  scratch_.data() + std::size_t(y - area.Top) * std::size_t(area.Width()));
    const std::string css = CssFont(font);
    // The scratch buffer starts at the area's corner, so the box is placed relative to it; a box
    // at 10 in an area starting at 25 gets -15.
    const int left = box.Left - area.Left, top = box.Top - area.Top;
    // The text comes last, so its own line breaks cannot be taken for separators. The area's
    // height is left out: another height gives scratch_ another length, and the comparison with
    // Under fails.
    const std::string key = css + '\n' + std::to_string(color) + '\n' + std::to_string(left) + ',' +
                            std::to_string(top) + ',' + std::to_string(box.Width()) + ',' +
                            std::to_string(box.Height()) + ',' + std::to_string(area.Width()) + ',' +
                            std::to_string(int(align)) + '\n' + std::string(text);
    auto it = drawn_.find(key);
    if (it == drawn_.end() || it->second.Under != scratch_) {
        // Clearing invalidates the iterator, which is set again by the insertion below.
        if (drawn_.size() >= kKept) drawn_.clear();
        // Under is copied now because the page overwrites scratch_.
        Drawn drawn{scratch_, {}};
        const std::string colour = "rgb(" + std::to_string(vcl::RedOf(color)) + "," +
                                   std::to_string(vcl::GreenOf(color)) + "," +
                                   std::to_string(vcl::BlueOf(color)) + ")";
        const std::string shown(text);
        // The canvas draws over the pixels already there.
        page_draw_text(scratch_.data(), area.Width(), area.Height(), css.c_str(), colour.c_str(),
                       shown.c_str(), left, top, box.Width(), box.Height(),
                       align == vcl::TTextAlign::Center ? 1 : 0);
        drawn.Over = scratch_;
        it = drawn_.insert_or_assign(key, std::move(drawn)).first;
    }
    const std::vector<vcl::TPixel>& over = it->second.Over;
    for (int y = area.Top; y < area.Bottom; ++y) {
        const vcl::TPixel* row = over.data() + std::size_t(y - area.Top) * std::size_t(area.Width());
        std::copy(row, row + area.Width(), target.Row(y) + area.Left);
    }
}

} // namespace webhost
