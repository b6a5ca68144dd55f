/*
 * Plays the game on a host without a display, from random or scripted events, and checks after
 * each delivered event that the game's state still holds together. A Session owns one game and its
 * host; PlayOne gives it an event, runs the checks and records the outcome, and replays, scripted
 * runs and random games are all built on that step. Events come from Resolve, which turns a
 * scripted step into coordinates, or from EventDrawer, which picks from the windows now on screen.
 * An event carries a salt that settles its side effects, so a recorded list can be played again in
 * a new Session. Shrink relies on this: it replays ever shorter lists to cut a failure down, and
 * PlayMany repeats whole games until its event budget is spent or one fails.
 */
#include "RandomPlay.h"
#include "app/Town.h"

#include "HeadlessHost.h"
#include "game/Game.h"
#include "game/Inv.h"
#include "game/SaveFile.h"
#include "inventory/Items.h"
#include "inventory/ThingBox.h"
#include "shell/vcl/Compositor.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <random>

namespace random_play {
namespace {

// Slots are numbered from 1 up to this; 0 stands for no slot, both in the selection and in what
// FindThing returns.
constexpr int kSlotCount = 10;
// Further input offered to an ended game, to see that it takes none.
constexpr int kProbesAfterEnd = 4;

// The SplitMix64 step: an addition, xor-shifts and multiplications by odd numbers, each of which
// can be undone, so two different inputs never give the same output. Neighbouring seeds come out
// far apart.
std::uint64_t SplitMix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// The text before the first colon is the name that InvariantOf reads back, so an invariant's name
// must not contain a colon; the detail may.
std::string Failed(const std::string& invariant, const std::string& detail) {
    return invariant + ": " + detail;
}
// The invariant a failure message names: what Shrink keeps showing.
std::string InvariantOf(const std::string& what) {
    // Without a colon, find gives npos and the whole text counts as the name.
    return what.substr(0, what.find(':'));
}

// What the player holds and sees, checked after every event.
std::optional<std::string> CheckInventory(const game::Game& game) {
    const TTHINGS& things = game.THINGS();
    // How many occupied slots carry each item key, gathered in the loop below and needed again for
    // the one-time things at the end.
    std::map<std::string, int> held;
    for (int n = 1; n <= kSlotCount; ++n) {
        const auto& slot = things.Get<vcl::TImage>("Thing", n);
        const auto& frame = things.Get<vcl::TBevel>("Bevel", n);
        const std::string where = "slot " + std::to_string(n);
        if (slot.Tag != 0 && slot.Tag != 1)
            return Failed("slot state", where + " has Tag " + std::to_string(slot.Tag));
        // The Tag decides whether a slot is occupied; the key, picture, name and spoken name must
        // then all be there, or the key, names and visibility all be gone. A half-cleared slot
        // fails either way.
        const bool occupied = slot.Tag == 1;
        if (occupied) {
            if (slot.Hint.empty()) return Failed("slot contents", where + " is occupied without an item key");
            if (!slot.Visible())
                return Failed("slot contents", where + " holds \"" + slot.Hint + "\" unseen");
            if (slot.Picture().Empty())
                return Failed("slot contents", where + " holds \"" + slot.Hint + "\" without a picture");
            if (frame.Hint.empty())
                return Failed("slot contents", where + " holds \"" + slot.Hint + "\" without a name");
            if (slot.AccessibleName != frame.Hint)
                return Failed("slot contents", where + " reads \"" + slot.AccessibleName +
                                                   "\" aloud, named \"" + frame.Hint + "\"");
            ++held[slot.Hint];
        } else {
            if (!slot.Hint.empty())
                return Failed("slot contents", where + " is empty but keeps \"" + slot.Hint + "\"");
            if (slot.Visible()) return Failed("slot contents", where + " is empty but shows a picture");
            if (!frame.Hint.empty())
                return Failed("slot contents", where + " is empty but named \"" + frame.Hint + "\"");
            if (!slot.AccessibleName.empty())
                return Failed("slot contents", where + " is empty but reads \"" + slot.AccessibleName + "\"");
        }
    }

    const int selected = things.Tag;
    const bool noneEnabled = things.Get<vcl::TBitBtn>("NONE").Enabled();
    // The range has to be checked before the next test, which uses the number to look up the
    // slot's picture.
    if (selected < 0 || selected > kSlotCount)
        return Failed("selection", "THINGS selects slot " + std::to_string(selected));
    if (selected != 0 && things.Get<vcl::TImage>("Thing", selected).Tag != 1)
        return Failed("selection", "the empty slot " + std::to_string(selected) + " is selected");
    if (selected == 0 && !things.Hint.empty())
        return Failed("selection", "nothing is selected but the selected key is \"" + things.Hint + "\"");
    if (noneEnabled != (selected != 0))
        return Failed("selection", std::string("NONE is ") + (noneEnabled ? "enabled" : "disabled") +
                                       " with slot " + std::to_string(selected) + " selected");
    // The frame must be on the selected slot and on no other. With 0 selected no n matches, so a
    // single framed slot is already a failure.
    for (int n = 1; n <= kSlotCount; ++n) {
        const bool framed = things.Get<vcl::TBevel>("Bevel", n).Shape() == vcl::TBevelShape::bsFrame;
        if (framed != (n == selected))
            return Failed("selection", "slot " + std::to_string(n) +
                                           (framed ? " is framed" : " is not framed") + " with slot " +
                                           std::to_string(selected) + " selected");
    }

    // A one-time thing exists where it is carried and where it lies, put
    // back or never taken.
    auto lying = [&](const items::Item& item) {
        int n = 0;
        // A home counts only when its room exists and it names a control that is found there; a
        // home with an empty name adds nothing. As with the slots, some sites tell by their Tag
        // and the others by being visible.
        for (const items::Home& home : item.homes) {
            const vcl::TForm* room = game.Room(home.room);
            const vcl::TControl* site =
                room && !home.shown.empty() ? room->FindComponent(home.shown) : nullptr;
            if (site && (home.byTag ? site->Tag == 1 : site->Visible())) ++n;
        }
        return n;
    };
    // One thing may turn up under several items, so carried and lying copies of them all are added
    // up. With a limit of 2, one in a slot and one at its home pass; another in a second slot
    // makes 3 and fails.
    for (const items::OneTimeThing& thing : items::OneTimeThings()) {
        int count = 0;
        for (const items::Item* item : thing.as) {
            if (auto it = held.find(std::string(item->key)); it != held.end()) count += it->second;
            count += lying(*item);
        }
        if (count > thing.most)
            return Failed("one-time items",
                          std::to_string(count) + " of the " + std::string(thing.what) + " exist at once");
    }
    return std::nullopt;
}

// Everything a player could notice of the game, as one text: windows and
// every stored or drawn value of their controls.
std::string Fingerprint(const game::Game& game, const testing_host::HeadlessHost& host) {
    std::string s;
    // The separator after each value keeps neighbours apart: "ab" then "c" must not read the same
    // as "a" then "bc".
    auto add = [&](const std::string& v) {
        s += v;
        s += '\x1f';
    };
    for (const vcl::TForm* form : game.Windows()) {
        add(form->Name() + (form->Visible() ? "+" : "-") + std::to_string(form->Tag) + form->Hint);
        for (const auto& c : form->Controls()) {
            add(c->Name() + (c->Visible() ? "+" : "-") + (c->Enabled() ? "+" : "-") + std::to_string(c->Tag) +
                c->Hint + std::to_string(c->Left()) + "," + std::to_string(c->Top()) + "," +
                std::to_string(c->Width()) + "," + std::to_string(c->Height()));
            if (const auto* label = dynamic_cast<const vcl::TLabel*>(c.get())) add(label->Caption());
            if (const auto* button = dynamic_cast<const vcl::TBitBtn*>(c.get())) add(button->Caption());
            if (const auto* bar = dynamic_cast<const vcl::TStatusBar*>(c.get()))
                add(bar->PanelText() + "|" + bar->SimpleText);
            if (const auto* bevel = dynamic_cast<const vcl::TBevel*>(c.get()))
                add(bevel->Shape() == vcl::TBevelShape::bsFrame ? "frame" : "box");
            if (const auto* image = dynamic_cast<const vcl::TImage*>(c.get())) add(image->Picture().Name());
        }
    }
    // The host's counters catch what leaves no trace in a control, such as a message box, a
    // question or a beep.
    add(std::to_string(host.messages.size()) + "/" + std::to_string(host.inputPrompts.size()) + "/" +
        std::to_string(host.beeps) + "/" + std::to_string(host.shownOrder.size()));
    return s;
}

// The headless host with the player at the input box: the answer comes
// from the event being played.
class PlayHost : public testing_host::HeadlessHost {
  public:
    std::string InputBox(const std::string&, const std::string& prompt,
                         const std::string& defaultText) override {
        inputPrompts.push_back(prompt);
        // Noted even when no event is being answered, and the prompt is recorded as well, so a
        // question asked during the probes after the end still changes the fingerprint.
        asked = true;
        if (!answering) return defaultText;
        return Typed(*answering, defaultText);
    }

    // Asked for the code at the moment of typing, not earlier, so the answer follows whatever the
    // label shows then. It must be set before a code answer is played, since calling an empty
    // function throws.
    std::function<std::string()> cardCode;
    // Points at the event being delivered and is null at other times; Give sets and clears it
    // around Deliver, so it never outlives the event.
    const Event* answering = nullptr;
    bool asked = false;

  private:
    std::string Typed(const Event& e, const std::string& defaultText) const {
        // Seeded from the event's salt alone, so the same event types the same text in each
        // replay, whatever was played before it. If one event opens two boxes, both start from the
        // same seed.
        std::mt19937 r(e.salt);
        switch (e.answer) {
        case Answer::Cancel:
            return defaultText;
        case Answer::Empty:
            return {};
        case Answer::Long:
            // One digit repeated, 60000 to 69999 characters long.
            return std::string(std::size_t(60000 + r() % 10000), char('0' + r() % 10));
        case Answer::InvalidUtf8:
            // The bytes ff and fe never occur in UTF-8, c3 is followed by a byte that cannot
            // continue it, and the sequence begun by f0 ends one byte short.
            return std::string("\xff\xfe\xc3\x28\xe2\x82") + char(0x80 | (r() & 0x3f)) + "\xf0\x90\x80";
        case Answer::ControlCharacters:
            // The explicit lengths are what lets zero bytes into the text; built from a plain
            // literal it would stop at the first one.
            return std::string("\x01\x02\t\r\n\x1b[0m\x7f", 11) + std::string(1, '\0') + "123";
        case Answer::Digits: {
            std::string d;
            for (int i = 0; i < 7; ++i)
                d += char('0' + r() % 10);
            return d;
        }
        case Answer::NearCode: {
            std::string code = cardCode();
            // An empty code has no last character to change, so it goes back before back() is
            // reached.
            if (code.empty()) return code;
            switch (r() % 3) {
            case 0:
                return code + " ";
            case 1:
                return " " + code;
            default:
                // Only the last digit changes, with 9 wrapping to 0: "1234" becomes "1235" and
                // "1239" becomes "1230", so the length stays right while the code is wrong.
                code.back() = code.back() == '9' ? '0' : char(code.back() + 1);
                return code;
            }
        }
        case Answer::RightCode:
            return cardCode();
        }
        return defaultText;
    }
};

// One game on the headless host, played event by event.
class Session {
  public:
    Session() : game_(std::make_unique<game::Game>(host_, app::Town())) {
        // The function keeps this, so a Session has to stay where it was built. It is set before
        // Run, ahead of the first event that could open an input box.
        host_.cardCode = [this] { return game_->Room(19)->Get<vcl::TLabel>("CODE").Caption(); };
        game_->Run();
    }

    game::Game& Game() const { return *game_; }
    const PlayHost& Host() const { return host_; }
    bool Ended() const { return game_->Application().Terminated(); }
    Ending EndedHow() const { return ending_; }

    // Gives the event if its window is on screen; true when it was given.
    bool Give(const Event& e) {
        const auto& forms = game_->Windows();
        // Shrinking can leave an event whose window is no longer open. Such an event is refused
        // and does nothing, and PlayOne still records it, so positions in the list stay true.
        if (e.window < 0 || std::size_t(e.window) >= forms.size()) return false;
        vcl::TForm& form = *forms[std::size_t(e.window)];
        if (!form.Visible() || Ended()) return false;
        // Nor can a window be closed that has no close box (THINGS).
        if (e.kind == EventKind::Close && !form.Description().BorderIcons.SystemMenu) return false;
        // Messages are only appended, so what lies beyond this count was said during this event;
        // Classify looks no further back.
        const std::size_t messagesBefore = host_.messages.size();
        host_.answering = &e;
        host_.asked = false;
        Deliver(form, e);
        host_.answering = nullptr;
        if (Ended() && ending_ == Ending::None) ending_ = Classify(form, e, messagesBefore);
        return true;
    }
    bool AskedInput() const { return host_.asked; }

    // The checks after an event; once the game has ended, also that it
    // takes no more input.
    std::optional<std::string> Check(const random_play::Check& extra, std::uint32_t salt) {
        // The inventory is checked after the end too. The HUD is not, since the end may hide it.
        if (auto f = CheckInventory(*game_)) return f;
        if (!Ended() && !game_->HUD().Visible()) return Failed("HUD", "the HUD is hidden before the end");
        // Whatever the caller's check reports goes under the one name "own check", so Shrink
        // treats different complaints from it as the same failure.
        if (extra)
            if (auto f = extra(*game_)) return Failed("own check", *f);
        if (Ended()) return CheckNoInputAfterEnd(salt);
        // About one random event in 64. Scripted steps have salt 1 and never come here, and since
        // the salt belongs to the event, a replay saves and reloads at the same events.
        if (salt % 64 == 5) return SaveAndReload();
        return std::nullopt;
    }

  private:
    // Now and then the game is saved and loaded again, into a fresh game
    // and into itself: each saves the very same text, and play goes on
    // from what was loaded.
    std::optional<std::string> SaveAndReload() {
        const std::string saved = game::SaveGame(*game_);
        testing_host::HeadlessHost freshHost;
        game::Game fresh(freshHost, app::Town());
        // The fresh game is started before loading, just as the session's own game is, so both
        // loads begin from a running game.
        fresh.Run();
        const game::LoadResult intoFresh = game::LoadGame(fresh, saved);
        if (!intoFresh) return Failed("save and reload", "a fresh game refuses the save: " + intoFresh.Error);
        if (game::SaveGame(fresh) != saved)
            return Failed("save and reload", "a fresh game saves it otherwise");
        // This load replaces the state of the game being played, so anything the save loses or
        // alters can also surface in later events.
        const game::LoadResult intoItself = game::LoadGame(*game_, saved);
        if (!intoItself)
            return Failed("save and reload", "the game refuses its own save: " + intoItself.Error);
        if (game::SaveGame(*game_) != saved)
            return Failed("save and reload", "the reloaded game saves otherwise");
        return std::nullopt;
    }

    static void Deliver(vcl::TForm& form, const Event& e) {
        const auto button = e.right ? vcl::TMouseButton::mbRight : vcl::TMouseButton::mbLeft;
        // Used for a single press only; the compound clicks below pass their own shift states.
        vcl::TShiftState held;
        held.Left = !e.right;
        held.Right = e.right;
        // A press may hide the window or end the game, and then no release or second press may
        // follow, as the player would have nothing left to click.
        auto stillThere = [&] { return form.Visible() && !form.Application().Terminated(); };
        switch (e.kind) {
        case EventKind::Move:
            form.MouseMove({}, e.x, e.y);
            break;
        case EventKind::Press:
            form.MouseDown(button, held, e.x, e.y);
            break;
        case EventKind::Release:
            form.MouseUp(button, {}, e.x, e.y);
            break;
        case EventKind::Click:
        case EventKind::DoubleClick:
            form.MouseMove({}, e.x, e.y);
            form.MouseDown(vcl::TMouseButton::mbLeft, {}, e.x, e.y);
            if (stillThere()) form.MouseUp(vcl::TMouseButton::mbLeft, {}, e.x, e.y);
            if (e.kind == EventKind::DoubleClick && stillThere()) {
                // The second press is the one marked Double, so a double-click reaches the form as
                // press, release, marked press and release. The first pair is thus a full click of
                // its own.
                vcl::TShiftState second;
                second.Left = true;
                second.Double = true;
                form.MouseDown(vcl::TMouseButton::mbLeft, second, e.x, e.y);
                if (stillThere()) form.MouseUp(vcl::TMouseButton::mbLeft, {}, e.x, e.y);
            }
            break;
        case EventKind::RightClick:
            form.MouseDown(vcl::TMouseButton::mbRight, {}, e.x, e.y);
            if (stillThere()) form.MouseUp(vcl::TMouseButton::mbRight, {}, e.x, e.y);
            break;
        case EventKind::Close:
            form.Close();
            break;
        case EventKind::Key: {
            vcl::TShiftState shift;
            shift.Shift = e.key == 1;
            // Indexed by the event's key: 0 is Tab, 1 Tab with Shift, 2 Space and 3 Return.
            // Describe has a table in the same order, and the two must change together.
            constexpr vcl::TKey keys[] = {vcl::TKey::Tab, vcl::TKey::Tab, vcl::TKey::Space,
                                          vcl::TKey::Return};
            form.KeyDown(keys[std::clamp(e.key, 0, 3)], shift);
            break;
        }
        case EventKind::Resize:
            // A drawn size can be 0, so each side is raised to at least 1.
            form.ClientResized(std::max(1, e.x), std::max(1, e.y));
            break;
        }
        // Now and then, and after every resize, draw the window as the
        // player would see it.
        if (e.kind == EventKind::Resize || e.salt % 16 == 0) {
            vcl::TRaster raster;
            vcl::PaintForm(form, raster);
        }
    }

    Ending Classify(const vcl::TForm& form, const Event& e, std::size_t messagesBefore) const {
        auto said = [&](std::string_view text) {
            return std::find(host_.messages.begin() + std::ptrdiff_t(messagesBefore), host_.messages.end(),
                             text) != host_.messages.end();
        };
        // The three story endings are told by their closing message, compared as a whole text, so
        // a changed wording here or in the game leaves the ending as None. They are looked for
        // before the closed HUD, which counts only when none of them was said.
        if (said("...будет в другой версии игры!.. ;)")) return Ending::Escape;
        if (said("- Но у меня нет столько...")) return Ending::Shop;
        if (said("Но никто уже вас не слышал...")) return Ending::Beer;
        if (e.kind == EventKind::Close && &form == game_->Application().MainForm()) return Ending::HudClosed;
        return Ending::None;
    }

    // Offers an ended game more input of every kind on every window: none
    // of it may change anything or ask anything of the player.
    std::optional<std::string> CheckNoInputAfterEnd(std::uint32_t salt) {
        const std::string before = Fingerprint(*game_, host_);
        // Seeded from the salt of the event that ended the game, so a replay offers the same
        // probes.
        std::mt19937 r(salt);
        const auto& forms = game_->Windows();
        for (int i = 0; i < kProbesAfterEnd; ++i) {
            // Any window will do, hidden ones included: the probes go straight to Deliver, past
            // the refusals in Give that would otherwise keep them from the game.
            vcl::TForm& form = *forms[r() % forms.size()];
            Event e;
            e.kind = EventKind(r() % 8); // every kind but a resize
            // The added 1 keeps the remainder defined for a window of no width and lets the point
            // fall just past the edge.
            e.x = int(r() % std::uint32_t(form.ClientWidth() + 1));
            e.y = int(r() % std::uint32_t(form.ClientHeight() + 1));
            e.key = int(r() % 4);
            e.salt = 1; // drawn never: only the model counts here
            Deliver(form, e);
        }
        if (Fingerprint(*game_, host_) != before)
            return Failed("after the end", "the ended game took input and changed");
        return std::nullopt;
    }

    // Declared before the game, so it is built first and destroyed last; the game holds on to it
    // for its whole life.
    PlayHost host_;
    std::unique_ptr<game::Game> game_;
    Ending ending_ = Ending::None;
};

// The three playthroughs as the player's steps, so that random games can
// start from any point along them and reach the rooms deep in the game.
struct Step {
    const char* window;
    const char* control = nullptr; // a control's middle, or
    // A key is looked up when the step is played, so the script need not know which slot an item
    // landed in. If both are given, this one wins over the control.
    const char* holding = nullptr; // the THINGS slot holding this key, or
    int x = -1, y = -1;            // a point
    EventKind kind = EventKind::Click;
    Answer answer = Answer::Cancel;
};
Step In(const char* window, const char* control) {
    return {window, control};
}
Step At(const char* window, int x, int y) {
    return {window, nullptr, nullptr, x, y};
}
Step Hud(const char* button) {
    return In("HUD", button);
}
Step Select(const char* key) {
    return {"THINGS", nullptr, key};
}
// A double-click on the slot holding the key; the answer matters only if that opens an input box.
Step Use(const char* key, Answer answer = Answer::Cancel) {
    return {"THINGS", nullptr, key, -1, -1, EventKind::DoubleClick, answer};
}

// clang-format off
const std::vector<Step> kBeerPlaythrough = {
    In("Room1", "Front"), In("Room2", "INTO2"), In("Room18", "Image2"), Use("beer"),
};
const std::vector<Step> kShopPlaythrough = {
    In("Room1", "INTO2"), In("Room17", "Image1"), At("Room17", 610, 400), In("Room17", "EXIT"),
};
// Each step acts on what the earlier ones left behind: beer is selected anew for each man, and the
// second battery can be taken only after all three. A step whose key is not held is skipped, so a
// step put out of order shows up as later ones going missing.
const std::vector<Step> kEscapePlaythrough = {
    // Binoculars, a battery and the coder from the robot shop.
    In("Room1", "INTO"), In("Room16", "Image6"), In("Room16", "Image8"), At("Room16", 180, 280),
    In("Room16", "EXIT"),
    // Beer for the three men, then the second battery from their pile.
    In("Room1", "Front"), In("Room2", "INTO2"),
    In("Room18", "Image2"), In("Room18", "Image2"), In("Room18", "Image2"), In("Room18", "EXIT"),
    In("Room2", "INTO"), In("Room9", "Kucha"),
    Select("beer"), In("Room9", "Man1"), Select("beer"), In("Room9", "Man2"), Select("beer"), In("Room9", "Man3"),
    Hud("ToLeft"), In("Room2", "INTO"), In("Room9", "Kucha"),
    // The guards turned away, both batteries charged and into the coder.
    Hud("ToLeft"), Hud("Back"), In("Room6", "INTO"), In("Room20", "Image1"),
    Select("xlop"), In("Room20", "Mesto"),
    Select("batt"), In("Room20", "Image1"), Select("batt"), In("Room20", "Image1"),
    Use("batz"), Use("batz"),
    // Down the dump to the key card.
    Hud("Back"), Hud("Back"), Hud("ToRight"), Hud("Back"), In("Room10", "ToDown"),
    Hud("ToLeft"), Hud("ToLeft"), In("Room14", "ToUp"), In("Room15", "Thing"),
    // The code through the armoury window.
    Hud("Back"), Hud("Back"), Hud("ToLeft"), In("Room5", "INTO"),
    Select("bino"), In("Room19", "Image1"), In("Room19", "EXIT"),
    // Through the card door to the dock, re-code and fly (where no other
    // ship covers the one that flies).
    Select("card"), In("Room5", "Image7"), In("Room21", "DOWN"),
    Use("card"), Use("coder3", Answer::RightCode), Select("cardne"), At("Room22", 50, 300),
};
// clang-format on

const std::vector<Step>& StepsOf(Playthrough p) {
    switch (p) {
    case Playthrough::Beer:
        return kBeerPlaythrough;
    case Playthrough::Shop:
        return kShopPlaythrough;
    case Playthrough::Escape:
        break;
    }
    return kEscapePlaythrough;
}

// The event for a step in the game as it stands; none when the step names
// nothing there.
std::optional<Event> Resolve(const Step& step, const game::Game& game) {
    const auto& forms = game.Windows();
    const auto at = std::find_if(forms.begin(), forms.end(),
                                 [&](const vcl::TForm* f) { return f->Name() == step.window; });
    if (at == forms.end()) return std::nullopt;
    const vcl::TForm& form = **at;
    Event e;
    e.kind = step.kind;
    // The place in the game's window list, which Give uses to find the window again in another
    // session.
    e.window = int(at - forms.begin());
    e.answer = step.answer;
    e.salt = 1; // no drawing along the way
    const vcl::TControl* control = nullptr;
    if (step.control) control = form.FindComponent(step.control);
    if (step.holding) {
        const int slot = game.THINGS().FindThing(step.holding);
        // Slot 0 means the key is not held, and the step then yields no event.
        if (slot == 0) return std::nullopt;
        control = &form.Get<vcl::TImage>("Thing", slot);
    }
    if (control) {
        // A control can reach past the window's edge, so the middle is taken of the part inside.
        // One spanning 600 to 700 in a window 640 wide is clicked at 620, not at 650, where the
        // window ends.
        const vcl::TRect r = control->BoundsRect().Intersect(form.ClientArea());
        e.x = r.Left + r.Width() / 2;
        e.y = r.Top + r.Height() / 2;
    } else if (step.x >= 0) {
        e.x = step.x;
        e.y = step.y;
    } else {
        return std::nullopt;
    }
    return e;
}

// Draws the next event from what is on screen now.
class EventDrawer {
  public:
    explicit EventDrawer(std::uint64_t seed) : r_(seed) {}

    Event Next(const game::Game& game) {
        const auto& forms = game.Windows();
        std::vector<int> shown;
        for (std::size_t i = 0; i < forms.size(); ++i)
            if (forms[i]->Visible()) shown.push_back(int(i));
        Event e;
        // The salt later settles the typed text, whether the window is drawn, whether the game is
        // saved and reloaded, and the probes after the end. It is drawn first, so even an event
        // with no window to go to has one.
        e.salt = std::uint32_t(r_());
        if (shown.empty()) return e;
        e.window = shown[Below(shown.size())];
        const vcl::TForm& form = *forms[std::size_t(e.window)];
        e.kind = Kind(form, game);
        // Kind may have turned a resize into a move, so this asks for the final kind; for a real
        // resize x and y are the new size, not a point.
        if (e.kind == EventKind::Resize) {
            e.x = int(Below(1400));
            e.y = int(Below(1000));
        } else {
            Point(form, e);
        }
        e.right = Below(4) == 0;
        e.key = int(Below(4));
        // The right code comes up by itself one time in four and again as one of the eight
        // answers, 1/4 + 3/4 x 1/8, or about 34 percent, so the code is often accepted. RightCode
        // has to stay the last answer for the second draw to reach them all.
        e.answer = Below(4) == 0 ? Answer::RightCode : Answer(Below(std::size_t(Answer::RightCode) + 1));
        return e;
    }

  private:
    // n must not be 0; callers check for an empty list or raise a size to 1 first.
    std::size_t Below(std::size_t n) { return std::size_t(r_() % n); }

    EventKind Kind(const vcl::TForm& form, const game::Game& game) {
        // Clicks move the game on; the rest try the edges.
        struct Weight {
            EventKind kind;
            int weight;
        };
        static constexpr Weight kWeights[] = {
            {EventKind::Click, 40},  {EventKind::Move, 14},        {EventKind::Press, 8},
            {EventKind::Release, 8}, {EventKind::DoubleClick, 14}, {EventKind::RightClick, 5},
            {EventKind::Key, 6},     {EventKind::Close, 3},        {EventKind::Resize, 2},
        };
        int total = 0;
        for (const Weight& w : kWeights)
            total += w.weight;
        // A pick of 45 passes Click, which takes 40 off it, and the remaining 5 falls within
        // Move's 14. The total is summed above, so the weights may be changed freely without
        // having to add up to 100.
        int pick = int(Below(std::size_t(total)));
        EventKind kind = EventKind::Click;
        for (const Weight& w : kWeights) {
            if (pick < w.weight) {
                kind = w.kind;
                break;
            }
            pick -= w.weight;
        }
        // Closing the HUD ends the game: rarely, so games get somewhere.
        if (kind == EventKind::Close && &form == static_cast<const vcl::TForm*>(&game.HUD()) &&
            Below(400) != 0)
            kind = EventKind::Click;
        // Only a window with a sizeable border can be resized by the player, so elsewhere the draw
        // becomes a move.
        if (kind == EventKind::Resize && form.Description().BorderStyle != vcl::TBorderStyle::bsSizeable)
            kind = EventKind::Move;
        return kind;
    }

    // Mostly on a control, sometimes anywhere in the window, now and then
    // outside it.
    void Point(const vcl::TForm& form, Event& e) {
        const int w = form.ClientWidth(), h = form.ClientHeight();
        const std::size_t where = Below(100);
        std::vector<const vcl::TControl*> targets;
        // Controls that do something when clicked come up three times as often.
        for (const auto& c : form.Controls()) {
            // Leaving out controls of no size also keeps the draws below from dividing by zero.
            if (!c->Visible() || !c->Enabled() || c->Width() <= 0 || c->Height() <= 0) continue;
            const bool acts = c->OnClick || c->OnMouseDown || c->OnDblClick;
            for (int i = 0; i < (acts ? 3 : 1); ++i)
                targets.push_back(c.get());
        }
        // Of 100 draws, 70 aim at a control, 22 anywhere in the window and 8 in an area reaching
        // 60 beyond it on each side. When there is no control to aim at, the 70 fall through to
        // the second case.
        if (where < 70 && !targets.empty()) {
            const vcl::TRect r = targets[Below(targets.size())]->BoundsRect();
            e.x = r.Left + int(Below(std::size_t(r.Width())));
            e.y = r.Top + int(Below(std::size_t(r.Height())));
        } else if (where < 92) {
            e.x = int(Below(std::size_t(std::max(w, 1))));
            e.y = int(Below(std::size_t(std::max(h, 1))));
        } else {
            // For a window 400 wide this gives -60 to 459, so some of these points still lie
            // inside.
            e.x = int(Below(std::size_t(w + 120))) - 60;
            e.y = int(Below(std::size_t(h + 120))) - 60;
        }
    }

    std::mt19937_64 r_;
};

const char* KindName(EventKind k) {
    switch (k) {
    case EventKind::Move:
        return "move";
    case EventKind::Press:
        return "press";
    case EventKind::Release:
        return "release";
    case EventKind::Click:
        return "click";
    case EventKind::DoubleClick:
        return "double-click";
    case EventKind::RightClick:
        return "right-click";
    case EventKind::Close:
        return "close";
    case EventKind::Key:
        return "key";
    case EventKind::Resize:
        return "resize";
    }
    return "?";
}

const char* AnswerName(Answer a) {
    switch (a) {
    case Answer::Cancel:
        return "cancel";
    case Answer::Empty:
        return "empty text";
    case Answer::Long:
        return "very long text";
    case Answer::InvalidUtf8:
        return "invalid UTF-8";
    case Answer::ControlCharacters:
        return "control characters";
    case Answer::Digits:
        return "seven random digits";
    case Answer::NearCode:
        return "nearly the card code";
    case Answer::RightCode:
        return "the card code";
    }
    return "?";
}

// Asks for the same invariant and not just any failure; otherwise shrinking could drift to a
// different fault than the one reported.
bool StillFails(const std::vector<Event>& events, const std::string& invariant, const Check& extra) {
    const Replay r = PlayEvents(events, extra);
    return r.failure && InvariantOf(*r.failure) == invariant;
}

// Gives one event and checks; false once the game stops (a failure or its end).
bool PlayOne(Session& session, std::vector<Event>& events, Replay& result, const Event& e,
             const Check& extra) {
    // Refused events are recorded too: events, played and askedInput grow together, so the same
    // index means the same event in each.
    events.push_back(e);
    ++result.played;
    const bool given = session.Give(e);
    // Has to be read before Check, whose probes after the end go through the same host and could
    // set the flag.
    result.askedInput.push_back(given && session.AskedInput());
    if (given)
        if (auto f = session.Check(extra, e.salt)) result.failure = f;
    result.ending = session.EndedHow();
    return !result.failure && !session.Ended();
}

// Follows the first `steps` steps; false once the game stopped.
bool FollowSteps(Session& session, Playthrough p, std::size_t steps, std::vector<Event>& events,
                 Replay& result, const Check& extra,
                 const std::function<void(const game::Game&)>& afterEach = {}) {
    const std::vector<Step>& script = StepsOf(p);
    for (std::size_t i = 0; i < std::min(steps, script.size()); ++i) {
        const std::optional<Event> e = Resolve(script[i], session.Game());
        // A step that names nothing in the present state is passed over without counting as a
        // failure, and the steps after it are still tried.
        if (!e) continue;
        const bool goesOn = PlayOne(session, events, result, *e, extra);
        if (afterEach) afterEach(session.Game());
        if (!goesOn) return false;
    }
    return true;
}

} // namespace

const char* EndingName(Ending ending) {
    switch (ending) {
    case Ending::None:
        return "none";
    case Ending::Beer:
        return "beer";
    case Ending::Shop:
        return "wrecked shop";
    case Ending::Escape:
        return "escape";
    case Ending::HudClosed:
        return "HUD closed";
    }
    return "?";
}

// Starts a new game each time and stops at the first failure or at the end. When it fails, played
// is the number of events up to and including the failing one, which is where Shrink cuts the
// list.
Replay PlayEvents(const std::vector<Event>& events, const Check& extra) {
    Session session;
    Replay result;
    std::vector<Event> played;
    for (const Event& e : events)
        if (!PlayOne(session, played, result, e, extra)) break;
    return result;
}

std::size_t StepCount(Playthrough p) {
    return StepsOf(p).size();
}

ScriptedRun PlayThrough(Playthrough p, std::size_t steps,
                        const std::function<void(const game::Game&)>& afterEach) {
    Session session;
    ScriptedRun run;
    // Called once for the untouched game as well, so a caller sees the starting state before the
    // state after each step that was given.
    if (afterEach) afterEach(session.Game());
    FollowSteps(session, p, steps, run.events, run.result, {}, afterEach);
    return run;
}

GameRun PlayRandomGame(std::uint64_t seed, std::size_t maxEvents, const Check& extra) {
    Session session;
    GameRun run;
    // Mixed once more, so that choosing the opening and drawing the events, which use the plain
    // seed, do not run on the same stream of numbers.
    std::mt19937_64 plan(SplitMix(seed));
    if (plan() % 2 == 0) {
        // Listing Escape three times gives it three draws in five.
        constexpr Playthrough kWays[] = {Playthrough::Escape, Playthrough::Escape, Playthrough::Escape,
                                         Playthrough::Beer, Playthrough::Shop};
        const Playthrough way = kWays[plan() % std::size(kWays)];
        // Short of the last step: the random player finishes, or not. Half
        // of them stop anywhere, half among the last steps, where the
        // re-coding and the ship are.
        const std::size_t count = StepCount(way);
        const std::size_t last = std::min<std::size_t>(count, 8);
        // The escape has 57 steps, so the second choice stops after 49 to 56 of them. The beer way
        // has 4, which makes last 4 and the stop 0 to 3; the last step is left out either way.
        const std::size_t stop = plan() % 2 ? plan() % count : count - 1 - plan() % last;
        const std::size_t steps = std::min<std::size_t>(stop, maxEvents);
        if (!FollowSteps(session, way, steps, run.events, run.result, extra)) return run;
    }
    EventDrawer draw(seed);
    // The scripted opening counts toward the limit too, so the random part gets only what is left
    // of it.
    while (run.events.size() < maxEvents)
        if (!PlayOne(session, run.events, run.result, draw.Next(session.Game()), extra)) break;
    return run;
}

std::vector<Event> Shrink(std::vector<Event> events, const std::string& what, const Check& extra) {
    const std::string invariant = InvariantOf(what);
    // What follows the failure plays no part in it.
    const Replay first = PlayEvents(events, extra);
    // Events that do not fail when replayed leave nothing to shrink, and come back as they were.
    if (!first.failure) return events;
    events.resize(first.played);
    // Remove ever smaller runs of events while the failure stays.
    for (std::size_t chunk = std::max<std::size_t>(events.size() / 2, 1);; chunk = chunk / 2) {
        for (std::size_t at = 0; at < events.size();) {
            std::vector<Event> shorter = events;
            const std::size_t end = std::min(at + chunk, shorter.size());
            shorter.erase(shorter.begin() + std::ptrdiff_t(at), shorter.begin() + std::ptrdiff_t(end));
            // When a run can go, at stays put, because the events after it have moved into its
            // place. The empty list is never tried, so at least one event remains.
            if (!shorter.empty() && StillFails(shorter, invariant, extra))
                events = std::move(shorter);
            else
                at += chunk;
        }
        // Halving 1 would give 0, and with a step of 0 the inner loop would never move on.
        if (chunk == 1) break;
    }
    return events;
}

std::string Describe(const Event& e, const std::string& window, bool askedInput) {
    // snprintf cuts a longer text short and still ends it with a zero byte, so a long window name
    // costs only the tail of the line.
    char text[160];
    switch (e.kind) {
    case EventKind::Close:
        std::snprintf(text, sizeof text, "%s %s", KindName(e.kind), window.c_str());
        break;
    case EventKind::Key: {
        static constexpr const char* keys[] = {"Tab", "Shift+Tab", "Space", "Return"};
        std::snprintf(text, sizeof text, "key %s in %s", keys[std::clamp(e.key, 0, 3)], window.c_str());
        break;
    }
    case EventKind::Resize:
        std::snprintf(text, sizeof text, "resize %s to %d x %d", window.c_str(), e.x, e.y);
        break;
    case EventKind::Press:
    case EventKind::Release:
        // The button is named only here because Deliver heeds the event's right flag just for a
        // single press or release; the other clicks have their button fixed by their kind.
        std::snprintf(text, sizeof text, "%s%s %s at %d,%d", e.right ? "right " : "", KindName(e.kind),
                      window.c_str(), e.x, e.y);
        break;
    default:
        std::snprintf(text, sizeof text, "%s %s at %d,%d", KindName(e.kind), window.c_str(), e.x, e.y);
        break;
    }
    std::string s = text;
    if (askedInput) s += std::string(", answering ") + AnswerName(e.answer);
    return s;
}

std::vector<std::string> WindowNames() {
    // Starts a game just to read its window list; a name's index here is the window number an
    // event carries.
    Session session;
    std::vector<std::string> names;
    for (const vcl::TForm* form : session.Game().Windows())
        names.push_back(form->Name());
    return names;
}

Totals PlayMany(std::uint64_t seed, std::size_t events, std::size_t maxEventsPerGame, const Check& extra) {
    Totals totals;
    // maxEventsPerGame must be at least 1, or no game would add an event and the loop would not
    // end.
    while (totals.events < events) {
        // Seeds next to each other share no game.
        const std::uint64_t gameSeed = SplitMix(SplitMix(seed) + totals.games);
        // The last game gets only what remains of the budget: with 1000 events asked for and 950
        // played, it may take 50. The total therefore never passes the number asked for.
        GameRun run = PlayRandomGame(gameSeed, std::min(maxEventsPerGame, events - totals.events), extra);
        ++totals.games;
        totals.events += run.result.played;
        ++totals.endings[run.result.ending];
        totals.inputBoxes +=
            std::size_t(std::count(run.result.askedInput.begin(), run.result.askedInput.end(), true));
        if (run.result.failure) {
            std::vector<Event> shortest = Shrink(run.events, *run.result.failure, extra);
            // The shortened list can break the same invariant with other details, such as another
            // slot number, so it is played once more to get the message that belongs to it. The
            // first message stands in if that replay does not fail.
            const Replay again = PlayEvents(shortest, extra);
            totals.failure =
                Failure{gameSeed, again.failure.value_or(*run.result.failure), std::move(shortest)};
            break;
        }
    }
    return totals;
}

} // namespace random_play
