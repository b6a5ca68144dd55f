// The desk: the game's windows drawn by our own compositor in one picture,
// as a desktop would show them. Frames with title bars and their boxes,
// dragging by the title bar, z-order (tool windows and dialogs above the
// others), minimised windows as bars along the bottom, and the mouse and
// keyboard routed through it all. A host with one surface (a canvas, one
// native window) forwards its window requests and its input here.
#pragma once

#include "Form.h"
#include "Raster.h"
#include "Text.h"
#include "WindowFrame.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace vcl {

// The screen the windows' places were laid out for.
inline constexpr TSize kDesignScreen{1024, 768};
inline constexpr TColor kDeskColor = RGBColor(0, 128, 128);

// How a desk fills a viewport of some size (in the viewport's own units,
// CSS or device-independent pixels): by the largest whole factor at which
// the design screen fits, each desk pixel a block; where not even that
// fits, by the factor that fits it. The desk fills the viewport.
struct TDeskFit {
    TSize Desk;
    double Scale = 1;
    bool Whole = true;
};
TDeskFit FitDesk(TSize viewport, TSize design = kDesignScreen);

class TDesk {
  public:
    // Where a window's frame goes the first time it is shown: its outer
    // size and the desk's area in, the frame's top-left corner out.
    using TPlacer = std::function<TPoint(const TForm& form, TSize outer, TRect desk)>;
    explicit TDesk(TSize size, TPlacer placer = {});

    // The host's window requests.
    void Created(TForm& form);
    void Shown(TForm& form, bool bringToFront);
    void Hidden(TForm& form);
    void Changed(TForm& form);
    // The frame's top-left corner once placed (shown, or moved by a load).
    std::optional<TPoint> Place(const TForm& form) const;
    // Puts the frame there, kept wholly on the desk where it fits.
    void MoveTo(TForm& form, TPoint corner);

    TSize Size() const { return size_; }
    TRect Area() const { return {0, 0, size_.Width, size_.Height}; }
    // A new viewport: the windows keep their places relative to its centre,
    // pulled back where out of reach.
    void Resize(TSize size);

    // The windows on the desk, bottom first; minimised ones are not.
    std::vector<TForm*> Stack() const;
    TForm* Active() const { return active_; }
    // The frame of a shown window, at its place.
    std::optional<TWindowFrame> FrameOf(const TForm& form) const;
    bool Minimised(const TForm& form) const;
    void Minimise(TForm& form);
    // A minimised window's bar along the bottom; empty for others.
    TRect IconOf(const TForm& form) const;

    struct THit {
        TForm* Form = nullptr;
        TFramePart Part = TFramePart::None; // None on a minimised window's bar
        TPoint Local;                       // in client coordinates
        bool Icon = false;
    };
    THit HitTest(int x, int y) const;

    // Input at desk coordinates.
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    void MouseMove(TShiftState shift, int x, int y);
    void KeyDown(TKey key, TShiftState shift);
    TCursor CursorAt(int x, int y) const;
    // Whether a press is held by a window's client area, a drag or a box.
    bool Pressed() const { return press_.Kind != Gesture::None; }
    // A modal box takes the mouse: the press that opened one gets no
    // release, and the next press starts afresh.
    void CancelPress();

    // Brings target up to date with the desk: the pieces that changed since
    // the last call, or all of it when target is not of the desk's size.
    // Returns the rectangles of target that changed.
    std::vector<TRect> Paint(TRaster& target, ITextRenderer& text);
    // What changed, for a host that puts the pieces on its screen itself: a
    // piece that only one window's client area shows comes straight from
    // that window's picture (Source, whose top-left pixel stands at Origin),
    // and target is not brought up to date there; the other pieces come
    // from target (Source null). Saves a copy of a repainted room. When
    // the whole desk is painted anew, the first piece, all of it, is the
    // desk's own colour (DeskColour; target holds it), which the host fills
    // in itself, and the others are what lies on it.
    struct TPiece {
        TRect Area;
        const TRaster* Source = nullptr;
        TPoint Origin;
        bool DeskColour = false;
    };
    std::vector<TPiece> PaintPieces(TRaster& target, ITextRenderer& text);
    bool NeedsPaint() const { return !dirty_.empty() || changed_; }
    // Something on the desk needs painting.
    std::function<void()> OnChange;

  private:
    struct Window {
        TForm* Form = nullptr;
        bool Shown = false;
        bool Placed = false;
        bool Minimised = false;
        TPoint Corner;
        std::uint64_t Raised = 0;     // higher is nearer the front within its layer
        std::uint64_t Minimising = 0; // the order of the bars along the bottom
        bool Changed = false;         // the form has parts to repaint
        TRaster Picture;              // the client area as last drawn, kept while shown
    };
    enum class Gesture { None, Client, Drag, Box };
    struct Press {
        Gesture Kind = Gesture::None;
        TForm* Form = nullptr;
        TFramePart Box = TFramePart::None;
        bool OverBox = false;
        TPoint Grab; // the pointer's offset from the frame's corner
        int Buttons = 0;
    };

    Window* Find(const TForm& form);
    const Window* Find(const TForm& form) const;
    TWindowFrame FrameAt(const Window& w) const;
    std::vector<const Window*> Icons() const;
    bool InFront(const Window& w) const; // within its layer
    void Raise(Window& w);
    void Activate(TForm* form);
    void ActivateTopmost();
    void Restore(Window& w);
    TPoint Reachable(const Window& w, TPoint corner) const;
    void Dirty(const TRect& r);
    // The window whose client area alone shows all of area, if one does.
    const Window* SoleOwner(const TRect& area) const;
    void Compose(TRaster& target, const TRect& area, ITextRenderer& text) const;

    TSize size_;
    TPlacer placer_;
    std::vector<Window> windows_; // in the order of creation
    TForm* active_ = nullptr;
    Press press_;
    std::uint64_t order_ = 0;
    std::vector<TRect> dirty_;
    bool changed_ = false; // some window has parts to repaint
};

} // namespace vcl
