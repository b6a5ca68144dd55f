#include "tools/StateSearch.h"

#include "app/Town.h"
#include "game/Game.h"
#include "game/Inv.h"
#include "inventory/ThingBox.h"
#include "shell/vcl/Form.h"
#include "shell/vcl/State.h"
#include "tests/support/HeadlessHost.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>

// How the search sees the game.
//
// A state is everything the windows and controls hold (the generic state
// capture), in two parts: the place (which windows are open, and the HUD)
// and the game proper (all the rest). The key of the game proper is a
// 128-bit hash of its values, with the inventory read as a set of items.
//
// Walking is free: inputs that only change the place (the HUD's buttons,
// the passages, the close boxes) cost no step. Places that can be walked
// to and back from one another are one state: the search explores, for
// every game state, every place the player can walk to, and a state of the
// search is a game state together with one such set of places.
//
// The player keeps one room open: after an input, every other room window
// is closed with its close box, when that only puts it away.
//
// The player carries what he needs: whenever an input gives him an item,
// he puts back everything else he carries that has a place to go back to
// (a right-click on its slot). Putting an item back and taking it again
// are each other's undoing, so a state is as good as the same state with
// the item put back; and every use of items in this game needs at most
// one of them that has a place to go back to.
//
// The selection is part of the input, not of the state: an input is "select
// this item (or none), then click there", after which the player drops the
// selection with NONE, which is always possible. Inputs in THINGS (using an
// item on its own) act the same from every place, as do a room's inputs
// from every place where that room is open; the search tries them once per
// game state and checks that now and then.
namespace state_search {
namespace {

// How each ending shows itself: its last message.
struct EndingText {
    Ending ending;
    std::string_view lastWords;
};
constexpr EndingText kEndings[] = {
    {Ending::Escape, "...будет в другой версии игры!.. ;)"},
    {Ending::Beer, "Но никто уже вас не слышал..."},
    {Ending::Shop, "- Но у меня нет столько..."},
};

// A defeat the player chose with open eyes: once the shop is wrecked,
// leaving it is the shop ending, and that is the point of it.
struct ChosenDefeat {
    std::string_view window, control; // shown once the choice is made
};
constexpr ChosenDefeat kChosenDefeats[] = {{"Room17", "Xaos"}};

// ---- Hashing

constexpr std::uint64_t Mix(std::uint64_t x) {
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

class Hasher {
  public:
    void Add(std::uint64_t v) { h_ = (h_ ^ v) * 0x100000001b3ULL + 0x9e3779b97f4a7c15ULL; }
    void Add(std::string_view s) {
        Add(s.size());
        while (s.size() >= 8) {
            std::uint64_t v = 0;
            std::memcpy(&v, s.data(), 8);
            Add(v);
            s.remove_prefix(8);
        }
        std::uint64_t v = 0;
        std::memcpy(&v, s.data(), s.size());
        Add(v);
    }
    std::uint64_t Done() const { return Mix(h_); }

  private:
    std::uint64_t h_ = 0x243f6a8885a308d3ULL;
};

// 128 bits: a sum of both lanes over the parts, so one part's change
// updates it in place.
struct Key {
    std::uint64_t a = 0, b = 0;
    auto operator<=>(const Key&) const = default;
    Key& operator+=(const Key& o) {
        a += o.a;
        b += o.b;
        return *this;
    }
    Key& operator-=(const Key& o) {
        a -= o.a;
        b -= o.b;
        return *this;
    }
};
struct KeyHash {
    std::size_t operator()(const Key& k) const { return std::size_t(k.a); }
};
Key Lanes(std::uint64_t where, std::uint64_t what) {
    return {Mix(what ^ (where * 0x9e3779b97f4a7c15ULL)), Mix(what + where * 0xc2b2ae3d27d4eb4fULL + 1)};
}

// ---- What a state is made of

// One part of the state: a window's visibility, its own Tag and Hint, or
// one control's values.
enum class PartKind : std::uint8_t { Shown, Values, Control };
struct Part {
    PartKind kind;
    int window;
    int control;  // in stream order
    bool place;   // the windows' visibility and the HUD
    bool inItems; // read through the inventory as a set instead
};

// One value a part has taken, as captured, to be put back.
struct Value {
    std::uint64_t hash = 0;
    vcl::TControlState state;
    vcl::TPicture picture;
};

// Every value each part has taken in the search, numbered in the order found.
class ValueTable {
  public:
    explicit ValueTable(std::size_t parts) : tables_(parts) {}
    ValueTable(const ValueTable&) = delete;
    ValueTable& operator=(const ValueTable&) = delete;
    ~ValueTable() {
        for (Table& t : tables_)
            for (auto& c : t.chunks)
                delete[] c.load();
    }

    template <class Capture> std::uint16_t Intern(std::size_t part, std::uint64_t hash, Capture&& capture) {
        Table& t = tables_[part];
        std::lock_guard lock(t.m);
        auto [it, fresh] = t.ids.try_emplace(hash, std::uint16_t(0));
        if (!fresh) return it->second;
        const std::size_t id = t.ids.size() - 1;
        if (id >= kChunk * kChunks)
            throw std::length_error("a control took more values than the search holds");
        auto& chunk = t.chunks[id / kChunk];
        if (!chunk.load(std::memory_order_relaxed)) chunk.store(new Value[kChunk], std::memory_order_release);
        Value& v = chunk.load(std::memory_order_relaxed)[id % kChunk];
        v = capture();
        v.hash = hash;
        it->second = std::uint16_t(id);
        return it->second;
    }
    const Value& At(std::size_t part, std::uint16_t id) const {
        return tables_[part].chunks[id / kChunk].load(std::memory_order_acquire)[id % kChunk];
    }

  private:
    static constexpr std::size_t kChunk = 256, kChunks = 256;
    struct Table {
        std::mutex m;
        std::unordered_map<std::uint64_t, std::uint16_t> ids;
        std::array<std::atomic<Value*>, kChunks> chunks{};
    };
    std::vector<Table> tables_;
};

using Values = std::vector<std::uint16_t>; // a value id per part
using Sparse =
    std::vector<std::pair<std::uint16_t, std::uint16_t>>; // part, value id: where not as at the start

// ---- Inputs

enum class Verb : std::uint32_t { Click, DoubleClick, RightClick, Close };
enum class Typed : std::uint32_t { Cancel, CardCode };
constexpr int kWindowItself = 1023;

// One input: select an item (or none), then one mouse input or a close box.
struct Input {
    std::uint32_t code = 0;
    std::uint64_t item = 0; // the item selected first, or used in THINGS; 0 for none

    static Input Make(int window, int control, Verb verb, std::uint64_t item = 0,
                      Typed typed = Typed::Cancel) {
        return {std::uint32_t(window) | std::uint32_t(control) << 5 | std::uint32_t(verb) << 15 |
                    std::uint32_t(typed) << 17,
                item};
    }
    int Window() const { return int(code & 31); }
    int Control() const { return int(code >> 5 & 1023); }
    Verb Kind() const { return Verb(code >> 15 & 3); }
    Typed Answer() const { return Typed(code >> 17 & 1); }
    Input WithAnswer(Typed t) const { return Make(Window(), Control(), Kind(), item, t); }
    auto operator<=>(const Input&) const = default;
};

struct Target {
    Input input;
    int x = 0, y = 0;
};

// The headless host, quiet: it keeps only what the search reads.
class SearchHost : public testing_host::HeadlessHost {
  public:
    void FormCreated(vcl::TForm&) override {}
    // Every change of what a window shows is told here: a window not told
    // of has changed at most in what it does not draw (Tag, Hint and the like).
    void FormShown(vcl::TForm& form, bool) override { touched.insert(&form); }
    void FormHidden(vcl::TForm& form) override { touched.insert(&form); }
    void Invalidate(vcl::TForm& form) override { touched.insert(&form); }
    std::unordered_set<const vcl::TForm*> touched;
    void Beep() override {}
    void ShowMessage(const std::string& text) override { said.push_back(text); }
    std::string InputBox(const std::string&, const std::string&, const std::string& defaultText) override {
        asked = true;
        return typed.value_or(defaultText);
    }
    // The same card code in every game, so that equal states look equal.
    std::uint64_t RandomSeed() override { return 1; }

    std::vector<std::string> said;
    bool asked = false;
    std::optional<std::string> typed;
};

// ---- The states found

constexpr std::uint32_t kFirstNode = kEndingCount; // node ids below are the endings
constexpr std::uint32_t kNoNode = UINT32_MAX;

struct Record;

// A state of the search: a game state and the places walkable among.
struct Node {
    Record* record = nullptr;
    std::uint32_t entry = 0;        // the place it was entered at
    std::uint32_t parent = kNoNode; // the state it was entered from
    std::uint32_t parentPlace = 0;  // where in the parent the input was given
    Input input;                    // the input that led here
    std::uint16_t depth = 0;
    bool chosenDefeat = false;
};

// A way into a game state, for the next depth.
struct Entry {
    std::uint32_t place;
    std::uint32_t parent;
    std::uint32_t parentPlace;
    Input input;
    int depth;
    Key parentKey;
    auto Order() const { return std::tuple(parentKey, parentPlace, input); }
};

// One game state: its values, and the places explored in it.
struct Record {
    std::mutex m;
    Key key;
    Sparse values;
    bool chosenDefeat = false;
    // The places explored, each with its node: a few dozen at most, so a
    // list costs less than a map.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> nodeAt;
    std::vector<Entry> pending;
    int queuedFor = -1;

    bool Explored(std::uint32_t place) const { return NodeAt(place) != kNoNode; }
    std::uint32_t NodeAt(std::uint32_t place) const {
        for (const auto& [at, node] : nodeAt)
            if (at == place) return node;
        return kNoNode;
    }
};

// The places: values of the place parts, numbered.
class PlaceTable {
  public:
    std::uint32_t Intern(std::uint64_t hash, const std::vector<std::uint16_t>& values) {
        std::lock_guard lock(m_);
        auto [it, fresh] = ids_.try_emplace(hash, std::uint32_t(places_.size()));
        if (fresh) places_.push_back(values);
        return it->second;
    }
    std::vector<std::uint16_t> At(std::uint32_t id) {
        std::lock_guard lock(m_);
        return places_[id];
    }
    std::size_t Count() {
        std::lock_guard lock(m_);
        return places_.size();
    }

  private:
    std::mutex m_;
    std::unordered_map<std::uint64_t, std::uint32_t> ids_;
    std::vector<std::vector<std::uint16_t>> places_;
};

class Nodes {
  public:
    explicit Nodes(std::size_t most) : most_(most), chunks_(most / kChunk + 2) {}
    ~Nodes() {
        for (auto& c : chunks_)
            delete[] c.load();
    }
    Nodes(const Nodes&) = delete;
    Nodes& operator=(const Nodes&) = delete;

    // The first of n new nodes, or kNoNode when they would pass the bound.
    std::uint32_t Add(std::uint32_t n) {
        const std::uint32_t first = next_.fetch_add(n);
        if (std::size_t(first) + n > most_ + kFirstNode) {
            // Every node made lies below the first range refused.
            for (std::uint32_t was = limit_.load(); first < was && !limit_.compare_exchange_weak(was, first);)
                ;
            return kNoNode;
        }
        for (std::uint32_t id = first; id < first + n; ++id) {
            auto& chunk = chunks_[id / kChunk];
            if (!chunk.load(std::memory_order_acquire)) {
                std::lock_guard lock(grow_);
                if (!chunk.load(std::memory_order_relaxed))
                    chunk.store(new Node[kChunk], std::memory_order_release);
            }
        }
        return first;
    }
    Node& operator[](std::uint32_t id) {
        return chunks_[id / kChunk].load(std::memory_order_acquire)[id % kChunk];
    }
    std::size_t Count() const { return std::min(next_.load(), limit_.load()); }

  private:
    static constexpr std::size_t kChunk = 1 << 16;
    std::size_t most_;
    std::atomic<std::uint32_t> next_{kFirstNode};
    std::atomic<std::uint32_t> limit_{UINT32_MAX};
    std::vector<std::atomic<Node*>> chunks_;
    std::mutex grow_;
};

// ---- Shared by the workers

class Shared {
  public:
    explicit Shared(const Options& o) : nodes(o.maxStates), carryAll(o.carryAll) {}

    // Learns the parts from a fresh game.
    void Learn(const game::Game& g) {
        const auto& windows = g.Windows();
        const vcl::TForm* hud = g.Application().MainForm();
        for (std::size_t w = 0; w < windows.size(); ++w) {
            const bool isHud = windows[w] == hud;
            parts.push_back({PartKind::Shown, int(w), -1, true, false});
            parts.push_back({PartKind::Values, int(w), -1, isHud, false});
            for (std::size_t c = 0; c < windows[w]->Controls().size(); ++c)
                parts.push_back({PartKind::Control, int(w), int(c), isHud, false});
        }
        values = std::make_unique<ValueTable>(parts.size());
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (parts[i].place) placeParts.push_back(i);

        // The inventory: its selection, its transfer slot and its ten slots.
        const TTHINGS& inventory = g.THINGS();
        things = int(std::find(windows.begin(), windows.end(), &inventory) - windows.begin());
        auto part = [&](const std::string& name) {
            const auto& controls = inventory.Controls();
            for (std::size_t c = 0; c < controls.size(); ++c)
                if (controls[c]->Name() == name)
                    for (std::size_t i = 0; i < parts.size(); ++i)
                        if (parts[i].window == things && parts[i].control == int(c)) return i;
            throw std::logic_error("THINGS has no control " + name);
        };
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (parts[i].window == things && parts[i].kind == PartKind::Values) parts[i].inItems = true;
        parts[part("Change")].inItems = true;
        for (int n = 1; n <= 10; ++n) {
            const std::size_t thing = part("Thing" + std::to_string(n)),
                              frame = part("Bevel" + std::to_string(n));
            parts[thing].inItems = parts[frame].inItems = true;
            slots.push_back({parts[thing].control, parts[frame].control});
        }
    }

    std::vector<Part> parts;
    std::vector<std::size_t> placeParts;
    std::unique_ptr<ValueTable> values;
    int things = -1;
    struct Slot {
        int thing, frame;
    };
    std::vector<Slot> slots;

    Values start;
    std::vector<std::uint64_t> startHashes;

    Nodes nodes;
    PlaceTable places;
    std::mutex itemsLock;
    std::unordered_map<std::uint64_t, std::string> itemNames; // item hash: its key
    // Set to stop the search: too many states, or out of time.
    std::atomic<bool> stop{false}, outOfTime{false};
    bool carryAll = false;

    // Finds or makes the record of a game state.
    template <class MakeValues> Record& RecordOf(const Key& key, MakeValues&& made, bool chosen) {
        Shard& s = shards_[key.b % kShards];
        std::lock_guard lock(s.m);
        auto [it, fresh] = s.records.try_emplace(key);
        if (fresh) {
            it->second = std::make_unique<Record>();
            it->second->key = key;
            it->second->values = made();
            it->second->chosenDefeat = chosen;
            ++recordCount;
        }
        return *it->second;
    }
    std::atomic<std::size_t> recordCount{0};

  private:
    static constexpr std::size_t kShards = 256;
    struct Shard {
        std::mutex m;
        std::unordered_map<Key, std::unique_ptr<Record>, KeyHash> records;
    };
    std::array<Shard, kShards> shards_;

  public:
};

// ---- One game to try inputs in

// What an input did.
struct Outcome {
    enum Kind { Nothing, Walk, Game, End } kind = Nothing;
    Ending ending = Ending::Escape;
    Key key;                 // the game state after it
    std::uint32_t place = 0; // the place after it
};

class Worker {
  public:
    explicit Worker(Shared& shared);

    void Renew();
    void Load(const Values& values);
    // The state of a record at one of its places.
    void LoadState(const Record& r, std::uint32_t place);
    void Capture();
    Key GameKey() const;
    std::uint32_t PlaceNow();
    Sparse SparseNow() const;
    bool ChosenDefeatShown() const;

    // Every input the player can give now, grouped by where.
    struct Inputs {
        std::vector<Target> things;               // use an item on its own
        std::map<int, std::vector<Target>> rooms; // by window: the room's controls, with every selection
        std::vector<Target> walks;                // the HUD and the close boxes
    };
    Inputs Targets();
    std::optional<Ending> Give(const Target& t);
    Outcome Try(const Target& t, const Values& from, const Key& fromKey, std::uint32_t fromPlace);
    std::string Describe(const Input& input) const;
    bool AskedInput() const { return host_.asked; }
    // Walks, by the fewest inputs, to a place of the game state the game
    // is in; says each step. False when no walk leads there.
    bool WalkTo(std::uint32_t place, std::vector<std::string>& steps);
    const Values& ValuesNow() const { return values_; }

    // Explores a game state from the places it is entered at.
    void Explore(Record& r, int depth);

    std::size_t inputs = 0;
    std::size_t reachesEnding[kEndingCount] = {};
    // Edges found: from a node to a node, or to a place of a game state.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> edges;
    // Entries made, handed to their records after each exploration.
    std::vector<std::pair<Record*, Entry>> entries;
    // Moves into other game states, joined up to their nodes at the end.
    struct Crossing {
        std::uint32_t from;
        Record* to;
        std::uint32_t place;
    };
    std::vector<Crossing> crossings, older; // made at this depth, and at the one before
    // Joins up the moves made at the depth before: their places are explored now.
    void JoinUp() {
        for (const Crossing& c : older) {
            const std::uint32_t to = c.to->NodeAt(c.place);
            if (to != kNoNode)
                edges.emplace_back(c.from, to);
            else
                open.push_back(c.from);
        }
        older = std::exchange(crossings, {});
        // The same move is found from many places: keep each once.
        if (edges.size() > 2 * edgesKept) {
            std::sort(edges.begin(), edges.end());
            edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
            edgesKept = edges.size();
        }
    }
    std::size_t edgesKept = 0;
    // Nodes with a move into a place the search did not get to explore.
    std::vector<std::uint32_t> open;

  private:
    void Tidy();
    std::vector<std::uint64_t> Carried() const; // the items in THINGS, sorted
    void PutBackAllBut(const std::vector<std::uint64_t>& before);
    std::uint64_t HashNow(const Part& p) const;
    // Whether the part still has the value; `drawn`: also what it draws.
    bool Unchanged(const Part& p, const Value& v, bool drawn) const;
    Value CaptureNow(const Part& p) const;
    void Apply(const Part& p, const Value& v);
    void Changed(std::size_t part, std::uint16_t id, std::uint64_t hash);
    vcl::TForm& Window(int n) const { return *game_->Windows()[std::size_t(n)]; }
    std::vector<std::pair<std::uint64_t, int>> HeldItems() const; // item hash, a slot holding it
    std::uint64_t ItemIn(int slot) const;
    std::vector<Target> WindowTargets(int window);

    Shared& shared_;
    SearchHost host_;
    testing_host::Player player_{host_};
    std::unique_ptr<game::Game> game_;
    Values values_;
    std::vector<std::uint64_t> hashes_;
    Key sum_; // over the parts of the game proper, the inventory aside
    std::vector<std::unordered_map<std::uint64_t, std::uint16_t>> seen_;
    std::unordered_map<std::uint64_t, std::vector<Target>> layouts_;
    std::unordered_map<std::uint64_t, std::uint32_t> places_; // place hash: id
    mutable std::unordered_set<std::uint64_t> named_;         // items whose names are known
};

Worker::Worker(Shared& shared) : shared_(shared) {
    game_ = std::make_unique<game::Game>(host_, app::Town());
    game_->Run();
    if (shared_.parts.empty()) shared_.Learn(*game_);
    seen_.resize(shared_.parts.size());
    if (shared_.start.empty()) {
        values_.assign(shared_.parts.size(), 0);
        hashes_.assign(shared_.parts.size(), 0);
        for (std::size_t i = 0; i < shared_.parts.size(); ++i) {
            const Part& p = shared_.parts[i];
            hashes_[i] = HashNow(p);
            values_[i] = shared_.values->Intern(i, hashes_[i], [&] { return CaptureNow(p); });
        }
        shared_.start = values_;
        shared_.startHashes = hashes_;
    }
    Renew();
}

void Worker::Renew() {
    game_.reset();
    host_.endRequested = false;
    host_.running = false;
    game_ = std::make_unique<game::Game>(host_, app::Town());
    game_->Run();
    values_ = shared_.start;
    hashes_ = shared_.startHashes;
    host_.touched.clear();
    sum_ = {};
    for (std::size_t i = 0; i < shared_.parts.size(); ++i)
        if (!shared_.parts[i].place && !shared_.parts[i].inItems) sum_ += Lanes(i, hashes_[i]);
}

std::uint64_t Worker::HashNow(const Part& p) const {
    const vcl::TForm& form = Window(p.window);
    Hasher h;
    switch (p.kind) {
    case PartKind::Shown:
        h.Add(form.Visible());
        break;
    case PartKind::Values:
        h.Add(std::uint64_t(std::uint32_t(form.Tag)));
        h.Add(form.Hint);
        break;
    case PartKind::Control: {
        // Every value vcl::CaptureState takes, read in place.
        const vcl::TControl& c = *form.Controls()[std::size_t(p.control)];
        h.Add(std::uint64_t(c.Visible()) | std::uint64_t(c.Enabled()) << 1 |
              std::uint64_t(std::uint32_t(c.Tag)) << 2);
        h.Add(c.Hint);
        h.Add(std::uint64_t(std::uint16_t(c.Left())) | std::uint64_t(std::uint16_t(c.Top())) << 16 |
              std::uint64_t(std::uint16_t(c.Width())) << 32 | std::uint64_t(std::uint16_t(c.Height())) << 48);
        h.Add(c.AccessibleName);
        switch (c.Kind()) {
        case vcl::TControlKind::Image:
            h.Add(vcl::PictureId(static_cast<const vcl::TImage&>(c).Picture()));
            break;
        case vcl::TControlKind::BitBtn:
            h.Add(static_cast<const vcl::TBitBtn&>(c).Caption());
            break;
        case vcl::TControlKind::Label:
            h.Add(static_cast<const vcl::TLabel&>(c).Caption());
            break;
        case vcl::TControlKind::StatusBar:
            // Not the panel's text: it names whatever the pointer passed
            // over last, and no handler reads it.
            h.Add(static_cast<const vcl::TStatusBar&>(c).SimpleText);
            break;
        case vcl::TControlKind::Bevel:
            h.Add(std::uint64_t(static_cast<const vcl::TBevel&>(c).Shape()));
            break;
        case vcl::TControlKind::Shape:
        case vcl::TControlKind::Panel:
            break;
        }
        break;
    }
    }
    return h.Done();
}

// Whether the part still has the value: the same fields HashNow reads.
bool Worker::Unchanged(const Part& p, const Value& v, bool drawn) const {
    const vcl::TForm& form = Window(p.window);
    const vcl::TControlState& s = v.state;
    switch (p.kind) {
    case PartKind::Shown:
        return !drawn || form.Visible() == s.Visible;
    case PartKind::Values:
        return form.Tag == s.Tag && form.Hint == s.Hint;
    case PartKind::Control:
        break;
    }
    const vcl::TControl& c = *form.Controls()[std::size_t(p.control)];
    if (c.Tag != s.Tag || c.Hint != s.Hint || c.AccessibleName != s.AccessibleName) return false;
    if (c.Kind() == vcl::TControlKind::StatusBar &&
        static_cast<const vcl::TStatusBar&>(c).SimpleText != s.HiddenText)
        return false;
    if (!drawn) return true;
    if (c.Visible() != s.Visible || c.Enabled() != s.Enabled || c.Tag != s.Tag || c.Left() != s.Left ||
        c.Top() != s.Top || c.Width() != s.Width || c.Height() != s.Height || c.Hint != s.Hint ||
        c.AccessibleName != s.AccessibleName)
        return false;
    switch (c.Kind()) {
    case vcl::TControlKind::Image: {
        const vcl::TPicture& picture = static_cast<const vcl::TImage&>(c).Picture();
        return picture.SameAs(v.picture) || vcl::PictureId(picture) == s.Picture;
    }
    case vcl::TControlKind::BitBtn:
        return static_cast<const vcl::TBitBtn&>(c).Caption() == s.Text;
    case vcl::TControlKind::Label:
        return static_cast<const vcl::TLabel&>(c).Caption() == s.Text;
    case vcl::TControlKind::StatusBar:
        return static_cast<const vcl::TStatusBar&>(c).SimpleText == s.HiddenText;
    case vcl::TControlKind::Bevel:
        return static_cast<const vcl::TBevel&>(c).Shape() == s.Shape;
    case vcl::TControlKind::Shape:
    case vcl::TControlKind::Panel:
        break;
    }
    return true;
}

Value Worker::CaptureNow(const Part& p) const {
    const vcl::TForm& form = Window(p.window);
    Value v;
    switch (p.kind) {
    case PartKind::Shown:
        v.state.Visible = form.Visible();
        break;
    case PartKind::Values:
        v.state.Tag = form.Tag;
        v.state.Hint = form.Hint;
        break;
    case PartKind::Control: {
        const vcl::TControl& c = *form.Controls()[std::size_t(p.control)];
        v.state = vcl::CaptureState(c);
        if (c.Kind() == vcl::TControlKind::Image) v.picture = static_cast<const vcl::TImage&>(c).Picture();
        break;
    }
    }
    return v;
}

void Worker::Apply(const Part& p, const Value& v) {
    vcl::TForm& form = Window(p.window);
    switch (p.kind) {
    case PartKind::Shown:
        form.RestoreVisibility(v.state.Visible);
        break;
    case PartKind::Values:
        form.Tag = v.state.Tag;
        form.Hint = v.state.Hint;
        break;
    case PartKind::Control:
        vcl::RestoreState(*form.Controls()[std::size_t(p.control)], v.state, v.picture);
        break;
    }
}

void Worker::Changed(std::size_t part, std::uint16_t id, std::uint64_t hash) {
    const Part& p = shared_.parts[part];
    if (!p.place && !p.inItems) {
        sum_ -= Lanes(part, hashes_[part]);
        sum_ += Lanes(part, hash);
    }
    values_[part] = id;
    hashes_[part] = hash;
}

void Worker::Load(const Values& values) {
    // The windows last, so that each shows its scene as restored.
    for (const bool windows : {false, true})
        for (std::size_t i = 0; i < values.size(); ++i) {
            const Part& p = shared_.parts[i];
            if (values[i] == values_[i] || (p.kind == PartKind::Shown) != windows) continue;
            const Value& v = shared_.values->At(i, values[i]);
            Apply(p, v);
            Changed(i, values[i], v.hash);
        }
    host_.touched.clear(); // what was put back is known
}

void Worker::LoadState(const Record& r, std::uint32_t place) {
    Values v = shared_.start;
    for (auto [part, id] : r.values)
        v[part] = id;
    const std::vector<std::uint16_t> at = shared_.places.At(place);
    for (std::size_t k = 0; k < shared_.placeParts.size(); ++k)
        v[shared_.placeParts[k]] = at[k];
    Load(v);
}

void Worker::Capture() {
    std::vector<bool> drawn(game_->Windows().size());
    for (std::size_t w = 0; w < drawn.size(); ++w)
        drawn[w] = host_.touched.count(game_->Windows()[w]) > 0;
    host_.touched.clear();
    for (std::size_t i = 0; i < shared_.parts.size(); ++i) {
        const Part& p = shared_.parts[i];
        if (Unchanged(p, shared_.values->At(i, values_[i]), drawn[std::size_t(p.window)])) continue;
        const std::uint64_t h = HashNow(p);
        if (h == hashes_[i]) continue; // a field the key leaves out
        auto& seen = seen_[i];
        auto it = seen.find(h);
        if (it == seen.end())
            it = seen.emplace(h, shared_.values->Intern(i, h, [&] { return CaptureNow(p); })).first;
        Changed(i, it->second, h);
    }
}

std::uint64_t Worker::ItemIn(int slot) const {
    const auto& controls = Window(shared_.things).Controls();
    const vcl::TControl& thing = *controls[std::size_t(shared_.slots[std::size_t(slot)].thing)];
    if (!thing.Visible()) return 0;
    // An item is its key and its name; its picture decides nothing.
    Hasher item;
    item.Add(std::uint64_t(std::uint32_t(thing.Tag)));
    item.Add(thing.Hint);
    item.Add(controls[std::size_t(shared_.slots[std::size_t(slot)].frame)]->Hint);
    return item.Done() | 1;
}

// The key of the game proper. It reads the inventory as a set of items:
// which slot holds an item decides only where the next one lands, and the
// game never tells two equal items apart. The transfer slot's leftovers
// are written before anything reads them again, so they are left out.
Key Worker::GameKey() const {
    Key k = sum_;
    for (int n = 0; n < int(shared_.slots.size()); ++n)
        if (const std::uint64_t item = ItemIn(n)) k += Lanes(0x17e45, item);
    return k;
}

std::uint32_t Worker::PlaceNow() {
    Hasher h;
    for (std::size_t i : shared_.placeParts)
        h.Add(hashes_[i]);
    const std::uint64_t hash = h.Done();
    if (auto it = places_.find(hash); it != places_.end()) return it->second;
    std::vector<std::uint16_t> at;
    for (std::size_t i : shared_.placeParts)
        at.push_back(values_[i]);
    return places_[hash] = shared_.places.Intern(hash, at);
}

Sparse Worker::SparseNow() const {
    Sparse s;
    for (std::size_t i = 0; i < values_.size(); ++i)
        if (!shared_.parts[i].place && values_[i] != shared_.start[i])
            s.emplace_back(std::uint16_t(i), values_[i]);
    return s;
}

bool Worker::ChosenDefeatShown() const {
    for (const ChosenDefeat& d : kChosenDefeats)
        for (const vcl::TForm* form : game_->Windows())
            if (form->Name() == d.window)
                if (const vcl::TControl* c = form->FindComponent(d.control); c && c->Visible()) return true;
    return false;
}

// The player keeps one room open: after an input, every other room window
// is closed with its close box, as long as that only puts it away. One
// that would do more on closing (the wrecked shop) is left to the player.
void Worker::Tidy() {
    const vcl::TForm* current = game_->Room(game_->HUD().Tag);
    for (int w = 0; w < int(game_->Windows().size()); ++w) {
        vcl::TForm& form = Window(w);
        if (!form.Visible() || &form == current || &form == form.Application().MainForm() ||
            !form.Description().BorderIcons.SystemMenu)
            continue;
        if (!form.OnHide) {
            form.Close();
            continue;
        }
        Capture();
        const Values before = values_;
        form.Close();
        if (game_->Application().Terminated()) {
            Renew();
            Load(before);
        }
    }
}

// A point where the control takes the mouse, the middle if it can; none
// when other controls cover all of it.
std::optional<vcl::TPoint> Reachable(const vcl::TForm& form, const vcl::TControl& c) {
    const vcl::TRect r = c.BoundsRect().Intersect(form.ClientArea());
    if (r.Width() <= 0 || r.Height() <= 0) return std::nullopt;
    const int mx = r.Left + r.Width() / 2, my = r.Top + r.Height() / 2;
    if (form.ControlAt(mx, my) == &c) return vcl::TPoint{mx, my};
    for (const int step : {4, 1})
        for (int y = r.Top; y < r.Bottom; y += step)
            for (int x = r.Left; x < r.Right; x += step)
                if (form.ControlAt(x, y) == &c) return vcl::TPoint{x, y};
    return std::nullopt;
}

std::vector<Target> Worker::WindowTargets(int window) {
    // Where each control takes the mouse depends on what is shown where, and
    // on nothing else.
    const vcl::TForm& form = Window(window);
    Hasher layout;
    layout.Add(std::uint64_t(window));
    for (const auto& c : form.Controls()) {
        layout.Add(std::uint64_t(c->Visible()) | std::uint64_t(c->Enabled()) << 1);
        layout.Add(std::uint64_t(std::uint16_t(c->Left())) | std::uint64_t(std::uint16_t(c->Top())) << 16 |
                   std::uint64_t(std::uint16_t(c->Width())) << 32 |
                   std::uint64_t(std::uint16_t(c->Height())) << 48);
    }
    const std::uint64_t key = layout.Done();
    if (auto it = layouts_.find(key); it != layouts_.end()) return it->second;
    std::vector<Target> targets;
    const auto& controls = form.Controls();
    for (std::size_t k = 0; k < controls.size(); ++k) {
        const vcl::TControl& c = *controls[k];
        if (!c.Visible() || !c.Enabled() || !(c.OnClick || c.OnMouseDown || c.OnDblClick)) continue;
        const std::optional<vcl::TPoint> at = Reachable(form, c);
        if (!at) continue;
        auto add = [&](Verb v) { targets.push_back({Input::Make(window, int(k), v), at->X, at->Y}); };
        if (c.OnClick || c.OnMouseDown) add(Verb::Click);
        if (c.OnDblClick) add(Verb::DoubleClick);
        if (c.OnMouseDown) add(Verb::RightClick);
    }
    // Closing the main window leaves the game to be resumed: not a move in it.
    if (form.Description().BorderIcons.SystemMenu && &form != form.Application().MainForm())
        targets.push_back({Input::Make(window, kWindowItself, Verb::Close)});
    layouts_.emplace(key, targets);
    return targets;
}

std::vector<std::pair<std::uint64_t, int>> Worker::HeldItems() const {
    std::vector<std::pair<std::uint64_t, int>> held;
    for (int n = 0; n < int(shared_.slots.size()); ++n)
        if (const std::uint64_t item = ItemIn(n))
            if (std::none_of(held.begin(), held.end(), [&](const auto& h) { return h.first == item; })) {
                held.emplace_back(item, n);
                if (!named_.count(item)) {
                    const auto& slot =
                        *Window(shared_.things).Controls()[std::size_t(shared_.slots[std::size_t(n)].thing)];
                    std::lock_guard lock(shared_.itemsLock);
                    shared_.itemNames.try_emplace(item, slot.Hint);
                    named_.insert(item);
                }
            }
    return held;
}

Worker::Inputs Worker::Targets() {
    Inputs in;
    const auto held = HeldItems();
    const vcl::TForm* hud = game_->Application().MainForm();
    for (int w = 0; w < int(game_->Windows().size()); ++w) {
        const vcl::TForm& form = Window(w);
        if (!form.Visible()) continue;
        for (const Target& t : WindowTargets(w)) {
            const Input& i = t.input;
            if (w == shared_.things) {
                // An item's own slot: used on its own, or put away.
                for (const auto& [item, slot] : held)
                    if (i.Control() == shared_.slots[std::size_t(slot)].thing && i.Kind() != Verb::Click)
                        in.things.push_back({Input::Make(w, i.Control(), i.Kind(), item), t.x, t.y});
            } else if (&form == hud || i.Kind() == Verb::Close) {
                in.walks.push_back(t);
            } else {
                auto& room = in.rooms[w];
                room.push_back(t);
                for (const auto& h : held)
                    room.push_back({Input::Make(w, i.Control(), i.Kind(), h.first), t.x, t.y});
            }
        }
    }
    return in;
}

std::vector<std::uint64_t> Worker::Carried() const {
    std::vector<std::uint64_t> items;
    for (int n = 0; n < int(shared_.slots.size()); ++n)
        if (const std::uint64_t item = ItemIn(n)) items.push_back(item);
    std::sort(items.begin(), items.end());
    return items;
}

// Having just taken something, the player puts back everything else he
// carries that has a place to go back to (a right-click on its slot); an
// item with none stays.
void Worker::PutBackAllBut(const std::vector<std::uint64_t>& before) {
    std::vector<std::uint64_t> taken;
    const std::vector<std::uint64_t> now = Carried();
    std::set_difference(now.begin(), now.end(), before.begin(), before.end(), std::back_inserter(taken));
    if (taken.empty()) return;
    vcl::TForm& things = Window(shared_.things);
    for (int n = 0; n < int(shared_.slots.size()); ++n) {
        const std::uint64_t item = ItemIn(n);
        if (!item) continue;
        if (auto keep = std::find(taken.begin(), taken.end(), item); keep != taken.end()) {
            taken.erase(keep);
            continue;
        }
        const auto& slot = *things.Controls()[std::size_t(shared_.slots[std::size_t(n)].thing)];
        player_.RightClick(things, slot.Left() + slot.Width() / 2, slot.Top() + slot.Height() / 2);
    }
}

std::optional<Ending> Worker::Give(const Target& t) {
    const std::vector<std::uint64_t> before = Carried();
    host_.said.clear();
    host_.asked = false;
    host_.typed.reset();
    // The player types the code read through the armoury window, or cancels.
    if (t.input.Answer() == Typed::CardCode)
        host_.typed = game_->Room(19)->Get<vcl::TLabel>("CODE").Caption();
    vcl::TForm& things = Window(shared_.things);
    if (t.input.item && t.input.Window() != shared_.things)
        for (int n = 0; n < int(shared_.slots.size()); ++n)
            if (ItemIn(n) == t.input.item) {
                const auto& slot = *things.Controls()[std::size_t(shared_.slots[std::size_t(n)].thing)];
                player_.Click(things, slot.Left() + slot.Width() / 2, slot.Top() + slot.Height() / 2);
                break;
            }
    vcl::TForm& form = Window(t.input.Window());
    switch (t.input.Kind()) {
    case Verb::Click:
        player_.Click(form, t.x, t.y);
        break;
    case Verb::DoubleClick:
        player_.DoubleClick(form, t.x, t.y);
        break;
    case Verb::RightClick:
        player_.RightClick(form, t.x, t.y);
        break;
    case Verb::Close:
        player_.Close(form);
        break;
    }
    ++inputs;
    if (game_->Application().Terminated()) {
        for (const EndingText& e : kEndings)
            if (std::find(host_.said.begin(), host_.said.end(), e.lastWords) != host_.said.end())
                return e.ending;
        throw std::runtime_error("the game ended in a way the search does not know, after: " +
                                 Describe(t.input));
    }
    Tidy();
    if (!shared_.carryAll) PutBackAllBut(before);
    vcl::TControl& none = *things.FindComponent("NONE");
    if (none.Enabled()) player_.Click(things, none.Left() + none.Width() / 2, none.Top() + none.Height() / 2);
    return std::nullopt;
}

Outcome Worker::Try(const Target& t, const Values& from, const Key& fromKey, std::uint32_t fromPlace) {
    Load(from);
    const std::optional<Ending> ending = Give(t);
    if (ending) {
        Renew();
        return {Outcome::End, *ending, {}, 0};
    }
    Capture();
    Outcome o;
    o.key = GameKey();
    o.place = PlaceNow();
    o.kind = o.key != fromKey ? Outcome::Game : o.place != fromPlace ? Outcome::Walk : Outcome::Nothing;
    return o;
}

std::string Worker::Describe(const Input& input) const {
    const vcl::TForm& form = Window(input.Window());
    std::string item;
    if (input.item) {
        std::lock_guard lock(shared_.itemsLock);
        auto it = shared_.itemNames.find(input.item);
        item = "[" + (it != shared_.itemNames.end() ? it->second : std::string("?")) + "]";
    }
    static constexpr const char* kVerbs[] = {"click", "double-click", "right-click", "close"};
    std::string s;
    if (!item.empty() && input.Window() != shared_.things) s = "select " + item + ", ";
    s += kVerbs[int(input.Kind())];
    s += " " + form.Name();
    if (input.Kind() != Verb::Close) s += " " + form.Controls()[std::size_t(input.Control())]->Name();
    if (!item.empty() && input.Window() == shared_.things) s += " " + item;
    return s;
}

bool Worker::WalkTo(std::uint32_t place, std::vector<std::string>& steps) {
    Capture();
    const Key key = GameKey();
    struct Step {
        Values values;
        std::uint32_t place;
        int back;
        std::string said;
    };
    std::vector<Step> way{{values_, PlaceNow(), -1, {}}};
    std::unordered_set<std::uint32_t> seen{way[0].place};
    for (std::size_t i = 0; i < way.size(); ++i) {
        if (way[i].place == place) {
            std::vector<std::string> walked;
            for (int at = int(i); way[std::size_t(at)].back >= 0; at = way[std::size_t(at)].back)
                walked.push_back(way[std::size_t(at)].said);
            steps.insert(steps.end(), walked.rbegin(), walked.rend());
            Load(way[i].values);
            return true;
        }
        Load(way[i].values);
        Inputs in = Targets();
        std::vector<Target> walks = in.walks;
        for (const auto& [window, targets] : in.rooms)
            for (const Target& t : targets)
                if (!t.input.item) walks.push_back(t);
        for (const Target& t : walks) {
            const Values from = way[i].values;
            const Outcome o = Try(t, from, key, way[i].place);
            if (o.kind == Outcome::Walk && seen.insert(o.place).second)
                way.push_back({values_, o.place, int(i), Describe(t.input)});
        }
    }
    return false;
}

// Explores a game state from the places it is entered at this depth: every
// place the player can walk to from them, and every input there.
void Worker::Explore(Record& r, int depth) {
    std::vector<Entry> now;
    {
        std::lock_guard lock(r.m);
        auto split = std::stable_partition(r.pending.begin(), r.pending.end(),
                                           [&](const Entry& e) { return e.depth != depth; });
        now.assign(split, r.pending.end());
        r.pending.erase(split, r.pending.end());
        r.pending.shrink_to_fit();
    }
    std::sort(now.begin(), now.end(), [](const Entry& a, const Entry& b) { return a.Order() < b.Order(); });

    // The places walkable from the entries, and how each was first reached.
    struct Found {
        std::uint32_t place;
        int from;  // index of the place it was walked to from; -1 for an entry
        int entry; // index in `now` for an entry
        Input input;
        std::vector<std::uint32_t> walks; // places walked to from here
    };
    std::vector<Found> found;
    std::unordered_map<std::uint32_t, int> index;
    for (int e = 0; e < int(now.size()); ++e)
        if (!r.Explored(now[e].place) && index.try_emplace(now[e].place, int(found.size())).second)
            found.push_back({now[e].place, -1, e, {}, {}});
    if (found.empty()) return;

    // What an input did from one place, kept to tell what it does from others.
    struct Result {
        Target target;
        Outcome outcome;
        std::uint32_t from;
        Sparse values; // of the game state it led to
        bool chosen = false;
    };
    struct Leaving {
        int at;
        Input input;
        Outcome outcome;
        Sparse values;
        bool chosen;
    };
    std::vector<Leaving> leaving;
    std::optional<std::vector<Result>> thingsResults;
    std::map<int, std::vector<Result>> roomResults;
    const bool verify = (r.key.b & 31) == 0;

    // Stopped before the end: the entries wait, so that what they lead from
    // counts as not explored yet.
    auto giveBack = [&] {
        std::lock_guard lock(r.m);
        r.pending.insert(r.pending.end(), now.begin(), now.end());
    };
    for (std::size_t f = 0; f < found.size(); ++f) {
        if (shared_.stop) return giveBack();
        const std::uint32_t here = found[f].place;
        LoadState(r, here);
        const Values from = values_;
        Inputs in = Targets();
        auto note = [&](const Target& t, const Outcome& o, const Sparse& values, bool chosen) {
            if (o.kind == Outcome::Walk) {
                if (!r.Explored(o.place) && index.try_emplace(o.place, int(found.size())).second)
                    found.push_back({o.place, int(f), -1, t.input, {}});
                found[f].walks.push_back(o.place);
            } else if (o.kind != Outcome::Nothing) {
                leaving.push_back({int(f), t.input, o, values, chosen});
            }
        };
        auto tryAll = [&](std::vector<Target> targets, std::vector<Result>* results) {
            for (std::size_t i = 0; i < targets.size(); ++i) {
                const Target t = targets[i];
                const Outcome o = Try(t, from, r.key, here);
                if (AskedInput() && t.input.Answer() == Typed::Cancel)
                    targets.push_back({t.input.WithAnswer(Typed::CardCode), t.x, t.y});
                const bool game = o.kind == Outcome::Game;
                const Sparse values = game ? SparseNow() : Sparse{};
                const bool chosen = game && ChosenDefeatShown();
                note(t, o, values, chosen);
                if (results) results->push_back({t, o, here, values, chosen});
            }
        };
        auto same = [](const Outcome& a, const Outcome& b) {
            return a.kind == b.kind && a.key == b.key && a.ending == b.ending;
        };
        // Again from here what acts alike from every place: a change of
        // the game that left the player where he was, or nothing at all.
        auto reuse = [&](const std::vector<Result>& results, bool check) {
            std::vector<Target> again;
            std::vector<Outcome> seen;
            for (const Result& res : results) {
                const Outcome& o = res.outcome;
                const bool alike = o.kind == Outcome::Nothing || o.kind == Outcome::End ||
                                   (o.kind == Outcome::Game && o.place == res.from);
                if (alike) {
                    if (check && Try(res.target, from, r.key, here).kind != o.kind)
                        throw std::runtime_error("an input acts differently from another place: " +
                                                 Describe(res.target.input));
                    note(res.target, {o.kind, o.ending, o.key, here}, res.values, res.chosen);
                } else if (std::none_of(seen.begin(), seen.end(),
                                        [&](const Outcome& s) { return same(s, o); })) {
                    // Inputs that went to the same place go together.
                    seen.push_back(o);
                    again.push_back(res.target);
                }
            }
            tryAll(again, nullptr);
        };
        // Using an item on its own acts the same wherever the player is.
        if (!thingsResults) {
            thingsResults.emplace();
            tryAll(in.things, &*thingsResults);
            for (const Result& res : *thingsResults)
                if (res.outcome.kind == Outcome::Walk ||
                    (res.outcome.kind == Outcome::Game && res.outcome.place != here))
                    throw std::runtime_error("an item used in THINGS moved the player: " +
                                             Describe(res.target.input));
        } else {
            reuse(*thingsResults, verify && f == 1);
        }
        for (auto& [window, targets] : in.rooms) {
            auto known = roomResults.find(window);
            if (known == roomResults.end())
                tryAll(targets, &roomResults[window]);
            else
                reuse(known->second, verify);
        }
        tryAll(in.walks, nullptr);
    }

    // The places that can be walked to and back from one another are one
    // state of the search (Tarjan's strongly connected components).
    const int n = int(found.size());
    std::vector<int> component(std::size_t(n), -1), low(std::size_t(n), 0), order(std::size_t(n), -1), stack;
    std::vector<bool> onStack(std::size_t(n), false);
    int counter = 0, components = 0;
    std::vector<std::pair<int, std::size_t>> calls; // place, next walk to look at
    for (int root = 0; root < n; ++root) {
        if (order[std::size_t(root)] >= 0) continue;
        calls.push_back({root, 0});
        while (!calls.empty()) {
            auto& [v, next] = calls.back();
            const std::size_t vi = std::size_t(v);
            if (next == 0 && order[vi] < 0) {
                order[vi] = low[vi] = counter++;
                stack.push_back(v);
                onStack[vi] = true;
            }
            if (next < found[vi].walks.size()) {
                const auto it = index.find(found[vi].walks[next++]);
                if (it == index.end()) continue; // explored before: another state
                const int w = it->second;
                if (order[std::size_t(w)] < 0)
                    calls.push_back({w, 0});
                else if (onStack[std::size_t(w)])
                    low[vi] = std::min(low[vi], order[std::size_t(w)]);
                continue;
            }
            if (low[vi] == order[vi]) {
                for (int w = -1; w != v;) {
                    w = stack.back();
                    stack.pop_back();
                    onStack[std::size_t(w)] = false;
                    component[std::size_t(w)] = components;
                }
                ++components;
            }
            const int done = v;
            calls.pop_back();
            if (!calls.empty()) {
                const std::size_t up = std::size_t(calls.back().first);
                low[up] = std::min(low[up], low[std::size_t(done)]);
            }
        }
    }

    // One node per component, numbered in the order its first place was found,
    // so that a node's way in always comes from a node made before it.
    std::uint32_t id = shared_.nodes.Add(std::uint32_t(components));
    if (id == kNoNode) {
        shared_.stop = true;
        return giveBack();
    }
    std::vector<std::uint32_t> nodeOf(std::size_t(components), kNoNode);
    for (int f = 0; f < n; ++f) {
        const std::size_t c = std::size_t(component[std::size_t(f)]);
        if (nodeOf[c] != kNoNode) continue;
        nodeOf[c] = id++;
        Node& node = shared_.nodes[nodeOf[c]];
        node.record = &r;
        node.entry = found[std::size_t(f)].place;
        node.depth = std::uint16_t(depth);
        node.chosenDefeat = r.chosenDefeat;
        const Found& first = found[std::size_t(f)];
        if (first.from < 0) {
            const Entry& e = now[std::size_t(first.entry)];
            node.parent = e.parent;
            node.parentPlace = e.parentPlace;
            node.input = e.input;
        } else {
            node.parent = nodeOf[std::size_t(component[std::size_t(first.from)])];
            node.parentPlace = found[std::size_t(first.from)].place;
            node.input = first.input;
        }
    }
    for (int f = 0; f < n; ++f)
        r.nodeAt.emplace_back(found[std::size_t(f)].place, nodeOf[std::size_t(component[std::size_t(f)])]);
    r.nodeAt.shrink_to_fit();
    auto nodeAtPlace = [&](std::uint32_t place) { return r.NodeAt(place); };
    for (int f = 0; f < n; ++f)
        for (std::uint32_t to : found[std::size_t(f)].walks)
            if (nodeAtPlace(to) != nodeAtPlace(found[std::size_t(f)].place))
                edges.emplace_back(nodeAtPlace(found[std::size_t(f)].place), nodeAtPlace(to));
    // Each way into another game state once: the nearest way in waits at its
    // record, and the move is kept to be joined up once the search is done.
    std::sort(leaving.begin(), leaving.end(), [](const Leaving& a, const Leaving& b) {
        return std::tie(a.outcome.key, a.outcome.place, a.at, a.input) <
               std::tie(b.outcome.key, b.outcome.place, b.at, b.input);
    });
    for (std::size_t i = 0; i < leaving.size(); ++i) {
        Leaving& l = leaving[i];
        const bool again = i > 0 && leaving[i - 1].outcome.kind == l.outcome.kind &&
                           leaving[i - 1].outcome.key == l.outcome.key &&
                           leaving[i - 1].outcome.place == l.outcome.place &&
                           leaving[i - 1].outcome.ending == l.outcome.ending;
        const std::uint32_t fromNode = nodeAtPlace(found[std::size_t(l.at)].place);
        if (l.outcome.kind == Outcome::End) {
            edges.emplace_back(fromNode, std::uint32_t(l.outcome.ending));
            continue;
        }
        Record& to = shared_.RecordOf(
            l.outcome.key, [&] { return std::move(l.values); }, l.chosen);
        crossings.push_back({fromNode, &to, l.outcome.place});
        if (!again)
            entries.emplace_back(&to, Entry{l.outcome.place, fromNode, found[std::size_t(l.at)].place,
                                            l.input, depth + 1, r.key});
    }
}

// ---- After the search: what can still be reached from where

struct Graph {
    std::vector<std::uint32_t> start; // per node, into `from`
    std::vector<std::uint32_t> from;  // the nodes that lead into it
};

Graph Reversed(std::size_t count, const std::vector<std::unique_ptr<Worker>>& workers) {
    Graph g;
    g.start.assign(count + 1, 0);
    for (const auto& w : workers)
        for (const auto& [from, to] : w->edges)
            ++g.start[to + 1];
    for (std::size_t i = 1; i <= count; ++i)
        g.start[i] += g.start[i - 1];
    g.from.resize(g.start[count]);
    std::vector<std::uint32_t> fill(g.start.begin(), g.start.end() - 1);
    for (const auto& w : workers)
        for (const auto& [from, to] : w->edges)
            g.from[fill[to]++] = from;
    return g;
}

// `open`: nodes whose way on the search did not explore, taken as able to
// reach anything.
std::vector<bool> CanReach(const Graph& g, std::size_t count, std::initializer_list<Ending> goals,
                           const std::vector<std::uint32_t>& open) {
    std::vector<bool> can(count, false);
    std::vector<std::uint32_t> todo = open;
    for (std::uint32_t s : open)
        can[s] = true;
    for (Ending e : goals) {
        can[std::size_t(e)] = true;
        todo.push_back(std::uint32_t(e));
    }
    while (!todo.empty()) {
        const std::uint32_t s = todo.back();
        todo.pop_back();
        for (std::uint32_t i = g.start[s]; i < g.start[s + 1]; ++i)
            if (!can[g.from[i]]) {
                can[g.from[i]] = true;
                todo.push_back(g.from[i]);
            }
    }
    return can;
}

// For every node that cannot reach the goal, the first node on its way in
// that could not either: where the goal was lost. A node's way in comes
// from a node made before it.
std::vector<std::uint32_t> WhereLost(Nodes& nodes, std::size_t count, const std::vector<bool>& can) {
    std::vector<std::uint32_t> lost(count, kNoNode);
    for (std::uint32_t s = kFirstNode; s < count; ++s) {
        if (can[s]) continue;
        const std::uint32_t parent = nodes[s].parent;
        lost[s] = parent == kNoNode || can[parent] ? s : lost[parent];
    }
    return lost;
}

// Plays the way into a node again on a fresh game, as the player would,
// walking where the search walked for free.
std::vector<std::string> WayTo(Worker& w, Nodes& nodes, std::uint32_t s) {
    std::vector<std::uint32_t> chain;
    for (std::uint32_t at = s; nodes[at].parent != kNoNode; at = nodes[at].parent)
        chain.push_back(at);
    std::reverse(chain.begin(), chain.end());
    w.Renew();
    w.Capture();
    std::vector<std::string> steps;
    for (std::uint32_t at : chain) {
        const Node& node = nodes[at];
        if (!w.WalkTo(node.parentPlace, steps)) {
            steps.push_back("(the way could not be played again)");
            break;
        }
        std::optional<Target> found;
        const Worker::Inputs in = w.Targets();
        for (const auto* group : {&in.things, &in.walks})
            for (const Target& t : *group)
                if (t.input.WithAnswer(Typed::Cancel) == node.input.WithAnswer(Typed::Cancel))
                    found = Target{node.input, t.x, t.y};
        for (const auto& [window, targets] : in.rooms)
            for (const Target& t : targets)
                if (t.input.WithAnswer(Typed::Cancel) == node.input.WithAnswer(Typed::Cancel))
                    found = Target{node.input, t.x, t.y};
        if (!found) {
            steps.push_back("(the way could not be played again)");
            break;
        }
        std::string step = w.Describe(node.input);
        w.Give(*found);
        if (w.AskedInput())
            step += node.input.Answer() == Typed::CardCode ? ", typing the card code"
                                                           : ", cancelling the input box";
        steps.push_back(step);
        w.Capture();
    }
    return steps;
}

std::vector<Kind> Kinds(Worker& w, Nodes& nodes, const std::vector<std::uint32_t>& members,
                        const std::vector<std::uint32_t>& lost) {
    // Grouped by the step into the node where it was lost; each group shown
    // by its nearest node.
    std::map<std::string, std::pair<std::size_t, std::uint32_t>> byStep;
    for (std::uint32_t s : members) {
        const Node& root = nodes[lost[s]];
        const std::string step = root.parent == kNoNode ? "(the start)" : w.Describe(root.input);
        auto& [count, nearest] = byStep.try_emplace(step, 0, s).first->second;
        ++count;
        if (std::pair(nodes[s].depth, s) < std::pair(nodes[nearest].depth, nearest)) nearest = s;
    }
    std::vector<Kind> kinds;
    for (const auto& [step, group] : byStep)
        kinds.push_back({step, group.first, WayTo(w, nodes, group.second)});
    std::sort(kinds.begin(), kinds.end(), [](const Kind& a, const Kind& b) { return a.states > b.states; });
    return kinds;
}

} // namespace

Report Search(const Options& options, const std::function<void(const std::string&)>& progress) {
    const auto began = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    };
    Report report;
    report.threads = options.threads ? options.threads : std::max(1u, std::thread::hardware_concurrency());

    Shared shared(options);
    std::vector<std::unique_ptr<Worker>> workers;
    for (unsigned i = 0; i < report.threads; ++i)
        workers.push_back(std::make_unique<Worker>(shared));
    Nodes& nodes = shared.nodes;

    Worker& first = *workers.front();
    first.Capture();
    Record* start = &shared.RecordOf(
        first.GameKey(), [] { return Sparse{}; }, false);
    start->pending.push_back({first.PlaceNow(), kNoNode, 0, {}, 0, {}});
    std::vector<Record*> level{start};
    auto timeUp = [&] { return options.maxSeconds > 0 && elapsed() > options.maxSeconds; };
    for (int depth = 0; !level.empty(); ++depth) {
        std::atomic<std::size_t> next{0};
        std::atomic<bool> failed{false};
        std::string failure;
        std::mutex failureLock;
        std::vector<std::vector<Record*>> queued(workers.size());
        auto run = [&](std::size_t w) {
            try {
                for (std::size_t i; !failed && !shared.stop && (i = next.fetch_add(1)) < level.size();) {
                    if (timeUp()) shared.stop = shared.outOfTime = true;
                    workers[w]->Explore(*level[i], depth);
                    for (auto& [to, entry] : workers[w]->entries) {
                        std::lock_guard lock(to->m);
                        // The nearest way into a place, the same whatever the threads did.
                        auto same = std::find_if(to->pending.begin(), to->pending.end(), [&](const Entry& e) {
                            return e.place == entry.place && e.depth == entry.depth;
                        });
                        if (same == to->pending.end())
                            to->pending.push_back(entry);
                        else if (entry.Order() < same->Order())
                            *same = entry;
                        if (to->queuedFor != depth + 1) {
                            to->queuedFor = depth + 1;
                            queued[w].push_back(to);
                        }
                    }
                    workers[w]->entries.clear();
                }
            } catch (const std::exception& e) {
                std::lock_guard lock(failureLock);
                failure = e.what();
                failed = true;
            }
        };
        const std::size_t used = std::min(workers.size(), level.size());
        std::vector<std::thread> threads;
        for (std::size_t w = 1; w < used; ++w)
            threads.emplace_back(run, w);
        run(0);
        for (auto& t : threads)
            t.join();
        if (failed) throw std::runtime_error(failure);
        for (auto& w : workers)
            w->JoinUp();
        level.clear();
        for (auto& q : queued)
            level.insert(level.end(), q.begin(), q.end());
        // The same order whatever the threads did.
        std::sort(level.begin(), level.end(),
                  [](const Record* a, const Record* b) { return a->key < b->key; });
        if (progress)
            progress("depth " + std::to_string(depth) + " done: " + Number(nodes.Count() - kFirstNode) +
                     " states, " + Number(shared.recordCount) + " game states, " +
                     std::to_string(int(elapsed())) + " s");
        if (shared.stop) {
            report.bound = shared.outOfTime
                               ? "the time limit of " + std::to_string(int(options.maxSeconds)) + " s"
                               : "the limit of " + Number(options.maxStates) + " states";
            break;
        }
    }

    // Moves into game states join up with the nodes of the places they lead
    // to; one into a place not explored leaves its node open.
    std::vector<std::uint32_t> open;
    for (auto& w : workers) {
        w->JoinUp(); // the last depth
        open.insert(open.end(), w->open.begin(), w->open.end());
    }
    const std::size_t count = nodes.Count();
    report.states = count - kFirstNode;
    report.gameStates = shared.recordCount;
    report.places = shared.places.Count();
    for (auto& w : workers) {
        std::sort(w->edges.begin(), w->edges.end());
        w->edges.erase(std::unique(w->edges.begin(), w->edges.end()), w->edges.end());
        report.transitions += w->edges.size();
        report.inputs += w->inputs;
        for (const auto& [from, to] : w->edges)
            if (to < kFirstNode) ++report.reachesEnding[to];
    }
    for (std::uint32_t s = kFirstNode; s < count; ++s) {
        const int d = nodes[s].depth;
        if (d > report.deepest) report.deepest = d, report.deepestStates = 0;
        if (d == report.deepest) ++report.deepestStates;
    }
    if (progress)
        progress("search done: " + std::to_string(int(elapsed())) + " s; looking back from the endings");

    const Graph g = Reversed(count, workers);
    const std::vector<bool> canEnd = CanReach(g, count, {Ending::Escape, Ending::Beer, Ending::Shop}, open);
    const std::vector<bool> canEscape = CanReach(g, count, {Ending::Escape}, open);
    const std::vector<std::uint32_t> endLost = WhereLost(nodes, count, canEnd);
    const std::vector<std::uint32_t> escapeLost = WhereLost(nodes, count, canEscape);
    std::vector<std::uint32_t> dead, lost, chosen;
    for (std::uint32_t s = kFirstNode; s < count; ++s) {
        if (!canEnd[s])
            dead.push_back(s);
        else if (!canEscape[s])
            (nodes[s].chosenDefeat ? chosen : lost).push_back(s);
    }
    report.dead = dead.size();
    report.escapeLost = lost.size();
    report.chosenDefeat = chosen.size();
    report.deadKinds = Kinds(first, nodes, dead, endLost);
    report.escapeLostKinds = Kinds(first, nodes, lost, escapeLost);
    report.chosenDefeatKinds = Kinds(first, nodes, chosen, escapeLost);
    report.seconds = elapsed();
    return report;
}

std::string Number(std::size_t n) {
    const std::string digits = std::to_string(n);
    std::string s;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) s += ',';
        s += digits[i];
    }
    return s;
}

const char* EndingName(Ending ending) {
    switch (ending) {
    case Ending::Escape:
        return "escape";
    case Ending::Beer:
        return "beer";
    case Ending::Shop:
        return "wrecked shop";
    }
    return "?";
}

} // namespace state_search
