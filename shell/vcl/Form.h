// A window: its own values, its controls in stream order, and the rules by
// which it hands mouse input to them.
#pragma once

#include "Application.h"
#include "Controls.h"
#include "Scene.h"
#include "State.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vcl {

class TForm : public TComponent {
  public:
    TForm(TApplication& app, const TWindowSpec& desc);
    ~TForm() override;

    TApplication& Application() const { return app_; }
    const TWindowSpec& Description() const { return desc_; }
    const std::string& Caption() const { return desc_.Caption; }
    TColor Color() const { return desc_.Color; }
    const TFont& Font() const { return desc_.Font; }
    int ClientWidth() const { return clientWidth_; }
    int ClientHeight() const { return clientHeight_; }
    TRect ClientArea() const { return {0, 0, clientWidth_, clientHeight_}; }
    // The host reports a new client size (a sizeable frame was dragged).
    void ClientResized(int width, int height);

    // Ends the creation: a window described as visible becomes visible now.
    void Loaded();

    bool Visible() const { return visible_; }
    void SetVisible(bool visible); // no bring-to-front
    void Show();                   // visible and to the front
    void Hide() { SetVisible(false); }
    // The close box: the main window ends the game, any other is hidden;
    // a window without one stays.
    void Close();

    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TMouseMoveEvent OnMouseMove;

    // Controls in stream order.
    const std::vector<std::unique_ptr<TControl>>& Controls() const { return controls_; }
    // Each control's values as the scene built them, in stream order: what
    // a saved game is written against.
    const std::vector<TControlState>& BuiltStates() const { return built_; }
    // A loaded game puts the window back as it was saved: no show or hide
    // handler runs, and no press stays captured.
    void RestoreVisibility(bool visible);
    TControl* FindComponent(std::string_view name) const;
    // The control of that name and kind; a SceneError naming window and
    // control when there is none.
    template <class T> T& Get(std::string_view name) const {
        auto* c = dynamic_cast<T*>(FindComponent(name));
        if (!c) throw SceneError(Name() + ": no control " + std::string(name) + " of the kind asked for");
        return *c;
    }
    template <class T> T& Get(std::string_view stem, int number) const {
        return Get<T>(std::string(stem) + std::to_string(number));
    }

    // Hit-testing and mouse routing, in client coordinates. Player input
    // (these, KeyDown and Close) does nothing once the game has ended.
    TControl* ControlAt(int x, int y) const;
    TCursor CursorAt(int x, int y) const;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    void MouseMove(TShiftState shift, int x, int y);
    void ReleaseCapture();
    TControl* Captured() const { return capture_; }

    // The keyboard works the buttons: Tab and Shift+Tab move the focus
    // among them in tab order, Space or Enter presses the focused one.
    void KeyDown(TKey key, TShiftState shift);
    // The button with the keyboard focus, or nullptr when none can take it.
    TBitBtn* Focused() const;
    // Whether the focus is drawn: only once the keyboard has been used here.
    bool ShowsFocus() const { return showFocus_; }

    // Asks for a repaint of the whole client area, or of part of it.
    void Invalidate();
    void InvalidateRect(const TRect& area);
    // What needs repainting since the painter last took it: a few
    // rectangles within the client area.
    const std::vector<TRect>& Dirty() const { return dirty_; }
    std::vector<TRect> TakeDirty() { return std::exchange(dirty_, {}); }

  protected:
    // Creates the controls of the scene in stream order and binds their
    // handlers to this window, which must be of the handlers' class; the
    // window's own events come from its description.
    void Build(const TScene& scene);

  private:
    TControl& Create(const TControlSpec& desc);
    template <class Event> Event Bind(const std::string& control, const THandler<Event>& handler);

    TApplication& app_;
    TWindowSpec desc_;
    int clientWidth_;
    int clientHeight_;
    bool visible_ = false;
    std::vector<TRect> dirty_;
    std::vector<std::unique_ptr<TControl>> controls_;
    std::vector<TControlState> built_;

    std::vector<TBitBtn*> FocusOrder() const;

    TControl* capture_ = nullptr;
    TBitBtn* focused_ = nullptr;
    bool showFocus_ = false;
    bool captureClicks_ = false; // whether the captured press may end in a click
};

// The sender as the kind of control a handler knows it to be.
template <class T> T& As(TComponent& sender) {
    return dynamic_cast<T&>(sender);
}

} // namespace vcl
