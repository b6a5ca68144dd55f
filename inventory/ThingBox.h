// The inventory window THINGS: ten slots, the selection, the status panel.
#pragma once

#include "game/Game.h"
#include "inventory/Items.h"

#include <string>
#include <string_view>

class TTHINGS : public game::TGameForm {
  public:
    explicit TTHINGS(game::Game& game);

    void Thing1Click(vcl::TComponent& Sender);
    void Thing1DblClick(vcl::TComponent& Sender);
    void Thing1MouseDown(vcl::TComponent& Sender, vcl::TMouseButton Button, vcl::TShiftState Shift, int X,
                         int Y);
    void Thing1MouseMove(vcl::TComponent& Sender, vcl::TShiftState Shift, int X, int Y);
    void FormMouseMove(vcl::TComponent& Sender, vcl::TShiftState Shift, int X, int Y);
    void NONEClick(vcl::TComponent& Sender);
    void ChangeClick(vcl::TComponent& Sender);
    void SwapClick(vcl::TComponent& Sender);
    void SwapMouseDown(vcl::TComponent& Sender, vcl::TMouseButton Button, vcl::TShiftState Shift, int X,
                       int Y);

    // What the rooms ask and do.

    // Whether the player has selected this item to use.
    bool Selected(const items::Item& item) const { return Hint == item.key; }
    // Whether a hand-over would find a slot. A site asks first and gives
    // nothing otherwise, so no item is ever lost to a full inventory.
    bool HasFreeSlot() const;
    // Puts the item into the first free slot, in its catalogue picture or
    // in the look it had where the player took it.
    void Give(const items::Item& item);
    void Give(const items::Item& item, const vcl::TPicture& look);
    // Takes the selected item away through the mouse-down of Swap, which
    // also drops the selection.
    void TakeSelected();
    // The selected item becomes this one, in the same slot, through the
    // click of Swap; the selection stays.
    void ReplaceSelected(const items::Item& item);

    // What the item rules ask and do.

    // The key of the item in slot n, empty for a free slot.
    const std::string& KeyIn(int n) const { return Slot(n).Hint; }
    // The highest-numbered slot whose item key is exactly `key`, 0 if none.
    int FindThing(std::string_view key) const;
    int FindThing(const items::Item& item) const { return FindThing(item.key); }
    // Slot n's item becomes this one; its name stays.
    void SetItem(int n, const items::Item& item);
    void SetDisplayName(int n, std::string name);
    // Empties slot n through the mouse-down of Swap, as the rooms do.
    void TakeAway(int n);
    // Empties slot n as the player puts its item back; the selection drops
    // only if it was this slot.
    void PutAway(int n);

    // Loads the transfer slot: a copy of the picture, the item key and the
    // pending display name.
    void LoadTransfer(const vcl::TPicture& picture, std::string key, std::string name);
    // The pickup step: loads the transfer slot and fires the click of
    // Change, which puts the item into the first free slot.
    void Receive(const vcl::TPicture& picture, std::string key, std::string name);

  private:
    vcl::TImage& Slot(int n) const { return Get<vcl::TImage>("Thing", n); }
    vcl::TBevel& Frame(int n) const { return Get<vcl::TBevel>("Bevel", n); }
    vcl::TStatusBar& Status() const { return Get<vcl::TStatusBar>("Hinter"); }

    // What the status panel calls the item in slot n.
    std::string ItemName(int n) const;
    // Keeps what assistive technology reads for slot n in step with it.
    void Announce(int n);
    void EmptySlot(int n);
    void UnframeAll();
};
