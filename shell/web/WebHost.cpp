#include "WebHost.h"

#include "PageTexts.h"
#include "shell/vcl/Form.h"

#include <emscripten.h>

#include <cstdlib>

// clang-format off
EM_ASYNC_JS(void, page_message, (const char* text, const char* ok), {
    await Module.page.message(UTF8ToString(text), UTF8ToString(ok));
});
EM_ASYNC_JS(char*, page_input, (const char* caption, const char* prompt, const char* value, const char* ok,
                                const char* cancel), {
    const answer = await Module.page.input(UTF8ToString(caption), UTF8ToString(prompt), UTF8ToString(value),
                                           UTF8ToString(ok), UTF8ToString(cancel));
    if (answer === null) return 0;
    const size = lengthBytesUTF8(answer) + 1;
    const copy = _malloc(size);
    stringToUTF8(answer, copy, size);
    return copy;
});
EM_JS(void, page_canvas, (int width, int height, int deskWidth, int deskHeight, double zoom), {
    Module.page.canvasSize(width, height, deskWidth, deskHeight, zoom);
});
EM_JS(void, page_put, (const std::uint32_t* pixels, int width, int height, const int* rects, int count), {
    Module.page.put(pixels, width, height, rects, count);
});
EM_JS(void, page_cursor, (int hand), { Module.page.cursor(hand !== 0); });
EM_JS(void, page_schedule_paint, (), { Module.page.schedulePaint(); });
EM_JS(void, page_beep, (), { Module.page.beep(); });
// clang-format on

namespace webhost {
namespace {

const char* const kOk = PAGE_TEXT("Game", "OK");
const char* const kCancel = PAGE_TEXT("Game", "Отмена");

} // namespace

WebHost::WebHost(std::string language, vcl::TDesk::TPlacer placer)
    : catalog_(language), desk_(vcl::kDesignScreen, std::move(placer)) {
    desk_.OnChange = [] { page_schedule_paint(); };
}

WebHost::~WebHost() {
    desk_.OnChange = nullptr;
}

void WebHost::FormCreated(vcl::TForm& form) {
    desk_.Created(form);
    if (!main_) main_ = &form; // the first window created is the main window
}

void WebHost::ShowMessage(const std::string& text) {
    input_.CancelPress();
    Paint();
    page_message(text.c_str(), Translate(kOk).c_str());
}

std::string WebHost::InputBox(const std::string& caption, const std::string& prompt,
                              const std::string& defaultText) {
    input_.CancelPress();
    Paint();
    char* answer = page_input(caption.c_str(), prompt.c_str(), defaultText.c_str(), Translate(kOk).c_str(),
                              Translate(kCancel).c_str());
    if (!answer) return defaultText;
    std::string text(answer);
    std::free(answer);
    return text;
}

void WebHost::Beep() {
    page_beep();
}

void WebHost::RequestEnd() {
    endRequested_ = true;
    if (depth_ == 0 && !ended_) End();
}

void WebHost::End() {
    ended_ = true;
    Paint();
    if (OnEnd) OnEnd();
}

void WebHost::ShowCursor() {
    const vcl::TCursor cursor = ended_ ? vcl::TCursor::crArrow : input_.Cursor();
    if (cursor == cursor_) return;
    cursor_ = cursor;
    page_cursor(cursor == vcl::TCursor::crHandPoint ? 1 : 0);
}

void WebHost::Resize(int cssWidth, int cssHeight, double pixelRatio) {
    input_.Resize(cssWidth, cssHeight, pixelRatio);
    const vcl::TSize canvas = input_.CanvasSize();
    const vcl::TSize desk = desk_.Size();
    page_canvas(canvas.Width, canvas.Height, desk.Width, desk.Height, input_.Zoom());
    picture_ = vcl::TRaster(); // the whole desk again, at its new size
    Paint();
}

void WebHost::Paint() {
    const std::vector<vcl::TRect> changed = desk_.Paint(picture_, text_);
    if (changed.empty()) return;
    std::vector<int> rects;
    for (const vcl::TRect& r : changed)
        rects.insert(rects.end(), {r.Left, r.Top, r.Width(), r.Height()});
    // The desk's pixels are laid out as the canvas takes them.
    page_put(picture_.Pixels.data(), picture_.Width, picture_.Height, rects.data(), int(changed.size()));
}

} // namespace webhost
