// Components and controls: the model that scenes describe and handlers change.
#pragma once

#include "Picture.h"
#include "Types.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vcl {

class TForm;
class TComponent;
struct TSprite;

using TNotifyEvent = std::function<void(TComponent& Sender)>;
using TMouseEvent =
    std::function<void(TComponent& Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TComponent& Sender, TShiftState Shift, int X, int Y)>;

// Anything with a name, a Tag and a Hint: windows and controls.
class TComponent {
  public:
    explicit TComponent(std::string name) : name_(std::move(name)) {}
    virtual ~TComponent() = default;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    const std::string& Name() const { return name_; }

    // Storage for the game, never shown.
    std::int32_t Tag = 0;
    std::string Hint;

  private:
    std::string name_;
};

enum class TControlKind { Image, BitBtn, Shape, Bevel, Label, StatusBar, Panel };

class TControl : public TComponent {
  public:
    TControl(TForm& owner, TControlKind kind, std::string name, TRect bounds);

    TForm& Owner() const { return owner_; }
    TControlKind Kind() const { return kind_; }
    // Windowed controls lie above graphic ones and take the mouse first.
    bool Windowed() const { return kind_ == TControlKind::BitBtn || kind_ == TControlKind::StatusBar; }

    int Left() const { return bounds_.Left; }
    int Top() const { return bounds_.Top; }
    int Width() const { return bounds_.Width(); }
    int Height() const { return bounds_.Height(); }
    const TRect& BoundsRect() const { return bounds_; }
    void SetLeft(int left);
    void SetTop(int top);
    void SetBounds(int left, int top, int width, int height);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    TCursor Cursor = TCursor::crDefault;
    // What assistive technology reads for the control; empty for nothing
    // beyond its caption or text.
    std::string AccessibleName;
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;

    // Fire a handler directly, as one handler may do for another.
    void Click() {
        if (OnClick) OnClick(*this);
    }
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
        if (OnMouseDown) OnMouseDown(*this, button, shift, x, y);
    }

  protected:
    void Changed(); // a drawn property changed: repaint the window

  private:
    TForm& owner_;
    TControlKind kind_;
    TRect bounds_;
    bool visible_ = true;
    bool enabled_ = true;
};

class TImage : public TControl {
  public:
    TImage(TForm& owner, std::string name, TRect bounds)
        : TControl(owner, TControlKind::Image, std::move(name), bounds) {}

    const TPicture& Picture() const { return picture_; }
    // Assignment copies the picture (sharing its immutable pixels).
    void SetPicture(const TPicture& picture);

    bool Stretch = false;
    bool Center = false;
    bool AutoSize = false;
    bool Transparent = true;

    // The picture as last drawn at the control's size, kept by the
    // compositor so that a repaint copies instead of scaling again.
    mutable std::shared_ptr<const TSprite> Sprite;

  private:
    TPicture picture_;
};

enum class TBitBtnKind { bkCustom, bkAbort };

class TBitBtn : public TControl {
  public:
    TBitBtn(TForm& owner, std::string name, TRect bounds)
        : TControl(owner, TControlKind::BitBtn, std::move(name), bounds) {}

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);

    TBitBtnKind ButtonKind = TBitBtnKind::bkCustom;
    int TabOrder = 0;
    TFont Font;

  private:
    std::string caption_;
};

enum class TBrushStyle { bsSolid, bsClear };
enum class TPenStyle { psSolid, psClear };

class TShape : public TControl {
  public:
    TShape(TForm& owner, std::string name, TRect bounds)
        : TControl(owner, TControlKind::Shape, std::move(name), bounds) {}

    TColor BrushColor = clWhite;
    TBrushStyle BrushStyle = TBrushStyle::bsSolid;
    TPenStyle PenStyle = TPenStyle::psSolid;
};

enum class TBevelShape { bsBox, bsFrame };
enum class TBevelStyle { bsLowered, bsRaised };

class TBevel : public TControl {
  public:
    TBevel(TForm& owner, std::string name, TRect bounds)
        : TControl(owner, TControlKind::Bevel, std::move(name), bounds) {}

    TBevelShape Shape() const { return shape_; }
    void SetShape(TBevelShape shape);
    TBevelStyle Style = TBevelStyle::bsLowered;

  private:
    TBevelShape shape_ = TBevelShape::bsBox;
};

class TLabel : public TControl {
  public:
    TLabel(TForm& owner, std::string name, TRect bounds)
        : TControl(owner, TControlKind::Label, std::move(name), bounds) {}
    // As a scene stores it: text and font at the stored size, which holds
    // until the text changes. Nothing is measured, so no font is loaded
    // for a label before it is drawn.
    TLabel(TForm& owner, std::string name, TRect bounds, std::string caption, const TFont& font)
        : TControl(owner, TControlKind::Label, std::move(name), bounds), caption_(std::move(caption)),
          font_(font) {}

    const std::string& Caption() const { return caption_; }
    // The label's size follows its text; its place stays.
    void SetCaption(std::string caption);
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);

  private:
    void FitToText();
    std::string caption_;
    TFont font_;
};

struct TStatusPanel {
    std::string Text;
};

class TStatusBar : public TControl {
  public:
    TStatusBar(TForm& owner, std::string name, TRect bounds)
        : TControl(owner, TControlKind::StatusBar, std::move(name), bounds) {}

    // Held but never displayed: the bar stays in panel mode.
    std::string SimpleText;
    TFont Font;

    const std::string& PanelText() const { return panelText_; }
    void SetPanelText(std::string text);

  private:
    std::string panelText_;
};

// A container the game never shows; kept for a faithful window set.
class TPanel : public TControl {
  public:
    TPanel(TForm& owner, std::string name, TRect bounds)
        : TControl(owner, TControlKind::Panel, std::move(name), bounds) {}
};

} // namespace vcl
