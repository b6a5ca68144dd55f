// Sector One in a web page. The page (page/page.js) starts the game and
// hands it its events through these functions. The game's saves live in
// the browser's storage (WebStorage.h); a file to download or one the
// player opened passes through the module's memory (MemoryStorage.h).
#include "app/MemoryStorage.h"
#include "app/Placement.h"
#include "app/SaveNames.h"
#include "app/Session.h"
#include "assets/FilesApart.h"
#include "game/SaveFile.h"
#include "shell/l10n/TextTable.h"
#include "shell/vcl/Form.h"
#include "shell/web/PageLanguage.h"
#include "shell/web/PageTexts.h"
#include "shell/web/WebHost.h"
#include "shell/web/WebStorage.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

// clang-format off
EM_JS(void, page_log, (const char* line), { Module.page.log(UTF8ToString(line)); });
EM_JS(void, page_download, (const char* bytes, int length, const char* name), {
    Module.page.download(bytes, length, UTF8ToString(name));
});
// These two wait for the player, as the boxes do (WebHost.cpp). The file
// opened: its name, and its bytes put where bytes and length point.
EM_JS(char*, page_open_file, (char** bytes, int* length), {
    const wait = () => Module.page.openFile(bytes, length).then(name => name === null ? 0 : allocateUTF8(name));
    return typeof Asyncify === 'undefined' ? wait() : Asyncify.handleAsync(wait);
});
// The last games to load from, rows of fields (see WebGame::Open); the
// entry chosen, "" for none, or kOtherFile.
EM_JS(char*, page_choose_game, (const char* games, const char* words), {
    const wait = () => Module.page.chooseGame(UTF8ToString(games), UTF8ToString(words)).then(allocateUTF8);
    return typeof Asyncify === 'undefined' ? wait() : Asyncify.handleAsync(wait);
});
EM_JS(void, page_ended, (const char* language, const char* text, const char* resume, const char* fresh), {
    Module.page.ended(UTF8ToString(language), UTF8ToString(text), UTF8ToString(resume), UTF8ToString(fresh));
});
EM_JS(void, page_language, (const char* language), { Module.page.language(UTF8ToString(language)); });
// clang-format on

namespace {

const char* const kPaused = PAGE_TEXT("Game", "Игра сохранена и продолжится, когда вы вернётесь.");
const char* const kOver = PAGE_TEXT("Game", "Игра окончена.");
const char* const kContinue = PAGE_TEXT("Game", "Продолжить");
const char* const kStartNew = PAGE_TEXT("Game", "Новая игра");
// The load list, in the desktop edition's words.
const char* const kLoadGame = PAGE_TEXT("Game", "Загрузить игру");
const char* const kWhen = PAGE_TEXT("Game", "Когда");
const char* const kWhere = PAGE_TEXT("Game", "Где");
const char* const kHeld = PAGE_TEXT("Game", "Что при себе");
const char* const kNoGames = PAGE_TEXT("Game", "Сохранённых игр ещё нет.");
const char* const kLoad = PAGE_TEXT("Game", "Загрузить");
const char* const kOtherFile = PAGE_TEXT("Game", "Другой файл…");
const char* const kCancel = PAGE_TEXT("Game", "Отмена");
const char* const kGameOver = PAGE_TEXT("Game", "игра окончена");
const char* const kPreviousAutosave = PAGE_TEXT("Game", "предыдущее автосохранение");
// Between the page and the module: fields of a row, rows, and the choice
// of a file instead of a game of the list.
constexpr char kField = '\x1f', kRow = '\x1e';
constexpr char kChoseFile[] = "\x01";

// By hand, not with a string stream: the streams and their locales would
// be the only ones in the module, and start with it.
std::vector<std::string> Split(std::string_view list) {
    std::vector<std::string> parts;
    for (std::size_t from = 0; from < list.size();) {
        const std::size_t comma = std::min(list.find(',', from), list.size());
        if (comma > from) parts.emplace_back(list.substr(from, comma - from));
        from = comma + 1;
    }
    return parts;
}

// What a downloaded save is called: the game and the moment.
std::string DownloadName() {
    const std::time_t now = std::time(nullptr);
    char stamp[32] = "";
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M", std::localtime(&now));
    return "sector-one-" + std::string(stamp) + std::string(app::kSaveExtension);
}

// One game on the page: the host and the session that every host shares.
class WebGame {
  public:
    explicit WebGame(const std::string& language)
        : host_(language,
                [](const vcl::TForm& form, vcl::TSize outer, vcl::TRect desk) {
                    return app::PlaceFrame(form.Description(), outer, desk, desk);
                }),
          session_(host_, std::make_unique<webhost::WebStorage>()) {
        // The details of what went wrong stay with the page, off the console.
        session_.Log = [](const std::string& line) { page_log(line.c_str()); };
        host_.AfterInput = [this] { session_.AfterInput(); };
        host_.OnEnd = [this] { Ended(); };
    }

    webhost::WebHost& Host() { return host_; }
    app::Session& Session() { return session_; }

    void Start(bool resume) {
        host_.Deliver([&] {
            session_.Begin({resume, {}});
            session_.Run();
        });
    }

    void Key(webhost::TPageKey key, bool shift) {
        vcl::TShiftState state;
        state.Shift = shift;
        host_.Deliver([&] {
            switch (key) {
            case webhost::TPageKey::Tab:
                return host_.Desk().KeyDown(vcl::TKey::Tab, state);
            case webhost::TPageKey::Space:
                return host_.Desk().KeyDown(vcl::TKey::Space, state);
            case webhost::TPageKey::Return:
                return host_.Desk().KeyDown(vcl::TKey::Return, state);
            case webhost::TPageKey::QuickSave:
                return session_.QuickSave();
            case webhost::TPageKey::QuickLoad:
                return session_.QuickLoad();
            case webhost::TPageKey::SaveFile:
                return Download();
            case webhost::TPageKey::OpenFile:
                return Open();
            }
        });
    }

    // The page is left (closed, reloaded, hidden): the game as it stands,
    // with no box to say anything, as nobody is there to read it.
    void Leave() {
        if (!host_.Ended()) session_.SaveUnattended();
    }

  private:
    // A file for the browser's downloads, by its name alone.
    void Download() {
        const std::string name = DownloadName();
        app::MemoryStorage file;
        session_.SaveTo(file, name);
        const app::Contents saved = file.Read(name, game::kMaxSaveBytes);
        if (!saved.problem) page_download(saved.bytes.data(), int(saved.bytes.size()), name.c_str());
    }

    // Ctrl+O: one of the last games, or a file, as on the desktop.
    void Open() {
        std::string rows;
        for (const app::Listing& game : session_.List()) {
            std::string where = game.roomName;
            if (game.ended) where += " — " + host_.Translate(kGameOver);
            if (game.previous) where += " — " + host_.Translate(kPreviousAutosave);
            std::string held;
            for (const std::string& item : game.items)
                held += (held.empty() ? "" : ", ") + item;
            const bool loads = game.problem.empty();
            rows += game.entry + kField + std::to_string(game.played) + kField + where + kField +
                    (loads ? held : game.problem) + kField + (loads ? "1" : "0") + kRow;
        }
        std::string words;
        for (const char* word : {kLoadGame, kWhen, kWhere, kHeld, kNoGames, kLoad, kOtherFile, kCancel})
            words += host_.Translate(word) + kField;
        char* chosen = page_choose_game(rows.c_str(), words.c_str());
        const std::string entry(chosen);
        std::free(chosen);
        if (entry == kChoseFile)
            OpenFile();
        else if (!entry.empty())
            session_.LoadListed(entry);
    }

    void OpenFile() {
        char* bytes = nullptr;
        int length = 0;
        char* chosen = page_open_file(&bytes, &length);
        if (!chosen) return;
        const std::string name(chosen);
        std::free(chosen);
        app::MemoryStorage file;
        file.Write(name, std::string_view(bytes, std::size_t(length)), app::Storage::Mode::Replace, 0);
        std::free(bytes);
        session_.LoadFrom(file, name);
    }

    void Ended() {
        // The game closed by the player waits in the autosave; an ending is over.
        const bool paused = session_.Application().ClosedByPlayer();
        page_ended(host_.Language().c_str(), host_.Translate(paused ? kPaused : kOver).c_str(),
                   paused ? host_.Translate(kContinue).c_str() : "", host_.Translate(kStartNew).c_str());
    }

    webhost::WebHost host_;
    app::Session session_;
};

webhost::TPointerEvent PointerEvent(int kind, int button, double x, double y, double time, int mods) {
    webhost::TPointerEvent e;
    e.Kind = kind == 1   ? webhost::TPointerKind::Touch
             : kind == 2 ? webhost::TPointerKind::Pen
                         : webhost::TPointerKind::Mouse;
    e.Button = button;
    e.X = x, e.Y = y, e.Time = time;
    e.Shift = mods & 1, e.Ctrl = mods & 2, e.Alt = mods & 4;
    return e;
}

} // namespace

extern "C" {

// The pictures' file (pictures.bin), fetched by the page beside the module:
// once, before the first game. Whether it was that file.
EMSCRIPTEN_KEEPALIVE int web_take_pictures(const std::uint8_t* bytes, int size) {
    return assets::TakeFilesApart({bytes, std::size_t(size)}) ? 1 : 0;
}

// The language: ?lang= (asked), else the browser's languages in order
// (preferred, comma-separated). A new game unless resume.
EMSCRIPTEN_KEEPALIVE WebGame* web_start(const char* asked, const char* preferred, int resume, int width,
                                        int height, double pixelRatio) {
    const std::vector<std::string> languages = Split(preferred);
    const std::string language = webhost::PageLanguage(asked, languages, l10n::TableLanguages());
    page_language(language.c_str());
    auto* page = new WebGame(language);
    page->Host().Resize(width, height, pixelRatio);
    page->Start(resume != 0);
    page->Host().Paint();
    return page;
}

EMSCRIPTEN_KEEPALIVE void web_resize(WebGame* page, int width, int height, double pixelRatio) {
    page->Host().Resize(width, height, pixelRatio);
}

// type: 0 down, 1 up, 2 move; kind: 0 mouse, 1 touch, 2 pen; mods: 1 Shift, 2 Ctrl, 4 Alt.
EMSCRIPTEN_KEEPALIVE void web_pointer(WebGame* page, int type, int kind, int button, double x, double y,
                                      double time, int mods) {
    if (page->Host().Ended()) return;
    const webhost::TPointerEvent e = PointerEvent(kind, button, x, y, time, mods);
    webhost::PageInput& input = page->Host().Input();
    page->Host().Deliver([&] {
        if (type == 0)
            input.Down(e);
        else if (type == 1)
            input.Up(e);
        else
            input.Move(e);
    });
}

// key: TPageKey's order.
EMSCRIPTEN_KEEPALIVE void web_key(WebGame* page, int key, int shift) {
    if (page->Host().Ended() || key < 0 || key > int(webhost::TPageKey::OpenFile)) return;
    page->Key(webhost::TPageKey(key), shift != 0);
}

EMSCRIPTEN_KEEPALIVE void web_paint(WebGame* page) {
    page->Host().Paint();
}

EMSCRIPTEN_KEEPALIVE void web_leave(WebGame* page) {
    page->Leave();
}

// For measuring: the room on screen painted again in full, as when a
// room is entered; its client area's rectangle on the desk goes into area.
EMSCRIPTEN_KEEPALIVE void web_repaint(WebGame* page, int* area) {
    for (vcl::TForm* form : page->Session().Windows()) {
        const auto frame = page->Host().Desk().FrameOf(*form);
        if (!frame || form->Name().rfind("Room", 0) != 0) continue;
        form->Invalidate();
        page->Host().Paint();
        const vcl::TRect r = frame->Client();
        area[0] = r.Left, area[1] = r.Top, area[2] = r.Width(), area[3] = r.Height();
        return;
    }
}

// Where a player finds something on the canvas, in its CSS pixels, packed
// as x * 65536 + y; -1 when it is not to be seen. An empty control names
// the window's title bar, "close" its close box, "@x,y" a point of its
// client area.
EMSCRIPTEN_KEEPALIVE int web_where(WebGame* page, const char* window, const char* control) {
    vcl::TForm* form = nullptr;
    for (vcl::TForm* f : page->Session().Windows())
        if (f->Name() == window) form = f;
    if (!form) return -1;
    const auto frame = page->Host().Desk().FrameOf(*form);
    if (!frame) return -1;
    vcl::TRect r;
    if (*control == '\0') {
        r = frame->Title();
        r.Right = r.Left + 40;
    } else if (std::string(control) == "close") {
        r = frame->CloseBox();
    } else if (int x = 0, y = 0; std::sscanf(control, "@%d,%d", &x, &y) == 2) {
        if (!form->ClientArea().Contains(x, y)) return -1;
        r = vcl::Bounds(frame->Client().Left + x, frame->Client().Top + y, 1, 1);
    } else {
        const vcl::TControl* c = form->FindComponent(control);
        if (!c || !c->Visible()) return -1;
        const vcl::TRect client = frame->Client();
        const vcl::TRect inside = c->BoundsRect().Intersect(form->ClientArea());
        r = vcl::Bounds(client.Left + inside.Left, client.Top + inside.Top, inside.Width(), inside.Height());
    }
    if (r.Empty()) return -1;
    double x = 0, y = 0;
    page->Host().Input().CssPoint({r.Left + r.Width() / 2, r.Top + r.Height() / 2}, x, y);
    return int(x) * 65536 + int(y);
}

} // extern "C"
