// Placeholder drawers until the artwork lands: an outline of the right size.
#include "assets/art/Drawers.h"

namespace art {
namespace {

void Placeholder(Canvas& c) {
    c.Frame(c.Area().adjusted(1, 1, -1, -1), Black);
}

} // namespace

void DrawP57(Canvas& c) {
    Placeholder(c);
}
void DrawP58(Canvas& c) {
    Placeholder(c);
}
void DrawP59(Canvas& c) {
    Placeholder(c);
}
void DrawP60(Canvas& c) {
    Placeholder(c);
}
void DrawP61(Canvas& c) {
    Placeholder(c);
}
void DrawP62(Canvas& c) {
    Placeholder(c);
}
Derivation DeriveP63() {
    return {"P62", true, {}};
}
void DrawP64(Canvas& c) {
    Placeholder(c);
}
void DrawP65(Canvas& c) {
    Placeholder(c);
}
void DrawP66(Canvas& c) {
    Placeholder(c);
}
void DrawP67(Canvas& c) {
    Placeholder(c);
}
Derivation DeriveP68() {
    return {"P67", true, {{Black, Red}}};
}
void DrawP69(Canvas& c) {
    Placeholder(c);
}
void DrawP70(Canvas& c) {
    Placeholder(c);
}
void DrawP71(Canvas& c) {
    Placeholder(c);
}
void DrawP72(Canvas& c) {
    Placeholder(c);
}
void DrawP73(Canvas& c) {
    Placeholder(c);
}
void DrawP74(Canvas& c) {
    Placeholder(c);
}
void DrawP75(Canvas& c) {
    Placeholder(c);
}
Derivation DeriveP76() {
    return {"P75", true, {{Black, Red}}};
}
void DrawP77(Canvas& c) {
    Placeholder(c);
}
void DrawP78(Canvas& c) {
    Placeholder(c);
}
Derivation DeriveP79() {
    return {"P36", false, {{Black, Red}}};
}
void DrawP80(Canvas& c) {
    Placeholder(c);
}
Derivation DeriveP81() {
    return {"P77", false, {{Black, Red}}};
}
void DrawP82(Canvas& c) {
    Placeholder(c);
}
Derivation DeriveP83() {
    return {"P75", false, {{Black, Red}}};
}

void DrawIcon(Canvas& c) {
    c.Ellipse(c.Area().adjusted(2, 2, -3, -3), Teal, Black);
}

} // namespace art
