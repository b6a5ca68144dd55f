// The keyboard works a window's buttons: Tab moves the focus, Space or
// Enter presses.
#include "shell/vcl/Compositor.h"
#include "support/GameFixture.h"
#include "support/TestForm.h"

#include <gtest/gtest.h>

namespace {

using namespace vcl;
using namespace vcl::scene;
using testing_host::GameTest;
using testing_host::Render;
using testing_host::SceneFixture;
using testing_host::TestForm;

// Checks that Tab moves the focus among a form's buttons and that Space or Enter clicks the
// focused one. KeyboardTest builds small forms whose clicks all end in ClickLog's list, so a test
// sends keys or mouse events and then compares names in order. The last test does the same on the
// game's HUD.
class ClickLog : public TestForm {
  public:
    using TestForm::TestForm;
    std::vector<std::string> clicks;
    void Clicked(TComponent& s) { clicks.push_back(s.Name()); }
};

class KeyboardTest : public ::testing::Test, public SceneFixture {
  protected:
    std::unique_ptr<ClickLog> Make(TScene scene) {
        TWindowSpec w;
        w.Name = "Keys";
        w.ClientWidth = 200;
        w.ClientHeight = 40;
        auto form = std::make_unique<ClickLog>(app, w);
        // The handler is set on the specs, so this has to come before Build makes the form from
        // them.
        for (TControlSpec& c : scene)
            c.Click(&ClickLog::Clicked);
        form->Build(scene);
        form->Loaded();
        return form;
    }
    static TShiftState Shifted() {
        TShiftState s;
        s.Shift = true;
        return s;
    }
};

TEST_F(KeyboardTest, TabMovesAmongTheButtonsThatCanBePressed) {
    auto form = Make({Button("A", 0, 0, 40, 20, "A"), Button("B", 50, 0, 40, 20, "B").Disable(),
                      Button("C", 100, 0, 40, 20, "C"), Button("D", 150, 0, 40, 20, "D").Hide()});
    EXPECT_EQ(form->Focused()->Name(), "A");
    form->KeyDown(TKey::Tab, {});
    EXPECT_EQ(form->Focused()->Name(), "C"); // B is disabled, D hidden
    form->KeyDown(TKey::Tab, {});
    EXPECT_EQ(form->Focused()->Name(), "A"); // round again
    form->KeyDown(TKey::Tab, Shifted());
    EXPECT_EQ(form->Focused()->Name(), "C");
    // An enabled button joins the round at the next key: going back from C now stops at B, which
    // was skipped before.
    form->Get<TBitBtn>("B").SetEnabled(true);
    form->KeyDown(TKey::Tab, Shifted());
    EXPECT_EQ(form->Focused()->Name(), "B");
}

TEST_F(KeyboardTest, SpaceAndEnterPressTheFocusedButton) {
    auto form = Make({Button("A", 0, 0, 40, 20, "A"), Button("B", 50, 0, 40, 20, "B")});
    form->KeyDown(TKey::Space, {});
    form->KeyDown(TKey::Tab, {});
    form->KeyDown(TKey::Return, {});
    // A key that is neither Tab, Space nor Enter adds no click.
    form->KeyDown(TKey::Other, {});
    EXPECT_EQ(form->clicks, (std::vector<std::string>{"A", "B"}));
}

TEST_F(KeyboardTest, APressedButtonTakesTheFocus) {
    auto form = Make({Button("A", 0, 0, 40, 20, "A"), Button("B", 50, 0, 40, 20, "B")});
    form->MouseDown(TMouseButton::mbLeft, {}, 60, 10);
    form->MouseUp(TMouseButton::mbLeft, {}, 60, 10);
    form->KeyDown(TKey::Space, {});
    // The first B comes from the mouse, the second from Space, which would have clicked A had the
    // focus stayed there.
    EXPECT_EQ(form->clicks, (std::vector<std::string>{"B", "B"}));
}

TEST_F(KeyboardTest, FocusIsDrawnOnceTheKeyboardIsUsed) {
    auto form = Make({Button("A", 0, 0, 40, 20, "")});
    // The caption is empty, so no text can colour this pixel, only the focus mark.
    const auto focusPixel = [&] { return Render(*form).At(4, 4); };
    EXPECT_EQ(focusPixel(), clBtnFace);
    form->KeyDown(TKey::Tab, {});
    EXPECT_EQ(focusPixel(), clWindowText);
}

TEST_F(GameTest, TheHudCanBeWorkedFromTheKeyboard) {
    HUD().KeyDown(TKey::Tab, {}); // from "<<" to ">>"
    HUD().KeyDown(TKey::Space, {});
    EXPECT_EQ(VisibleRooms(), std::vector<int>{3});
}

} // namespace
