// Placeholder drawers until the artwork lands: an outline of the right size.
#include "assets/art/Drawers.h"

namespace art {
namespace {

void Placeholder(Canvas& c) {
    c.Frame(c.Area().adjusted(1, 1, -1, -1), Black);
}

} // namespace

void DrawP29(Canvas& c) {
    Placeholder(c);
}
void DrawP30(Canvas& c) {
    Placeholder(c);
}
void DrawP31(Canvas& c) {
    Placeholder(c);
}
void DrawP32(Canvas& c) {
    Placeholder(c);
}
void DrawP33(Canvas& c) {
    Placeholder(c);
}
void DrawP34(Canvas& c) {
    Placeholder(c);
}
void DrawP35(Canvas& c) {
    Placeholder(c);
}
void DrawP36(Canvas& c) {
    Placeholder(c);
}
void DrawP37(Canvas& c) {
    Placeholder(c);
}
void DrawP38(Canvas& c) {
    Placeholder(c);
}
void DrawP39(Canvas& c) {
    Placeholder(c);
}
void DrawP40(Canvas& c) {
    Placeholder(c);
}
void DrawP41(Canvas& c) {
    Placeholder(c);
}
void DrawP42(Canvas& c) {
    Placeholder(c);
}
void DrawP43(Canvas& c) {
    Placeholder(c);
}
void DrawP44(Canvas& c) {
    Placeholder(c);
}
void DrawP45(Canvas& c) {
    Placeholder(c);
}
void DrawP46(Canvas& c) {
    Placeholder(c);
}
void DrawP47(Canvas& c) {
    Placeholder(c);
}
void DrawP48(Canvas& c) {
    Placeholder(c);
}
Derivation DeriveP49() {
    return {"P47", false, {{Black, Red}}};
}
Derivation DeriveP50() {
    return {"P48", false, {{Black, Red}}};
}
void DrawP51(Canvas& c) {
    Placeholder(c);
}
void DrawP52(Canvas& c) {
    Placeholder(c);
}
void DrawP53(Canvas& c) {
    Placeholder(c);
}
void DrawP54(Canvas& c) {
    Placeholder(c);
}
void DrawP55(Canvas& c) {
    Placeholder(c);
}
void DrawP56(Canvas& c) {
    Placeholder(c);
}

} // namespace art
