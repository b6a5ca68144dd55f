/*
 * Runs the window of ten item slots. A slot's state is spread over two controls: the picture's Tag
 * tells whether it is occupied and its Hint holds the item key, while the frame's Hint holds the
 * display name. The window's own Tag and Hint keep the selected slot's number and key. An item
 * comes in through the hidden "Change" picture and the status bar's SimpleText, which are loaded
 * first and then read by a click on "Change" or "Swap"; a mouse-down on "Swap" empties the
 * selected slot.
 */
#include "inventory/ThingBox.h"

#include "game/Texts.h"
#include "inventory/ItemRules.h"

#include <utility>

using namespace vcl::scene;

namespace {

constexpr int kSlotCount = 10;
constexpr int kOccupied = 1;
// Slots count from 1, which leaves 0 free to mean no slot, here and in FindThing's result.
constexpr int kNothingSelected = 0;

const std::string kNoItem = "NONE";
const std::string kUnknownItem = GAME_TEXT("Game", "Неизвестный предмет");

vcl::TWindowSpec Window() {
    vcl::TWindowSpec w;
    w.Name = "THINGS";
    w.Caption = "THINGS";
    w.ClientWidth = 129;
    w.ClientHeight = 390;
    w.Color = vcl::clBtnFace;
    w.BorderStyle = vcl::TBorderStyle::bsDialog;
    w.BorderIcons = {.SystemMenu = false, .Minimize = false, .Maximize = false};
    w.Position = vcl::TPosition::poDesigned;
    w.Left = 887;
    w.Top = 172;
    w.Visible = true;
    w.OnMouseMove = vcl::Handler(&TTHINGS::FormMouseMove);
    return w;
}

const vcl::TFont kBoldRed{.Name = "MS Sans Serif", .Height = 11, .Bold = true, .Color = vcl::clRed};
const vcl::TFont kNarrow{.Name = "Arial Narrow", .Height = 11, .Bold = false, .Color = vcl::clWindowText};

// A slot's frame and its picture; all ten pictures share their handlers.
vcl::TControlSpec SlotFrame(std::string name, int left, int top) {
    return Bevel(std::move(name), left, top, 50, 50, vcl::TBevelShape::bsBox, vcl::TBevelStyle::bsLowered);
}
vcl::TControlSpec SlotPicture(std::string name, int left, int top, std::string picture) {
    return Image(std::move(name), left, top, 36, 36, std::move(picture), StretchCentre)
        .UpArrow()
        .Click(&TTHINGS::Thing1Click)
        .DblClick(&TTHINGS::Thing1DblClick)
        .MouseDown(&TTHINGS::Thing1MouseDown)
        .MouseMove(&TTHINGS::Thing1MouseMove);
}

// clang-format off
const vcl::TScene kScene = {
    //          Name       Left  Top Width Height  Picture / caption
    SlotFrame  ("Bevel1",     8,  16)                                 .WithHint(std::string(items::Firecracker.name)),
    SlotFrame  ("Bevel2",    64,  16),
    SlotPicture("Thing1",    15,  23,            "P70")               .WithTag(1).WithHint(std::string(items::Firecracker.key)),
    SlotPicture("Thing2",    71,  23,            "")                  .Hide(),
    SlotFrame  ("Bevel3",     8,  80),
    SlotFrame  ("Bevel4",    64,  80),
    SlotPicture("Thing3",    15,  87,            "")                  .Hide(),
    SlotPicture("Thing4",    71,  87,            "")                  .Hide(),
    SlotFrame  ("Bevel5",     8, 144),
    SlotFrame  ("Bevel6",    64, 144),
    SlotPicture("Thing5",    15, 151,            "")                  .Hide(),
    SlotPicture("Thing6",    71, 151,            "")                  .Hide(),
    SlotFrame  ("Bevel7",     8, 208),
    SlotFrame  ("Bevel8",    64, 208),
    SlotPicture("Thing7",    15, 215,            "")                  .Hide(),
    SlotPicture("Thing8",    71, 215,            "")                  .Hide(),
    SlotFrame  ("Bevel9",     8, 272),
    SlotFrame  ("Bevel10",   64, 272),
    SlotPicture("Thing9",    15, 279,            "")                  .Hide(),
    SlotPicture("Thing10",   71, 279,            "")                  .Hide(),
    Image      ("Change",   -16, -16,  49,  49,  "", Centre)          .Hide().Click(&TTHINGS::ChangeClick),
    Label      ("Swap",       0, 312,  13,  52,  "S\r\nW\r\nA\r\nP")  .WithFont(kBoldRed).Hide()
                                                                      .Click(&TTHINGS::SwapClick).MouseDown(&TTHINGS::SwapMouseDown),
    Button     ("NONE",      24, 333,  75,  25,  "NONE")              .WithFont(kBoldRed).Disable().Click(&TTHINGS::NONEClick),
    StatusBar  ("Hinter",     0, 371, 129,  19,  "NONE")              .WithFont(kNarrow),
};
// clang-format on

bool IsSlotNumber(int n) {
    // Turns away 0 and anything out of range before a handler uses the window's Tag to look up a
    // slot.
    return n >= 1 && n <= kSlotCount;
}

// "Thing1" … "Thing9" end in their digit; the one longer name is Thing10.
int SlotNumber(const vcl::TComponent& slot) {
    const std::string& name = slot.Name();
    return name.size() == 6 ? name.back() - '0' : 10;
}

} // namespace

// Announce reads the tags and hints that Build sets, so it has to follow: slot 1 gets the
// firecracker's name, the nine empty slots none.
TTHINGS::TTHINGS(game::Game& game) : TGameForm(game, Window()) {
    Build(kScene);
    for (int n = 1; n <= kSlotCount; ++n)
        Announce(n);
}

// Selection and status text.

void TTHINGS::Thing1Click(vcl::TComponent& Sender) {
    // An empty slot cannot be selected. All frames are reset before the new one is marked, so at
    // most one slot looks selected.
    if (Sender.Tag != kOccupied) return;
    Get<vcl::TBitBtn>("NONE").SetEnabled(true);
    UnframeAll();
    Tag = SlotNumber(Sender);
    Hint = Sender.Hint;
    Frame(Tag).SetShape(vcl::TBevelShape::bsFrame);
}

void TTHINGS::NONEClick(vcl::TComponent&) {
    UnframeAll();
    Tag = kNothingSelected;
    Hint.clear();
    Get<vcl::TBitBtn>("NONE").SetEnabled(false);
}

// Over a slot the status shows that slot's item; over the bare window FormMouseMove goes back to
// the selected one.
void TTHINGS::Thing1MouseMove(vcl::TComponent& Sender, vcl::TShiftState, int, int) {
    Status().SetPanelText(Sender.Tag == kOccupied ? ItemName(SlotNumber(Sender)) : kNoItem);
}

void TTHINGS::FormMouseMove(vcl::TComponent&, vcl::TShiftState, int, int) {
    Status().SetPanelText(Tag != kNothingSelected ? ItemName(Tag) : kNoItem);
}

std::string TTHINGS::ItemName(int n) const {
    const std::string& name = Frame(n).Hint;
    return name.empty() ? kUnknownItem : name;
}

// Announce reads the name back from the frame, so the frame is written first.
void TTHINGS::SetDisplayName(int n, std::string name) {
    Frame(n).Hint = std::move(name);
    Announce(n);
}

void TTHINGS::Announce(int n) {
    vcl::TImage& slot = Slot(n);
    // Without the check on Tag an empty slot, whose name is empty too, would be announced as an
    // unknown item.
    slot.AccessibleName = slot.Tag == kOccupied ? ItemName(n) : std::string();
}

void TTHINGS::UnframeAll() {
    for (int n = 1; n <= kSlotCount; ++n)
        Frame(n).SetShape(vcl::TBevelShape::bsBox);
}

// Transfer.

void TTHINGS::ChangeClick(vcl::TComponent&) {
    const vcl::TImage& transfer = Get<vcl::TImage>("Change");
    std::string& pending = Status().SimpleText;
    // Fills the lowest free slot and stops: with 1 and 2 occupied and 3 free, the item goes to 3.
    // When all ten are occupied nothing is stored.
    for (int n = 1; n <= kSlotCount; ++n) {
        vcl::TImage& slot = Slot(n);
        if (slot.Tag == kOccupied) continue;
        slot.Tag = kOccupied;
        slot.Show();
        slot.SetPicture(transfer.Picture());
        slot.Hint = transfer.Hint;
        if (!pending.empty()) Frame(n).Hint = pending;
        // Comes after Tag is set, since Announce gives an unoccupied slot no name.
        Announce(n);
        break;
    }
    pending.clear(); // callers ask HasFreeSlot first, so nothing is lost here
}

// Replaces the item in the selected slot in place; the slot's Tag is left as it is, and the
// selection stays. Unlike ChangeClick, it writes the pending name even when that is empty.
void TTHINGS::SwapClick(vcl::TComponent&) {
    if (!IsSlotNumber(Tag)) return;
    const vcl::TImage& transfer = Get<vcl::TImage>("Change");
    std::string& pending = Status().SimpleText;
    vcl::TImage& slot = Slot(Tag);
    slot.SetPicture(transfer.Picture());
    slot.Hint = transfer.Hint; // the selected item key keeps the old one
    SetDisplayName(Tag, std::exchange(pending, {}));
}

void TTHINGS::SwapMouseDown(vcl::TComponent&, vcl::TMouseButton, vcl::TShiftState, int, int) {
    if (!IsSlotNumber(Tag)) return;
    // Must come before the click on NONE, whose handler sets Tag to 0 and so forgets which slot
    // was meant.
    EmptySlot(Tag);
    Get<vcl::TBitBtn>("NONE").Click();
}

// Clearing the Hint keeps FindThing from matching the old key. Tag is reset before SetDisplayName,
// so that Announce already sees the slot as empty.
void TTHINGS::EmptySlot(int n) {
    vcl::TImage& slot = Slot(n);
    slot.Hint.clear();
    slot.Tag = 0;
    slot.Hide(); // its picture stays until the slot is filled again
    SetDisplayName(n, {});
}

// The selected slot goes through TakeSelected so that the selection ends with it; emptying another
// slot leaves the player's selection alone.
void TTHINGS::PutAway(int n) {
    if (n == Tag)
        TakeSelected();
    else if (IsSlotNumber(n))
        EmptySlot(n);
}

// The highest matching slot wins: with batt in slots 2 and 5 the result is 5, and 0 means none. An
// empty key matches emptied slots, as their Hint is empty too.
int TTHINGS::FindThing(std::string_view key) const {
    int found = 0;
    for (int n = 1; n <= kSlotCount; ++n)
        if (Slot(n).Hint == key) found = n;
    return found;
}

// To be asked before Give or Receive, which do not report that an item found no room.
bool TTHINGS::HasFreeSlot() const {
    for (int n = 1; n <= kSlotCount; ++n)
        if (Slot(n).Tag != kOccupied) return true;
    return false;
}

// Changes the key only. Picture, display name and the window's selected key stay, so a new item
// with another name also needs SetDisplayName.
void TTHINGS::SetItem(int n, const items::Item& item) {
    Slot(n).Hint = std::string(item.key);
}

// Works by making n the selected slot, which overwrites whatever the player had selected. With n =
// 0, as from a failed FindThing, no slot is emptied.
void TTHINGS::TakeAway(int n) {
    Tag = n;
    TakeSelected();
}

void TTHINGS::TakeSelected() {
    Get<vcl::TLabel>("Swap").MouseDown(vcl::TMouseButton::mbLeft, {}, 0, 0);
}

// Only prepares the transfer; a click on "Change" or "Swap" must follow. That click uses up the
// name, while picture and key stay in "Change" until the next load.
void TTHINGS::LoadTransfer(const vcl::TPicture& picture, std::string key, std::string name) {
    vcl::TImage& transfer = Get<vcl::TImage>("Change");
    transfer.SetPicture(picture);
    transfer.Hint = std::move(key);
    Status().SimpleText = std::move(name);
}

void TTHINGS::Receive(const vcl::TPicture& picture, std::string key, std::string name) {
    LoadTransfer(picture, std::move(key), std::move(name));
    Get<vcl::TImage>("Change").Click();
}

void TTHINGS::Give(const items::Item& item) {
    Give(item, Application().LoadPicture(std::string(item.picture)));
}

// Takes the picture from the caller and the key and name from the catalogue, so food can keep the
// look it was sold in.
void TTHINGS::Give(const items::Item& item, const vcl::TPicture& look) {
    Receive(look, std::string(item.key), std::string(item.name));
}

// Needs a selected slot: with Tag at 0 SwapClick returns before changing any.
void TTHINGS::ReplaceSelected(const items::Item& item) {
    LoadTransfer(Application().LoadPicture(std::string(item.picture)), std::string(item.key),
                 std::string(item.name));
    Get<vcl::TLabel>("Swap").Click();
}

// Use on its own.

void TTHINGS::Thing1DblClick(vcl::TComponent& Sender) {
    items::UseOnItsOwn(game(), *this, SlotNumber(Sender));
}

// A right click puts the item back where it was found, freeing its slot.
void TTHINGS::Thing1MouseDown(vcl::TComponent& Sender, vcl::TMouseButton Button, vcl::TShiftState, int, int) {
    // The left button is left to the click handlers, and an empty slot has nothing to put back.
    if (Button != vcl::TMouseButton::mbRight || Sender.Tag != kOccupied) return;
    items::PutBack(game(), *this, SlotNumber(Sender));
}
