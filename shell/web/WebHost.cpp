#include "WebHost.h"

#include "PageTexts.h"
#include "shell/vcl/Form.h"

#include <emscripten.h>

#include <cstdlib>

// clang-format off
// The boxes wait for the player: the module is suspended until the promise
// is kept, by the browser where it can (the page imports these as
// WebAssembly.Suspending), by the module's own unwinding elsewhere.
EM_JS(void, page_message, (const char* text, const char* ok), {
    const wait = () => Module.page.message(UTF8ToString(text), UTF8ToString(ok));
    return typeof Asyncify === 'undefined' ? wait() : Asyncify.handleAsync(wait);
});
EM_JS(char*, page_input, (const char* caption, const char* prompt, const char* value, const char* ok,
                          const char* cancel), {
    const wait = () => Module.page.input(UTF8ToString(caption), UTF8ToString(prompt), UTF8ToString(value),
                                         UTF8ToString(ok), UTF8ToString(cancel))
                           .then(answer => answer === null ? 0 : allocateUTF8(answer));
    return typeof Asyncify === 'undefined' ? wait() : Asyncify.handleAsync(wait);
});
EM_JS(void, page_canvas, (int width, int height, int deskWidth, int deskHeight, double zoom), {
    Module.page.canvasSize(width, height, deskWidth, deskHeight, zoom);
});
EM_JS(void, page_put, (const vcl::TPixel* pixels, int width, int height, int left, int top, int x, int y,
                       int areaWidth, int areaHeight), {
    Module.page.put(pixels, width, height, left, top, x, y, areaWidth, areaHeight);
});
// The desk's own colour over the area (x, y, width, height) of the desk.
EM_JS(void, page_fill, (int x, int y, int width, int height, int red, int green, int blue), {
    Module.page.fill(x, y, width, height, red, green, blue);
});
EM_JS(void, page_show, (), { Module.page.show(); });
EM_JS(void, page_cursor, (int kind), { Module.page.cursor(kind); });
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
    // 0 the arrow, 1 the hand, 2 the upward arrow.
    page_cursor(cursor == vcl::TCursor::crHandPoint ? 1 : cursor == vcl::TCursor::crUpArrow ? 2 : 0);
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
    // Each piece from where its pixels are, laid out as the canvas takes them.
    for (const vcl::TDesk::TPiece& piece : desk_.PaintPieces(picture_, text_)) {
        const vcl::TRect& r = piece.Area;
        if (piece.DeskColour) {
            page_fill(r.Left, r.Top, r.Width(), r.Height(), vcl::RedOf(vcl::kDeskColor),
                      vcl::GreenOf(vcl::kDeskColor), vcl::BlueOf(vcl::kDeskColor));
            continue;
        }
        const vcl::TRaster& source = piece.Source ? *piece.Source : picture_;
        page_put(source.Pixels.data(), source.Width, source.Height, piece.Origin.X, piece.Origin.Y, r.Left,
                 r.Top, r.Width(), r.Height());
    }
    page_show();
}

} // namespace webhost
