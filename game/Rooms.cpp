/*
 * Gives the rooms a common window description, one way to set the HUD's buttons and one way to
 * pass to another room. The Tags Navigate stores are those THUD::ToRightClick reads on a click.
 */
#include "Rooms.h"

#include "game/Inv.h"

namespace game {

vcl::TWindowSpec RoomWindow(int n, vcl::TColor color) {
    vcl::TWindowSpec w;
    w.Name = "Room" + std::to_string(n);
    w.Caption = w.Name;
    w.ClientWidth = 688;
    w.ClientHeight = 453;
    w.Color = color;
    w.BorderStyle = vcl::TBorderStyle::bsSingle;
    w.Position = vcl::TPosition::poScreenCenter;
    w.OnShow = "FormShow";
    return w;
}

void Navigate(THUD& hud, int room, NavButton left, NavButton right, NavButton back) {
    // The pairs hold references, so the loops change the HUD's own buttons.
    std::pair<vcl::TBitBtn&, NavButton> buttons[] = {
        {hud.ToLeft(), left}, {hud.ToRight(), right}, {hud.Back(), back}};
    for (auto& [button, nav] : buttons)
        button.SetEnabled(nav.Enabled);
    hud.Tag = room;
    for (auto& [button, nav] : buttons)
        if (nav.SetsTarget) button.Tag = nav.Target;
}

void Pass(vcl::TForm& from, vcl::TForm& to) {
    from.Hide();
    to.SetVisible(true);
}

} // namespace game
