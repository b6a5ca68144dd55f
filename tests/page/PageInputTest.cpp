// The page's pointer as the desk takes it: CSS pixels to desk pixels at
// every scale, a quick second press as a double click, a tap as a click.
#include "shell/web/PageInput.h"
#include "app/Placement.h"
#include "app/Town.h"
#include "game/Game.h"
#include "game/Inv.h"
#include "inventory/ThingBox.h"
#include "support/HeadlessHost.h"

#include <gtest/gtest.h>

namespace {

using webhost::TPointerEvent;
using webhost::TPointerKind;

class DeskHost : public testing_host::HeadlessHost {
  public:
    void FormCreated(vcl::TForm& form) override { desk.Created(form); }
    void FormShown(vcl::TForm& form, bool front) override { desk.Shown(form, front); }
    void FormHidden(vcl::TForm& form) override { desk.Hidden(form); }
    void Invalidate(vcl::TForm& form) override { desk.Changed(form); }
    vcl::TDesk desk{vcl::kDesignScreen, [](const vcl::TForm& form, vcl::TSize outer, vcl::TRect area) {
                        return app::PlaceFrame(form.Description(), outer, area, area);
                    }};
};

class PageInputTest : public ::testing::Test {
  protected:
    void SetUp() override { game.Run(); }
    // A control's middle in CSS pixels of the canvas.
    TPointerEvent At(const vcl::TForm& form, const std::string& control, double time,
                     TPointerKind kind = TPointerKind::Mouse) {
        const vcl::TRect r = form.FindComponent(control)->BoundsRect();
        const vcl::TRect client = host.desk.FrameOf(form)->Client();
        TPointerEvent e;
        e.Kind = kind;
        input.CssPoint({client.Left + r.Left + r.Width() / 2, client.Top + r.Top + r.Height() / 2}, e.X, e.Y);
        e.Time = time;
        return e;
    }
    void Click(const TPointerEvent& e) {
        input.Down(e);
        input.Up(e);
    }

    DeskHost host;
    game::Game game{host, app::Town()};
    webhost::PageInput input{host.desk};
};

TEST_F(PageInputTest, TheViewportGivesTheCanvasAtDevicePixelsAndTheDeskItsScale) {
    struct Case {
        int width, height;
        double ratio;
        vcl::TSize canvas, desk;
        double zoom;
    };
    const Case cases[] = {
        {1024, 768, 1, {1024, 768}, {1024, 768}, 1},
        {1024, 768, 2, {2048, 1536}, {1024, 768}, 2},     // a HiDPI screen: each desk pixel 2 x 2
        {2048, 1536, 1, {2048, 1536}, {1024, 768}, 2},    // room for twice the layout
        {1280, 800, 1.5, {1920, 1200}, {1280, 800}, 1.5}, // blocks 1 or 2 device pixels wide
        {512, 384, 1, {512, 384}, {1024, 768}, 0.5},      // fitted
    };
    for (const Case& c : cases) {
        input.Resize(c.width, c.height, c.ratio);
        EXPECT_EQ(input.CanvasSize(), c.canvas) << c.width << "x" << c.height << "@" << c.ratio;
        EXPECT_EQ(host.desk.Size(), c.desk) << c.width << "x" << c.height << "@" << c.ratio;
        EXPECT_DOUBLE_EQ(input.Zoom(), c.zoom) << c.width << "x" << c.height << "@" << c.ratio;
    }
    input.Resize(2048, 1536, 1);
    EXPECT_EQ(input.DeskPoint(0, 0), (vcl::TPoint{0, 0}));
    EXPECT_EQ(input.DeskPoint(1.9, 3.99), (vcl::TPoint{0, 1}));
    EXPECT_EQ(input.DeskPoint(2047, 1535), (vcl::TPoint{1023, 767}));
}

TEST_F(PageInputTest, ATapIsAClick) {
    input.Resize(1024, 768, 1);
    Click(At(game.HUD(), "ToRight", 0, TPointerKind::Touch));
    EXPECT_TRUE(game.Room(3)->Visible());
}

TEST_F(PageInputTest, AQuickSecondPressOnTheSameSpotIsADoubleClick) {
    input.Resize(1024, 768, 1);
    // From the snack bar a beer into slot 2, then two clicks on it.
    game.Room(1)->Hide();
    game.Room(18)->SetVisible(true);
    Click(At(*game.Room(18), "Image2", 0));
    ASSERT_TRUE(game.THINGS().Get<vcl::TImage>("Thing2").Visible());
    struct Case {
        double gap, aside;
        bool drinks;
    };
    // Too slow, too far apart: two clicks, the beer selected, nobody drinks.
    double now = 1000;
    for (const Case c : {Case{600, 0, false}, Case{100, 10, false}, Case{100, 2, true}}) {
        now += 10000;
        TPointerEvent first = At(game.THINGS(), "Thing2", now), second = first;
        second.Time += c.gap;
        second.X += c.aside;
        Click(first);
        Click(second);
        EXPECT_EQ(!host.messages.empty(), c.drinks) << c.gap << " ms, " << c.aside << " px apart";
    }
}

TEST_F(PageInputTest, APressThatABoxEndedHoldsNoButton) {
    input.Resize(1024, 768, 1);
    input.Down(At(game.HUD(), "ToRight", 0));
    input.CancelPress();
    EXPECT_FALSE(host.desk.Pressed());
    Click(At(game.HUD(), "ToLeft", 1000));
    EXPECT_TRUE(game.Room(5)->Visible()) << "the next press starts afresh";
}

} // namespace
