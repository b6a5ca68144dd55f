#include "inventory/ThingBox.h"

using namespace vcl::scene;

namespace {

vcl::TWindowSpec Window() {
    vcl::TWindowSpec w;
    w.Name = "THINGS";
    w.Caption = "THINGS";
    w.ClientWidth = 129;
    w.ClientHeight = 390;
    w.Color = vcl::clBtnFace;
    w.BorderStyle = vcl::TBorderStyle::bsDialog;
    w.BorderIcons = {.SystemMenu = false, .Minimize = false, .Maximize = false};
    w.Position = vcl::TPosition::poDesigned;
    w.Left = 887;
    w.Top = 172;
    w.Visible = true;
    w.OnMouseMove = "FormMouseMove";
    return w;
}

vcl::TScene Scene() {
    const vcl::TFont boldRed{.Name = "MS Sans Serif", .Height = 11, .Bold = true, .Color = vcl::clRed};
    const vcl::TFont narrow{.Name = "Arial Narrow", .Height = 11, .Bold = false, .Color = vcl::clWindowText};
    vcl::TScene scene;
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 2; ++col) {
            const int n = 2 * row + col + 1;
            scene.push_back(Bevel("Bevel" + std::to_string(n), 8 + 56 * col, 16 + 64 * row, 50, 50,
                                  vcl::TBevelShape::bsBox, vcl::TBevelStyle::bsLowered));
        }
        for (int col = 0; col < 2; ++col) {
            const int n = 2 * row + col + 1;
            scene.push_back(Image("Thing" + std::to_string(n), 15 + 56 * col, 23 + 64 * row, 36, 36,
                                  n == 1 ? "P70" : "", StretchCentre)
                                .UpArrow()
                                .Click("Thing1Click")
                                .DblClick("Thing1DblClick")
                                .MouseMove("Thing1MouseMove"));
        }
    }
    scene[2].WithTag(1).WithHint("xlop");
    scene[0].WithHint("Хлопушка");
    for (std::size_t i = 0; i < scene.size(); ++i)
        if (scene[i].Kind == vcl::TControlKind::Image && scene[i].Name != "Thing1") scene[i].Hide();
    // clang-format off
    scene.push_back(Image    ("Change", -16, -16, 49, 49, "", Centre).Hide().Click("ChangeClick"));
    scene.push_back(Label    ("Swap",     0, 312, 13, 52, "S\r\nW\r\nA\r\nP").WithFont(boldRed).Hide()
                        .Click("SwapClick").MouseDown("SwapMouseDown"));
    scene.push_back(Button   ("NONE",    24, 333, 75, 25, "NONE").WithFont(boldRed).Disable().Click("NONEClick"));
    scene.push_back(StatusBar("Hinter",   0, 371, 129, 19, "NONE").WithFont(narrow));
    // clang-format on
    return scene;
}

} // namespace

TTHINGS::TTHINGS(game::Game& game) : TGameForm(game, Window()) {
    Handler("Thing1Click", &TTHINGS::Thing1Click);
    Handler("Thing1DblClick", &TTHINGS::Thing1DblClick);
    Handler("Thing1MouseMove", &TTHINGS::Thing1MouseMove);
    Handler("FormMouseMove", &TTHINGS::FormMouseMove);
    Handler("NONEClick", &TTHINGS::NONEClick);
    Handler("ChangeClick", &TTHINGS::ChangeClick);
    Handler("SwapClick", &TTHINGS::SwapClick);
    Handler("SwapMouseDown", &TTHINGS::SwapMouseDown);
    Build(Scene());
}

void TTHINGS::Thing1Click(vcl::TComponent&) {}
void TTHINGS::Thing1DblClick(vcl::TComponent&) {}
void TTHINGS::Thing1MouseMove(vcl::TComponent&, vcl::TShiftState, int, int) {}
void TTHINGS::FormMouseMove(vcl::TComponent&, vcl::TShiftState, int, int) {}
void TTHINGS::NONEClick(vcl::TComponent&) {}
void TTHINGS::ChangeClick(vcl::TComponent&) {}
void TTHINGS::SwapClick(vcl::TComponent&) {}
void TTHINGS::SwapMouseDown(vcl::TComponent&, vcl::TMouseButton, vcl::TShiftState, int, int) {}
