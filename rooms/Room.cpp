/*
 * Gives the rooms their common behaviour: a standard window description, passages bound to
 * controls, and HUD exits written on showing. Construction stores the room number first, because
 * Build uses it to look up the passages. Later a passage click hides this room and shows the
 * target, whose own FormShow then rewrites the HUD.
 */
#include "Room.h"

#include "game/Inv.h"
#include "rooms/Map.h"

namespace rooms {
namespace {

// Writes a room's exits: the three Enabled flags, then the HUD's Tag, then
// the targets.
void Navigate(THUD& hud, int room, const HudExits& exits) {
    // The pairs hold references to the HUD's buttons, so the loops change the real ones.
    std::pair<vcl::TBitBtn&, NavButton> buttons[] = {
        {hud.ToLeft(), exits.left}, {hud.ToRight(), exits.right}, {hud.Back(), exits.back}};
    for (auto& [button, nav] : buttons)
        button.SetEnabled(nav.Enabled);
    hud.Tag = room;
    // Off and OnKeepTarget leave Tag alone. Going through rooms 12, 13, 14 and 15, BACK gets 10 in
    // room 12 and these writes still leave it at 10 in room 15.
    for (auto& [button, nav] : buttons)
        if (nav.SetsTarget) button.Tag = nav.Target;
}

} // namespace

// Returns a fresh description by value, so a room can adjust its own copy before constructing the
// window.
vcl::TWindowSpec RoomWindow(int n, vcl::TColor color) {
    vcl::TWindowSpec w;
    w.Name = "Room" + std::to_string(n);
    w.Caption = w.Name;
    w.ClientWidth = 688;
    w.ClientHeight = 453;
    w.Color = color;
    w.BorderStyle = vcl::TBorderStyle::bsSingle;
    w.Position = vcl::TPosition::poScreenCenter;
    // The handler is a TRoom member, so this description is meant for TRoom and classes derived
    // from it.
    w.OnShow = vcl::Handler(&TRoom::FormShow);
    return w;
}

// Builds no scene; the derived constructor has to call Build in its body.
TRoom::TRoom(game::Game& game, int number, const vcl::TWindowSpec& window)
    : TGameForm(game, window), number_(number) {}

// Delegating first sets number_, which Build needs.
TRoom::TRoom(game::Game& game, int number, const vcl::TWindowSpec& window, const vcl::TScene& scene)
    : TRoom(game, number, window) {
    Build(scene);
}

void TRoom::Build(const vcl::TScene& scene) {
    // The controls must exist before Get can find them by name.
    TGameForm::Build(scene);
    // A control named in the map must be in the scene. This assignment sets its OnClick after the
    // scene is built, and the lambda keeps its own copy of the target number.
    for (const Passage& p : PassagesFrom(number_))
        Get<vcl::TControl>(p.control).OnClick = [this, to = p.to](vcl::TComponent&) { PassTo(to); };
}

void TRoom::FormShow(vcl::TComponent&) {
    // The exits come first, so what Shown does to the HUD is not overwritten here.
    Navigate(game().HUD(), number_, ExitsOf(number_));
    Shown();
}

void TRoom::PassTo(int room) {
    Hide();
    game().Room(room)->SetVisible(true);
}

} // namespace rooms
