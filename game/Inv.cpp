/*
 * Builds the main window from a fixed scene and switches rooms from it. One handler serves all
 * three buttons and takes its room numbers from Tag values, which game::Navigate writes.
 */
#include "Inv.h"

using namespace vcl::scene;

namespace {

vcl::TWindowSpec HudWindow() {
    vcl::TWindowSpec w;
    w.Name = "HUD";
    w.Caption = "HUD";
    w.ClientWidth = 368;
    w.ClientHeight = 66;
    w.Color = vcl::clBtnFace;
    w.BorderStyle = vcl::TBorderStyle::bsToolWindow;
    w.BorderIcons = {.SystemMenu = true, .Minimize = false, .Maximize = false};
    w.Position = vcl::TPosition::poDesigned;
    w.Left = 346;
    w.Top = 626;
    return w;
}

// clang-format off
const vcl::TScene kScene = {
    //     Name       Left  Top  Width Height  Caption
    Button("ToLeft",     8,  16,  75,  33,     "<<"  ).Click(&THUD::ToRightClick),
    Button("ToRight",  280,  16,  75,  33,     ">>"  ).Click(&THUD::ToRightClick),
    Button("Back",     143,  20,  75,  25,     "BACK").Click(&THUD::ToRightClick).Disable(),
    Panel ("Panel1",     0,   0, 368,  66             ).Hide(),
};
// clang-format on

} // namespace

THUD::THUD(game::Game& game) : TGameForm(game, HudWindow()) {
    Build(kScene);
}

// With 3 in the HUD's Tag and 4 in the button's, a click closes a visible room 3, then shows a
// hidden room 4.
void THUD::ToRightClick(vcl::TComponent& Sender) {
    Toggle(Tag);
    Toggle(Sender.Tag); // read after the first toggle
}

void THUD::Toggle(int room) {
    vcl::TForm* window = game().Room(room);
    // A Tag of 0 names no room, so that toggle does nothing.
    if (!window) return;
    if (window->Visible())
        window->Close();
    else
        window->Show();
}
