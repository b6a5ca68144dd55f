/*
 * Turns a game into JSON text and back. Writing keeps, for each control, only the fields that
 * differ from the scene as built; reading starts from the built scene and lays the file's fields
 * over it, so a field left out returns to its built value. VisitFields gives both directions the
 * same field names. LoadGame changes the windows only after the syntax, every field and the rules
 * across windows have been checked on a separate GameState.
 */
#include "SaveFile.h"

#include "game/Json.h"
#include "game/Texts.h"

#include <cstdint>
#include <limits>

#ifndef SECTOR_ONE_VERSION
// Goes into the file as gameVersion. The reader asks only that it be a text; whether a file can be
// read is decided by formatVersion.
#define SECTOR_ONE_VERSION "unknown"
#endif

namespace game {
namespace {

// Compared exactly on reading, so changing it makes every file saved before unreadable.
constexpr std::string_view kFormatName = "sector-one saved game";

// Both ends are allowed values.
struct Range {
    std::int64_t min, max;
};
constexpr Range kAnyTag{std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
// Room for any scene, and small enough that a control drawn at that size
// costs a few megabytes at most.
constexpr Range kCoordinate{-1024, 1024};
// A size of 0 is allowed, a negative one is not.
constexpr Range kExtent{0, 1024};
constexpr Range kScreen{-100000, 100000};

// Numbers the game uses to name something: a slot, a room. Any other value
// would make a handler look for a control that is not there.
struct NamedNumber {
    std::string_view window, control; // an empty control: the window itself
    Range range;
};
// CheckRules finds windows and controls by these names, so they must be spelt as in the scenes.
// Room numbers start at 0, which names no room and is what a button without a target holds.
constexpr NamedNumber kNamedNumbers[] = {
    {"THINGS", "", {0, 10}},
    {"THINGS", "Thing1", {0, 1}},
    {"THINGS", "Thing2", {0, 1}},
    {"THINGS", "Thing3", {0, 1}},
    {"THINGS", "Thing4", {0, 1}},
    {"THINGS", "Thing5", {0, 1}},
    {"THINGS", "Thing6", {0, 1}},
    {"THINGS", "Thing7", {0, 1}},
    {"THINGS", "Thing8", {0, 1}},
    {"THINGS", "Thing9", {0, 1}},
    {"THINGS", "Thing10", {0, 1}},
    {"HUD", "", {0, kRoomCount}},
    {"HUD", "ToLeft", {0, kRoomCount}},
    {"HUD", "ToRight", {0, kRoomCount}},
    {"HUD", "Back", {0, kRoomCount}},
};

// Used for writing and for reading alike, so the two spellings cannot drift apart.
std::string_view ShapeName(vcl::TBevelShape shape) {
    return shape == vcl::TBevelShape::bsFrame ? "frame" : "box";
}

// Every saved value of a control, by its name in the file. `visit` is
// called as visit(name, field) for flags, texts and shapes and as
// visit(name, field, range) for numbers; only the fields of the kind.
template <class State, class Visit> void VisitFields(vcl::TControlKind kind, State& s, Visit&& visit) {
    // State is const when a control is written and changeable when it is read. A field added here
    // is saved and loaded at once, but its type needs an overload in Literals and one of
    // Reader::ReadField.
    visit("visible", s.Visible);
    visit("enabled", s.Enabled);
    visit("tag", s.Tag, kAnyTag);
    visit("hint", s.Hint);
    visit("left", s.Left, kCoordinate);
    visit("top", s.Top, kCoordinate);
    visit("width", s.Width, kExtent);
    visit("height", s.Height, kExtent);
    visit("accessibleName", s.AccessibleName);
    // A field the kind lacks is never visited, so it is not written, and a file that gives it is
    // refused for an unknown field.
    if (vcl::HasText(kind)) visit("text", s.Text);
    if (vcl::HasHiddenText(kind)) visit("hiddenText", s.HiddenText);
    if (vcl::HasPicture(kind)) visit("picture", s.Picture);
    if (vcl::HasShape(kind)) visit("shape", s.Shape);
}

// Writing.

// A control's fields as JSON literals, in the order of VisitFields.
struct Literals {
    // The names are views of the string literals in VisitFields, which last as long as the
    // program.
    std::vector<std::pair<std::string_view, std::string>> items;

    void operator()(std::string_view name, const bool& value) {
        items.emplace_back(name, value ? "true" : "false");
    }
    // The range is ignored: limits are enforced on reading, not on writing.
    void operator()(std::string_view name, const int& value, Range) {
        items.emplace_back(name, std::to_string(value));
    }
    void operator()(std::string_view name, const std::string& value) {
        items.emplace_back(name, json::Quote(value));
    }
    void operator()(std::string_view name, const vcl::TBevelShape& value) {
        items.emplace_back(name, json::Quote(ShapeName(value)));
    }
};

// Collects the text. Nothing checks that braces match; the caller opens and closes them through
// Raw.
class Writer {
  public:
    // Moves the text out, so it can be called only on a writer that is being given up.
    std::string Text() && { return std::move(out_); }
    void Raw(std::string_view s) { out_ += s; }

    // Opens the members of an object written on one line.
    void Begin() { first_ = true; }
    // The name is quoted here, but the literal must be JSON already: a text has to go through
    // json::Quote first.
    void Member(std::string_view name, std::string_view literal) {
        out_ += first_ ? "" : ", ";
        first_ = false;
        out_ += json::Quote(name);
        out_ += ": ";
        out_ += literal;
    }

  private:
    std::string out_;
    bool first_ = true;
};

// Reading.

class Reader {
  public:
    // Holds the game as const, so whatever the file says, the findings go into a GameState of its
    // own. One reader serves one file; its error means something only after Read has returned
    // nothing.
    explicit Reader(const Game& game) : game_(game) {}

    std::optional<GameState> Read(const json::Value& root) {
        if (root.kind != json::Kind::Object)
            return Fail(Say(GAME_TEXT("Game", "это не файл сохранённой игры")));
        const json::Value* format = root.Find("format");
        if (!format || format->kind != json::Kind::String || format->string != kFormatName)
            return Fail(Say(GAME_TEXT("Game", "это не файл сохранённой игры")));
        // The version is tested before the unknown fields, so a file from a later format is
        // reported as newer, not as having a strange field.
        const json::Value* version = root.Find("formatVersion");
        if (!version || version->kind != json::Kind::Number || version->number < 1)
            return Fail(Say(GAME_TEXT("Game", "в файле нет правильной версии формата")));
        // Remembered beside the message, as ReadSaveFile needs it to tell Newer from Refused.
        newer_ = version->number > kSaveFormatVersion;
        if (newer_)
            return Fail(Say(
                GAME_TEXT("Game",
                          "файл записан более новой версией игры (формат %1, эта версия читает формат %2)"),
                {std::to_string(version->number), std::to_string(kSaveFormatVersion)}));
        for (std::size_t i = 0; i < root.keys.size(); ++i) {
            const std::string& key = root.keys[i];
            if (key != "format" && key != "formatVersion" && key != "gameVersion" && key != "windows")
                return Fail(Say(GAME_TEXT("Game", "неизвестное поле «%1»"), {key}));
        }
        const json::Value* gameVersion = root.Find("gameVersion");
        if (gameVersion && gameVersion->kind != json::Kind::String)
            return Fail(Say(GAME_TEXT("Game", "поле «gameVersion» должно быть текстом")));
        const json::Value* windows = root.Find("windows");
        if (!windows || windows->kind != json::Kind::Object)
            return Fail(Say(GAME_TEXT("Game", "в файле нет окон")));

        GameState state;
        // One entry for each window, in the order of Windows(), so a single index serves the
        // state, the seen flags and the game's own list.
        for (const vcl::TForm* form : game_.Windows())
            state.Windows.push_back(BuiltWindowState(*form));
        std::vector<bool> seen(state.Windows.size(), false);
        for (std::size_t i = 0; i < windows->keys.size(); ++i) {
            const std::string& name = windows->keys[i];
            const std::size_t at = WindowIndex(name);
            if (at == kNone) return Fail(Say(GAME_TEXT("Game", "неизвестное окно «%1»"), {name}));
            // The parser refuses a repeated name, so no window is read twice.
            seen[at] = true;
            if (!ReadWindow(*game_.Windows()[at], windows->items[i], state.Windows[at])) return std::nullopt;
        }
        // Every window must be named in the file, even one with nothing changed; a missing one is
        // not silently taken as built.
        for (std::size_t i = 0; i < seen.size(); ++i)
            if (!seen[i]) return Fail(Say(GAME_TEXT("Game", "нет окна «%1»"), {state.Windows[i].Name}));
        // Runs last because it needs the merged state: values the file leaves out are checked as
        // well.
        if (!CheckRules(state)) return std::nullopt;
        return state;
    }

    const std::string& Error() const { return error_; }
    bool Newer() const { return newer_; }

  private:
    static constexpr std::size_t kNone = std::size_t(-1);

    // Returns nullopt itself, so Read can record the message and leave in one statement; Refuse
    // does the same for the methods that return bool.
    std::nullopt_t Fail(std::string error) {
        error_ = std::move(error);
        return std::nullopt;
    }
    bool Refuse(std::string error) {
        error_ = std::move(error);
        return false;
    }
    // Messages are for the player: in the player's language.
    std::string Say(const std::string& text, const std::vector<std::string>& values = {}) const {
        return game_.Application().Format(text, values);
    }
    // "«Room9.Man1»": a control, or any path of names.
    std::string Named(const std::string& path) const {
        //: a name from a saved game's file, such as Room9.Man1, in quotes
        return Say(GAME_TEXT("Game", "«%1»"), {path});
    }
    // "окно «Room9», поле «tag»"
    std::string Field(const std::string& where, const std::string& key) const {
        //: %1 is a window or a control, %2 a field of it in a saved game's file
        return Say(GAME_TEXT("Game", "%1, поле «%2»"), {where, key});
    }

    std::size_t WindowIndex(std::string_view name) const {
        const auto& windows = game_.Windows();
        for (std::size_t i = 0; i < windows.size(); ++i)
            if (windows[i]->Name() == name) return i;
        return kNone;
    }

    bool ReadBool(const json::Value& v, const std::string& where, bool& out) {
        if (v.kind != json::Kind::Bool)
            return Refuse(Say(GAME_TEXT("Game", "%1: ожидается true или false"), {where}));
        out = v.boolean;
        return true;
    }
    bool ReadNumber(const json::Value& v, const std::string& where, Range r, int& out) {
        if (v.kind != json::Kind::Number)
            return Refuse(Say(GAME_TEXT("Game", "%1: ожидается целое число"), {where}));
        // Compared as 64-bit numbers, before the cast. Cast first, 4294967296 would become 0 in a
        // 32-bit int and pass.
        if (v.number < r.min || v.number > r.max)
            return Refuse(Say(GAME_TEXT("Game", "%1: недопустимое значение"), {where}));
        out = int(v.number);
        return true;
    }
    bool ReadText(const json::Value& v, const std::string& where, std::string& out) {
        if (v.kind != json::Kind::String)
            return Refuse(Say(GAME_TEXT("Game", "%1: ожидается текст"), {where}));
        out = v.string;
        return true;
    }

    // On entry w holds the window as built, and each key overwrites one field. The order of the
    // keys does not matter. A failure may leave w partly changed, which does no harm as Read then
    // drops the whole state.
    bool ReadWindow(const vcl::TForm& form, const json::Value& v, WindowState& w) {
        const std::string where = Say(GAME_TEXT("Game", "окно «%1»"), {w.Name});
        if (v.kind != json::Kind::Object)
            return Refuse(Say(GAME_TEXT("Game", "%1: ожидается объект"), {where}));
        // The one required field: WriteSaveFile always writes it, while the others may be left
        // out.
        if (!v.Find("visible")) return Refuse(Say(GAME_TEXT("Game", "%1: нет поля «visible»"), {where}));
        for (std::size_t i = 0; i < v.keys.size(); ++i) {
            const std::string& key = v.keys[i];
            const json::Value& item = v.items[i];
            const std::string field = Field(where, key);
            bool ok;
            if (key == "visible")
                ok = ReadBool(item, field, w.Visible);
            else if (key == "tag")
                ok = ReadNumber(item, field, kAnyTag, w.Tag);
            else if (key == "hint")
                ok = ReadText(item, field, w.Hint);
            else if (key == "place")
                ok = ReadPlace(item, field, w.Place);
            else if (key == "controls")
                ok = ReadControls(form, item, where, w);
            else
                ok = Refuse(Say(GAME_TEXT("Game", "%1: неизвестное поле «%2»"), {where, key}));
            if (!ok) return false;
        }
        return true;
    }

    bool ReadPlace(const json::Value& v, const std::string& where, std::optional<vcl::TPoint>& place) {
        // Find gives nullptr for anything but an object, so it may be asked before the kind is
        // tested.
        const json::Value* left = v.Find("left");
        const json::Value* top = v.Find("top");
        // Two keys in all, with both names found, leaves no room for an unknown one.
        if (v.kind != json::Kind::Object || v.keys.size() != 2 || !left || !top)
            return Refuse(Say(GAME_TEXT("Game", "%1: ожидается {\"left\": …, \"top\": …}"), {where}));
        vcl::TPoint p;
        if (!ReadNumber(*left, where, kScreen, p.X) || !ReadNumber(*top, where, kScreen, p.Y)) return false;
        // Set only when both numbers are good, so a place is never half read.
        place = p;
        return true;
    }

    bool ReadControls(const vcl::TForm& form, const json::Value& v, const std::string& where,
                      WindowState& w) {
        if (v.kind != json::Kind::Object)
            return Refuse(Say(GAME_TEXT("Game", "%1: ожидается объект"), {Field(where, "controls")}));
        // The index found in this list is also used for w.Controls, which BuiltWindowState filled
        // from BuiltStates; both must keep the same order.
        const auto& controls = form.Controls();
        for (std::size_t i = 0; i < v.keys.size(); ++i) {
            const std::string& name = v.keys[i];
            std::size_t at = kNone;
            for (std::size_t k = 0; k < controls.size(); ++k)
                if (controls[k]->Name() == name) at = k;
            if (at == kNone)
                return Refuse(Say(GAME_TEXT("Game", "в окне «%1» нет элемента «%2»"), {w.Name, name}));
            if (!ReadControl(*controls[at], v.items[i], w.Name + "." + name, w.Controls[at])) return false;
        }
        return true;
    }

    bool ReadControl(const vcl::TControl& control, const json::Value& v, const std::string& where,
                     vcl::TControlState& state) {
        if (v.kind != json::Kind::Object)
            return Refuse(Say(GAME_TEXT("Game", "%1: ожидается объект"), {Named(where)}));
        for (std::size_t i = 0; i < v.keys.size(); ++i) {
            const std::string& key = v.keys[i];
            const json::Value& item = v.items[i];
            const std::string field = Field(Named(where), key);
            bool found = false, ok = true;
            // VisitFields offers every field of the control and this picks the one named by the
            // key. The pack holds a Range for a number and is empty otherwise, which selects the
            // ReadField overload.
            auto read = [&](std::string_view name, auto& target, auto... range) {
                if (name != key) return;
                found = true;
                ok = ReadField(item, field, target, range...);
            };
            VisitFields(control.Kind(), state, read);
            // Tells a name that matched nothing from a known field with a bad value, for which ok
            // is false and the message is already set.
            if (!found)
                return Refuse(Say(GAME_TEXT("Game", "%1: неизвестное поле «%2»"), {Named(where), key}));
            if (!ok) return false;
        }
        return true;
    }

    bool ReadField(const json::Value& v, const std::string& where, bool& out) {
        return ReadBool(v, where, out);
    }
    bool ReadField(const json::Value& v, const std::string& where, int& out, Range r) {
        return ReadNumber(v, where, r, out);
    }
    bool ReadField(const json::Value& v, const std::string& where, std::string& out) {
        return ReadText(v, where, out);
    }
    bool ReadField(const json::Value& v, const std::string& where, vcl::TBevelShape& out) {
        // Read into a local first, so out changes only for one of the two known names.
        std::string name;
        if (!ReadText(v, where, name)) return false;
        if (name == ShapeName(vcl::TBevelShape::bsBox))
            out = vcl::TBevelShape::bsBox;
        else if (name == ShapeName(vcl::TBevelShape::bsFrame))
            out = vcl::TBevelShape::bsFrame;
        else
            return Refuse(Say(GAME_TEXT("Game", "%1: ожидается \"box\" или \"frame\""), {where}));
        return true;
    }

    bool KnownPicture(const std::string& id) const {
        try {
            // A source may report an unknown id by an empty picture, as the built-in one does, or
            // by an exception. Both count as unknown.
            return !game_.Application().LoadPicture(id).Empty();
        } catch (const std::exception&) {
            return false;
        }
    }

    // What holds across windows: pictures exist, numbers name what is there,
    // and the main window stays on screen so the game can go on.
    bool CheckRules(const GameState& state) {
        for (std::size_t i = 0; i < state.Windows.size(); ++i) {
            const WindowState& w = state.Windows[i];
            const vcl::TForm& form = *game_.Windows()[i];
            // The main window, and one that is open from the start with no
            // close box, the player could never bring back.
            const vcl::TWindowSpec& desc = form.Description();
            const bool alwaysOpen =
                &form == game_.Windows().front() || (desc.Visible && !desc.BorderIcons.SystemMenu);
            if (alwaysOpen && !w.Visible)
                return Refuse(Say(GAME_TEXT("Game", "окно «%1» должно быть открыто"), {w.Name}));
            for (std::size_t k = 0; k < w.Controls.size(); ++k) {
                const std::string& id = w.Controls[k].Picture;
                // A control that keeps its built picture is passed without loading anything. Ids
                // that pass here are loaded again by RestoreGame, which has no way to refuse one.
                if (!id.empty() && id != form.BuiltStates()[k].Picture && !KnownPicture(id))
                    return Refuse(Say(GAME_TEXT("Game", "%1: неизвестная картинка «%2»"),
                                      {Named(w.Name + "." + form.Controls()[k]->Name()), id}));
            }
            for (const NamedNumber& n : kNamedNumbers) {
                if (n.window != w.Name) continue;
                // Starts with the window's own tag, which stands when the entry names no control.
                // A Tag of 23 on the HUD's ToLeft is above kRoomCount, 22, and is refused.
                std::int32_t value = w.Tag;
                std::string where = w.Name;
                if (!n.control.empty()) {
                    for (std::size_t k = 0; k < w.Controls.size(); ++k)
                        if (form.Controls()[k]->Name() == n.control) value = w.Controls[k].Tag;
                    // Appended piece by piece: "." + a new string trips a false
                    // -Wrestrict in GCC 12 at -O3.
                    where += '.';
                    where += n.control;
                }
                if (value < n.range.min || value > n.range.max)
                    return Refuse(
                        Say(GAME_TEXT("Game", "%1: недопустимое значение"), {Field(Named(where), "tag")}));
            }
        }
        return true;
    }

    const Game& game_;
    std::string error_;
    bool newer_ = false;
};

} // namespace

// Gives each window a line of its own and each changed control a line below it. The state must
// come from a game with the same windows and controls, as names and built values are taken from
// the game by index.
std::string WriteSaveFile(const Game& game, const GameState& state) {
    Writer out;
    out.Raw("{\n  \"format\": " + json::Quote(kFormatName) + ",\n");
    out.Raw("  \"formatVersion\": " + std::to_string(kSaveFormatVersion) + ",\n");
    out.Raw("  \"gameVersion\": " + json::Quote(SECTOR_ONE_VERSION) + ",\n");
    out.Raw("  \"windows\": {");
    const auto& forms = game.Windows();
    for (std::size_t i = 0; i < forms.size() && i < state.Windows.size(); ++i) {
        const vcl::TForm& form = *forms[i];
        const WindowState& w = state.Windows[i];
        out.Raw(i == 0 ? "\n    " : ",\n    ");
        out.Raw(json::Quote(w.Name) + ": {");
        out.Begin();
        out.Member("visible", w.Visible ? "true" : "false");
        // A zero tag, an empty hint and a missing place are the values BuiltWindowState starts
        // with, so leaving them out loses nothing.
        if (w.Tag != 0) out.Member("tag", std::to_string(w.Tag));
        if (!w.Hint.empty()) out.Member("hint", json::Quote(w.Hint));
        if (w.Place)
            out.Member("place", "{\"left\": " + std::to_string(w.Place->X) +
                                    ", \"top\": " + std::to_string(w.Place->Y) + "}");
        bool anyControl = false;
        for (std::size_t k = 0; k < form.Controls().size() && k < w.Controls.size(); ++k) {
            const vcl::TControlState& built = form.BuiltStates()[k];
            const vcl::TControlState& now = w.Controls[k];
            if (now == built) continue;
            // The first changed control opens the "controls" object and later ones only add a
            // comma. The same flag decides below whether one brace or two close the window.
            out.Raw(anyControl ? ",\n      " : ", \"controls\": {\n      ");
            anyControl = true;
            out.Raw(json::Quote(form.Controls()[k]->Name()) + ": {");
            // Only what differs from the scene as built.
            Literals before, after;
            // Both passes use the same kind and so list the same fields in the same order, which
            // lets the loop compare them by index. If only Left went from 8 to 20, the control is
            // written as {"left": 20}.
            VisitFields(form.Controls()[k]->Kind(), built, before);
            VisitFields(form.Controls()[k]->Kind(), now, after);
            out.Begin();
            for (std::size_t f = 0; f < after.items.size(); ++f)
                if (after.items[f].second != before.items[f].second)
                    out.Member(after.items[f].first, after.items[f].second);
            out.Raw("}");
        }
        out.Raw(anyControl ? "\n    }}" : "}");
    }
    out.Raw("\n  }\n}\n");
    return std::move(out).Text();
}

ReadResult ReadSaveFile(const Game& game, std::string_view text) {
    const vcl::TApplication& app = game.Application();
    // Tested here although the parser has the same limit, because a failure there would be
    // reported as Damaged, not as TooLarge.
    if (text.size() > kMaxSaveBytes)
        return {std::nullopt,
                app.Translate(GAME_TEXT("Game", "файл слишком велик для сохранённой игры")),
                Refusal::TooLarge,
                {}};
    json::Limits limits;
    // The other limits keep their defaults. A field of a control sits inside five nested objects,
    // within the eight allowed.
    limits.maxBytes = kMaxSaveBytes;
    json::ParseResult parsed = json::Parse(text, limits);
    if (!parsed.value)
        return {std::nullopt, app.Translate(GAME_TEXT("Game", "файл повреждён или обрезан")),
                Refusal::Damaged, parsed.error};
    Reader reader(game);
    std::optional<GameState> state = reader.Read(*parsed.value);
    // The parser's detail stays empty here: the reader's message already names the field or window
    // at fault.
    if (!state) return {std::nullopt, reader.Error(), reader.Newer() ? Refusal::Newer : Refusal::Refused, {}};
    return {std::move(state), {}, Refusal::None, {}};
}

std::string SaveGame(const Game& game) {
    return WriteSaveFile(game, CaptureGame(game));
}

LoadResult LoadGame(Game& game, std::string_view text) {
    ReadResult read = ReadSaveFile(game, text);
    // Returns before anything is written, so a refused text leaves the game as it was.
    if (!read.state) return {false, std::move(read.error), read.refusal, std::move(read.detail)};
    // RestoreGame needs a state that fits the game, which ReadSaveFile has just made sure of by
    // building it from this game's own windows.
    RestoreGame(game, *read.state);
    return {true, {}, Refusal::None, {}};
}

// True when the application has terminated other than by the player closing it; a game still
// running gives false.
bool GameEnded(const Game& game) {
    const vcl::TApplication& app = game.Application();
    return app.Terminated() && !app.ClosedByPlayer();
}

} // namespace game
