// A fresh game with the player at the inventory window, and the rooms' side
// of the hand-over: what a room does to give, replace and take an item.
#pragma once

#include "support/GameFixture.h"

#include <string>
#include <vector>

namespace inventory_test {

class InventoryTest : public testing_host::GameTest {
  protected:
    // The middle of slot n's picture, from the layout of the window.
    static int SlotX(int n) { return 15 + 56 * ((n - 1) % 2) + 18; }
    static int SlotY(int n) { return 23 + 64 * ((n - 1) / 2) + 18; }
    static constexpr int kBareX = 120, kBareY = 5; // right of the top row's frames

    void ClickSlot(int n) { player.Click(THINGS(), SlotX(n), SlotY(n)); }
    void DoubleClickSlot(int n) { player.DoubleClick(THINGS(), SlotX(n), SlotY(n)); }
    void PointAtSlot(int n) { player.Move(THINGS(), SlotX(n), SlotY(n)); }
    void PointAtBareWindow() { player.Move(THINGS(), kBareX, kBareY); }
    // A press and release with no movement before it.
    void PressAndReleaseSlot(int n) {
        player.Press(THINGS(), SlotX(n), SlotY(n));
        player.Release(THINGS(), SlotX(n), SlotY(n));
    }

    // A room's pickup: the transfer slot, then the click of Change.
    void Give(const std::string& key, const std::string& name, const std::string& picture = "P15") {
        FillTransfer(key, name, picture);
        THINGS().Get<vcl::TImage>("Change").Click();
    }
    // Room 20's charger: the transfer slot, then the click of Swap.
    void Replace(const std::string& key, const std::string& name, const std::string& picture = "P69") {
        FillTransfer(key, name, picture);
        THINGS().Get<vcl::TLabel>("Swap").Click();
    }
    void FillTransfer(const std::string& key, const std::string& name, const std::string& picture) {
        auto& change = THINGS().Get<vcl::TImage>("Change");
        change.SetPicture(game->Application().LoadPicture(picture));
        change.Hint = key;
        THINGS().Get<vcl::TStatusBar>("Hinter").SimpleText = name;
    }
    // A room taking the selected item: the mouse-down of Swap.
    void TakeSelected() { THINGS().Get<vcl::TLabel>("Swap").MouseDown(vcl::TMouseButton::mbLeft, {}, 0, 0); }
    // Slots 2 … 10 filled with "k2" … "k10", named "item 2" … "item 10".
    void FillAll() {
        for (int n = 2; n <= 10; ++n)
            Give(Numbered("k", n), Numbered("item ", n));
    }
    // A stem and a number: "k" and 3 give "k3". Appended rather than
    // concatenated, which trips a false -Wrestrict in GCC 12 at -O2.
    static std::string Numbered(std::string stem, int n) {
        stem += std::to_string(n);
        return stem;
    }

    vcl::TImage& Slot(int n) const { return THINGS().Get<vcl::TImage>("Thing", n); }
    vcl::TBevel& Frame(int n) const { return THINGS().Get<vcl::TBevel>("Bevel", n); }
    std::string StatusText() const { return THINGS().Get<vcl::TStatusBar>("Hinter").PanelText(); }
    std::string PendingName() const { return THINGS().Get<vcl::TStatusBar>("Hinter").SimpleText; }
    bool NoneEnabled() const { return THINGS().Get<vcl::TBitBtn>("NONE").Enabled(); }

    // The item keys of slots 1 … 10, without the free slots at the end.
    std::vector<std::string> SlotKeys() const {
        std::vector<std::string> keys;
        for (int n = 1; n <= 10; ++n)
            keys.push_back(Slot(n).Hint);
        while (!keys.empty() && keys.back().empty())
            keys.pop_back();
        return keys;
    }
    // The selection in one line, as the window keeps and shows it.
    std::string Selection() const {
        return Describe(THINGS().Tag, THINGS().Hint, FramedSlots(), NoneEnabled());
    }
    // What Selection() reads with slot n selected under the key, 0 for none.
    static std::string Selected(int n, const std::string& key) {
        return Describe(n, key, n ? std::vector<int>{n} : std::vector<int>{}, n != 0);
    }
    static std::string NothingSelected() { return Selected(0, ""); }

    // The slots whose frame marks the selection.
    std::vector<int> FramedSlots() const {
        std::vector<int> framed;
        for (int n = 1; n <= 10; ++n)
            if (Frame(n).Shape() == vcl::TBevelShape::bsFrame) framed.push_back(n);
        return framed;
    }

  private:
    static std::string Describe(int slot, const std::string& key, const std::vector<int>& framed, bool none) {
        std::string s = Numbered("slot ", slot);
        s += " \"" + key + "\" framed {";
        for (int n : framed)
            s += Numbered(" ", n);
        return s + " } NONE " + (none ? "on" : "off");
    }
};

// The same fixture with a table of cases, a fresh game for each.
template <class Case, class Base = InventoryTest>
class InventoryCases : public Base, public ::testing::WithParamInterface<Case> {};

} // namespace inventory_test
