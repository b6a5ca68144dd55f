// Placeholder drawers until the artwork lands: an outline of the right size.
#include "assets/art/Drawers.h"

namespace art {
namespace {

void Placeholder(Canvas& c) {
    c.Frame(c.Area().adjusted(1, 1, -1, -1), Black);
}

} // namespace

void DrawP01(Canvas& c) {
    Placeholder(c);
}
void DrawP02(Canvas& c) {
    Placeholder(c);
}
void DrawP03(Canvas& c) {
    Placeholder(c);
}
void DrawP04(Canvas& c) {
    Placeholder(c);
}
void DrawP05(Canvas& c) {
    Placeholder(c);
}
void DrawP06(Canvas& c) {
    Placeholder(c);
}
void DrawP07(Canvas& c) {
    Placeholder(c);
}
void DrawP08(Canvas& c) {
    Placeholder(c);
}
void DrawP09(Canvas& c) {
    Placeholder(c);
}
void DrawP10(Canvas& c) {
    Placeholder(c);
}
void DrawP11(Canvas& c) {
    Placeholder(c);
}
void DrawP12(Canvas& c) {
    Placeholder(c);
}
void DrawP13(Canvas& c) {
    Placeholder(c);
}
void DrawP14(Canvas& c) {
    Placeholder(c);
}
void DrawP15(Canvas& c) {
    Placeholder(c);
}
void DrawP16(Canvas& c) {
    Placeholder(c);
}
void DrawP17(Canvas& c) {
    Placeholder(c);
}
void DrawP18(Canvas& c) {
    Placeholder(c);
}
void DrawP19(Canvas& c) {
    Placeholder(c);
}
void DrawP20(Canvas& c) {
    Placeholder(c);
}
void DrawP21(Canvas& c) {
    Placeholder(c);
}
void DrawP22(Canvas& c) {
    Placeholder(c);
}
void DrawP23(Canvas& c) {
    Placeholder(c);
}
void DrawP24(Canvas& c) {
    Placeholder(c);
}
void DrawP25(Canvas& c) {
    Placeholder(c);
}
void DrawP26(Canvas& c) {
    Placeholder(c);
}
void DrawP27(Canvas& c) {
    Placeholder(c);
}
void DrawP28(Canvas& c) {
    Placeholder(c);
}

} // namespace art
