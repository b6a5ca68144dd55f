/*
 * Copies the changeable values of a live control into a plain struct and writes them back later.
 * Capture and restore both switch on the control's kind to pick the class to cast to, so Kind must
 * agree with the real class. A picture is stored by its id alone, which is why restoring needs the
 * picture itself from the caller.
 */
#include "State.h"

namespace vcl {

bool HasText(TControlKind kind) {
    return kind == TControlKind::Label || kind == TControlKind::BitBtn || kind == TControlKind::StatusBar;
}
bool HasHiddenText(TControlKind kind) {
    return kind == TControlKind::StatusBar;
}
bool HasPicture(TControlKind kind) {
    return kind == TControlKind::Image;
}
// The field meant is a bevel's TBevelShape, so controls of kind Shape answer false.
bool HasShape(TControlKind kind) {
    return kind == TControlKind::Bevel;
}

// A picture with no width or height counts as none here, even if it has a name.
std::string PictureId(const TPicture& picture) {
    return picture.Empty() ? std::string() : picture.Name();
}

TControlState CaptureState(const TControl& control) {
    TControlState s;
    s.Visible = control.Visible();
    s.Enabled = control.Enabled();
    s.Tag = control.Tag;
    s.Hint = control.Hint;
    s.Left = control.Left();
    s.Top = control.Top();
    s.Width = control.Width();
    s.Height = control.Height();
    s.AccessibleName = control.AccessibleName;
    // Values that just one kind has; whatever is not set here keeps its default, so two captures
    // of the same kind compare field by field.
    switch (control.Kind()) {
    case TControlKind::Image:
        s.Picture = PictureId(static_cast<const TImage&>(control).Picture());
        break;
    case TControlKind::BitBtn:
        s.Text = static_cast<const TBitBtn&>(control).Caption();
        break;
    case TControlKind::Label:
        s.Text = static_cast<const TLabel&>(control).Caption();
        break;
    case TControlKind::StatusBar: {
        const auto& bar = static_cast<const TStatusBar&>(control);
        s.Text = bar.PanelText();
        s.HiddenText = bar.SimpleText;
        break;
    }
    case TControlKind::Bevel:
        s.Shape = static_cast<const TBevel&>(control).Shape();
        break;
    case TControlKind::Shape:
    case TControlKind::Panel:
        break;
    }
    return s;
}

void RestoreState(TControl& control, const TControlState& s, const TPicture& picture) {
    control.Tag = s.Tag;
    control.Hint = s.Hint;
    control.AccessibleName = s.AccessibleName;
    control.SetVisible(s.Visible);
    control.SetEnabled(s.Enabled);
    switch (control.Kind()) {
    case TControlKind::Image: {
        auto& image = static_cast<TImage&>(control);
        // Ids are compared, not pixels. When they match, the control keeps the picture it has and
        // the argument goes unused; an empty id matches a control without a picture.
        if (PictureId(image.Picture()) != s.Picture) image.SetPicture(picture);
        break;
    }
    case TControlKind::BitBtn:
        static_cast<TBitBtn&>(control).SetCaption(s.Text);
        break;
    case TControlKind::Label: {
        auto& label = static_cast<TLabel&>(control);
        // An unchanged caption is not set again; the bounds are put back below in either case.
        if (label.Caption() != s.Text) label.SetCaption(s.Text);
        break;
    }
    case TControlKind::StatusBar: {
        auto& bar = static_cast<TStatusBar&>(control);
        bar.SetPanelText(s.Text);
        bar.SimpleText = s.HiddenText;
        break;
    }
    case TControlKind::Bevel:
        static_cast<TBevel&>(control).SetShape(s.Shape);
        break;
    case TControlKind::Shape:
    case TControlKind::Panel:
        break;
    }
    // Last: a new picture or caption may have resized the control.
    control.SetBounds(s.Left, s.Top, s.Width, s.Height);
}

} // namespace vcl
