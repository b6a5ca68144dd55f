/*
 * Copies the windows and controls of a running game into plain values and writes such values back.
 * Both sides are matched by position alone, never by name, so a state fits only a game whose
 * windows and controls come in the same order.
 */
#include "GameState.h"

#include "shell/vcl/Host.h"

namespace game {

GameState CaptureGame(const Game& game) {
    GameState state;
    for (const vcl::TForm* form : game.Windows()) {
        WindowState w;
        w.Name = form->Name();
        w.Visible = form->Visible();
        w.Tag = form->Tag;
        w.Hint = form->Hint;
        w.Place = form->Application().Host().WindowPlace(*form);
        for (const auto& c : form->Controls())
            w.Controls.push_back(vcl::CaptureState(*c));
        state.Windows.push_back(std::move(w));
    }
    return state;
}

// Tag, Hint and Place keep their defaults, the very values WriteSaveFile leaves out, so a field
// missing from a file reads back as it was saved.
WindowState BuiltWindowState(const vcl::TForm& form) {
    WindowState w;
    w.Name = form.Name();
    w.Visible = form.Description().Visible;
    w.Controls = form.BuiltStates();
    return w;
}

void RestoreGame(Game& game, const GameState& state) {
    const auto& windows = game.Windows();
    vcl::TApplication& app = game.Application();
    for (std::size_t i = 0; i < windows.size() && i < state.Windows.size(); ++i) {
        vcl::TForm& form = *windows[i];
        const WindowState& w = state.Windows[i];
        form.Tag = w.Tag;
        form.Hint = w.Hint;
        const auto& controls = form.Controls();
        for (std::size_t k = 0; k < controls.size() && k < w.Controls.size(); ++k) {
            const vcl::TControlState& c = w.Controls[k];
            // An empty id means no picture and never reaches the picture source.
            vcl::RestoreState(*controls[k], c,
                              c.Picture.empty() ? vcl::TPicture() : app.LoadPicture(c.Picture));
        }
    }
    // Windows last, so each shows its restored scene.
    for (std::size_t i = 0; i < windows.size() && i < state.Windows.size(); ++i) {
        vcl::TForm& form = *windows[i];
        const WindowState& w = state.Windows[i];
        form.RestoreVisibility(w.Visible);
        // Without a recorded place the window stays where it is.
        if (w.Place) app.Host().MoveWindow(form, *w.Place);
    }
}

} // namespace game
