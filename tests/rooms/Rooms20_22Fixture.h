// A game in which the player walks straight into rooms 20 to 22 and
// carries what the cases need.
#pragma once

#include "support/GameFixture.h"

#include <string>

namespace rooms20_22 {

class Fixture : public testing_host::GameTest {
  protected:
    // Leaves every open room and opens room n, as a passage into it would.
    void Enter(int n) {
        for (int open : VisibleRooms())
            Room(open).Hide();
        Room(n).SetVisible(true);
    }

    // Hands an item over as a room does: through the transfer slot into
    // the first free slot.
    void Give(const std::string& key, const std::string& name, const vcl::TPicture& picture) {
        auto& transfer = THINGS().Get<vcl::TImage>("Change");
        transfer.SetPicture(picture);
        transfer.Hint = key;
        THINGS().Get<vcl::TStatusBar>("Hinter").SimpleText = name;
        transfer.Click();
    }
    void GiveDeadBattery() {
        Give("batt", "Дохлая батарейка", Room(16).Get<vcl::TImage>("Image8").Picture());
    }
    void GiveCard(const std::string& key) {
        Give(key, "Карточка-ключ", Room(15).Get<vcl::TImage>("Thing").Picture());
    }

    // A right click on the middle of a control's part inside the window.
    void RightClick(vcl::TForm& form, const std::string& control) {
        const vcl::TRect r = form.Get<vcl::TControl>(control).BoundsRect().Intersect(
            {0, 0, form.ClientWidth(), form.ClientHeight()});
        player.RightClick(form, r.Left + r.Width() / 2, r.Top + r.Height() / 2);
    }

    void Select(int slot) { player.Click(THINGS(), "Thing" + std::to_string(slot)); }
    vcl::TImage& Slot(int n) const { return THINGS().Get<vcl::TImage>("Thing", n); }
};

} // namespace rooms20_22
