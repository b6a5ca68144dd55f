// Every picture's drawer. A drawer paints on an all-white canvas of the
// picture's natural size; white stays see-through in the game.
#pragma once

#include "assets/art/Canvas.h"
#include "assets/art/Style.h"

#include <string_view>

namespace art {

using Drawer = void (*)(Canvas&);

// A picture that repeats another one's outline: the base is drawn, mirrored
// if asked, recoloured, and the overlay (if any) is painted on top.
struct Derivation {
    std::string_view Base;
    bool Mirrored = false;
    ColourMap Colours;
    Drawer Overlay = nullptr;
};

// Pictures01_28.cpp
void DrawP01(Canvas&);
void DrawP02(Canvas&);
void DrawP03(Canvas&);
void DrawP04(Canvas&);
void DrawP05(Canvas&);
void DrawP06(Canvas&);
void DrawP07(Canvas&);
void DrawP08(Canvas&);
void DrawP09(Canvas&);
void DrawP10(Canvas&);
void DrawP11(Canvas&);
void DrawP12(Canvas&);
void DrawP13(Canvas&);
void DrawP14(Canvas&);
void DrawP15(Canvas&);
void DrawP16(Canvas&);
void DrawP17(Canvas&);
void DrawP18(Canvas&);
void DrawP19(Canvas&);
void DrawP20(Canvas&);
void DrawP21(Canvas&);
void DrawP22(Canvas&);
void DrawP23(Canvas&);
void DrawP24(Canvas&);
void DrawP25(Canvas&);
void DrawP26(Canvas&);
void DrawP27(Canvas&);
void DrawP28(Canvas&);

// Pictures29_56.cpp
void DrawP29(Canvas&);
void DrawP30(Canvas&);
void DrawP31(Canvas&);
void DrawP32(Canvas&);
void DrawP33(Canvas&);
void DrawP34(Canvas&);
void DrawP35(Canvas&);
void DrawP36(Canvas&);
void DrawP37(Canvas&);
void DrawP38(Canvas&);
void DrawP39(Canvas&);
void DrawP40(Canvas&);
void DrawP41(Canvas&);
void DrawP42(Canvas&);
void DrawP43(Canvas&);
void DrawP44(Canvas&);
void DrawP45(Canvas&);
void DrawP46(Canvas&);
void DrawP47(Canvas&);
void DrawP48(Canvas&);
Derivation DeriveP49(); // P47 in red
Derivation DeriveP50(); // P48 in blue
void DrawP51(Canvas&);
void DrawP52(Canvas&);
void DrawP53(Canvas&);
void DrawP54(Canvas&);
void DrawP55(Canvas&);
void DrawP56(Canvas&);

// Pictures57_83.cpp
void DrawP57(Canvas&);
void DrawP58(Canvas&);
void DrawP59(Canvas&);
void DrawP60(Canvas&);
void DrawP61(Canvas&);
void DrawP62(Canvas&);
Derivation DeriveP63(); // P62 mirrored
void DrawP64(Canvas&);
void DrawP65(Canvas&);
void DrawP66(Canvas&);
void DrawP67(Canvas&);
Derivation DeriveP68(); // P67 mirrored, in green
void DrawP69(Canvas&);
void DrawP70(Canvas&);
void DrawP71(Canvas&);
void DrawP72(Canvas&);
void DrawP73(Canvas&);
void DrawP74(Canvas&);
void DrawP75(Canvas&);
Derivation DeriveP76(); // P75 mirrored, blue and navy
void DrawP77(Canvas&);
void DrawP78(Canvas&);
Derivation DeriveP79(); // P36's hull as a dark red ship
void DrawP80(Canvas&);
Derivation DeriveP81(); // P77 in dark red and red
void DrawP82(Canvas&);
Derivation DeriveP83(); // P75 in green with a word on its flank

// The program's icon, 32 x 32 in the 16 colours; white is see-through.
void DrawIcon(Canvas&);

} // namespace art
