// What changes in a window while a game runs, read from and written back to
// the live controls, whatever handler changed it.
#pragma once

#include "Controls.h"

#include <cstdint>
#include <string>

namespace vcl {

// Every value of a control that a handler may change. Fields a kind of
// control does not have keep their defaults.
struct TControlState {
    bool Visible = true;
    bool Enabled = true;
    std::int32_t Tag = 0;
    std::string Hint;
    int Left = 0, Top = 0, Width = 0, Height = 0;
    std::string AccessibleName;
    std::string Text;       // a label's or button's caption, a status bar's panel text
    std::string HiddenText; // a status bar's SimpleText
    std::string Picture;    // a picture control's picture by catalogue id, empty for none
    TBevelShape Shape = TBevelShape::bsBox;

    bool operator==(const TControlState&) const = default;
};

// Which fields of TControlState a kind of control has.
bool HasText(TControlKind kind);
bool HasHiddenText(TControlKind kind);
bool HasPicture(TControlKind kind);
bool HasShape(TControlKind kind);

// The catalogue id a picture was loaded under, empty for none.
std::string PictureId(const TPicture& picture);

TControlState CaptureState(const TControl& control);
// Puts every value back without running a handler. `picture` is the one
// that state.Picture names, looked up by the caller beforehand.
void RestoreState(TControl& control, const TControlState& state, const TPicture& picture);

} // namespace vcl
