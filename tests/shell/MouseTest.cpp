// Which control takes the mouse, which cursor shows, and the order of a
// control's events.
#include "support/TestForm.h"

#include <gtest/gtest.h>

namespace {

using namespace vcl;
using namespace vcl::scene;
using testing_host::MakePicture;
using testing_host::SceneFixture;
using testing_host::TestForm;

// Records every event as "<control>.<event>".
class LoggingForm : public TestForm {
  public:
    using TestForm::TestForm;
    // Entries stand in the order the events arrive, and the tests compare the whole list, so a
    // missing, extra or swapped event fails.
    std::vector<std::string> log;
    bool messageOnDown = false;

    void Note(TComponent& s, const std::string& what) { log.push_back(s.Name() + "." + what); }
    void Clicked(TComponent& s) { Note(s, "click"); }
    void DoubleClicked(TComponent& s) { Note(s, "dblclick"); }
    // Writes the button, the double flag and the point as the control receives them. The point
    // counts from the control's own corner: a press at 15,15 of the window on a control placed at
    // 10,10 is logged as "down left 5,5".
    void Down(TComponent& s, TMouseButton b, TShiftState shift, int x, int y) {
        const char* button = b == TMouseButton::mbLeft    ? "left"
                             : b == TMouseButton::mbRight ? "right"
                                                          : "middle";
        Note(s, std::string("down ") + button + (shift.Double ? " double" : "") + " " + std::to_string(x) +
                    "," + std::to_string(y));
        // Comes after the note, so the press is in the log even when the message box then costs
        // the control its click.
        if (messageOnDown) Application().ShowMessage("stop");
    }
    void Moved(TComponent& s, TShiftState, int x, int y) {
        Note(s, "move " + std::to_string(x) + "," + std::to_string(y));
    }

    // Takes the scene by value because it adds the logging handlers to it before building. A
    // control that already has a click or mouse-down handler is left as it is;
    // SceneErrorsNameTheWindowAndControl needs this to get its foreign handler through to Build.
    void Setup(TScene scene) {
        for (TControlSpec& c : scene)
            if (!c.OnClick && !c.OnMouseDown)
                c.Click(&LoggingForm::Clicked)
                    .DblClick(&LoggingForm::DoubleClicked)
                    .MouseDown(&LoggingForm::Down)
                    .MouseMove(&LoggingForm::Moved);
        Build(scene);
    }
};

class MouseTest : public ::testing::Test, public SceneFixture {
  protected:
    // Builds a window of 100 by 100 whose controls all log to the returned form, and runs Loaded
    // once the controls exist. The expected points in the tests rely on that size.
    std::unique_ptr<LoggingForm> Make(TScene scene) {
        TWindowSpec desc;
        desc.Name = "Test";
        desc.ClientWidth = 100;
        desc.ClientHeight = 100;
        // The window logs its own moves under the name "Test", which shows when a move reached no
        // control.
        desc.OnMouseMove = vcl::Handler(&LoggingForm::Moved);
        auto form = std::make_unique<LoggingForm>(app, desc);
        form->Setup(std::move(scene));
        form->Loaded();
        return form;
    }
    // The picture has to be there before a scene names it, as Build refuses an unknown picture
    // with a SceneError.
    void SetUp() override { pictures["P"] = MakePicture("P", 4, {"0f", "ff"}); } // mostly see-through
};

// Each case plays its steps on a new form, so its log starts empty and no pressed control is
// carried over from the case before.
TEST_F(MouseTest, EventOrderOfPressesAndReleases) {
    using Step = std::function<void(LoggingForm&)>;
    const auto press = [](int x, int y, TMouseButton b = TMouseButton::mbLeft, bool dbl = false) {
        // Captures by value, since the step runs long after the call that made it has returned and
        // its arguments are gone.
        return Step([=](LoggingForm& f) {
            TShiftState s;
            s.Double = dbl;
            f.MouseDown(b, s, x, y);
        });
    };
    const auto release = [](int x, int y, TMouseButton b = TMouseButton::mbLeft) {
        return Step([=](LoggingForm& f) { f.MouseUp(b, {}, x, y); });
    };
    const auto move = [](int x, int y) { return Step([=](LoggingForm& f) { f.MouseMove({}, x, y); }); };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> expected;
        bool messageOnDown = false;
    };
    // The one control, A, covers 10 to 29 both ways. A captured move to 50,50 therefore reads
    // 40,40 in A's own terms, although the point is outside it. In the double click the second
    // press gives "dblclick" before its "down", and its release adds no second click.
    const Case cases[] = {
        {"click", {press(15, 15), release(16, 16)}, {"A.down left 5,5", "A.click"}},
        {"release outside gives no click", {press(15, 15), release(50, 50)}, {"A.down left 5,5"}},
        {"capture: moves and the release go to the pressed control",
         {press(15, 15), move(50, 50), release(12, 12)},
         {"A.down left 5,5", "A.move 40,40", "A.click"}},
        {"double click",
         {press(15, 15), release(15, 15), press(15, 15, TMouseButton::mbLeft, true), release(15, 15)},
         {"A.down left 5,5", "A.click", "A.dblclick", "A.down left double 5,5"}},
        {"right press gives mouse-down only",
         {press(15, 15, TMouseButton::mbRight), release(15, 15, TMouseButton::mbRight)},
         {"A.down right 5,5"}},
        {"middle press gives mouse-down only",
         {press(15, 15, TMouseButton::mbMiddle), release(15, 15, TMouseButton::mbMiddle)},
         {"A.down middle 5,5"}},
        {"a message box opened on press loses the click",
         {press(15, 15), release(15, 15)},
         {"A.down left 5,5"},
         true},
        {"move over the bare window goes to the window", {move(90, 90)}, {"Test.move 90,90"}},
        {"press on the bare window reaches nothing", {press(90, 90), release(90, 90)}, {}},
    };
    for (const Case& c : cases) {
        auto form = Make({Image("A", 10, 10, 20, 20, "P", Natural)});
        form->messageOnDown = c.messageOnDown;
        for (const Step& step : c.steps)
            step(*form);
        EXPECT_EQ(form->log, c.expected) << c.name;
    }
    // The host outlives the forms and gathers messages over all cases. Just one case sets
    // messageOnDown and it presses once, so exactly one "stop" is expected here.
    EXPECT_EQ(host.messages, std::vector<std::string>{"stop"});
}

// Rectangles overlap on purpose, so each point tells which rule decides: windowed before drawn,
// later before earlier, and hidden or disabled ones passed over.
TEST_F(MouseTest, ControlAtPointTakesTheTopmostVisibleEnabledRectangle) {
    auto form = Make({
        Button("Btn", 0, 0, 30, 30, "B"),            // windowed: above everything
        Image("Low", 0, 0, 60, 60, "P", Natural),    // mostly see-through, still takes the mouse
        Image("High", 20, 20, 30, 30, "P", Natural), // later, so above Low
        Image("Hidden", 40, 40, 20, 20, "P", Natural).Hide(),
        Image("Off", 50, 0, 10, 10, "P", Natural).Disable(),
        Image("Empty", 70, 70, 10, 10, "", Natural),  // no picture, still takes the mouse
        Image("Edge", -10, 90, 20, 20, "P", Natural), // partly outside the window
    });
    struct Case {
        int x, y;
        const char* expected; // nullptr: nothing
    };
    // At 25,25 the button, Low and High overlap, and the button wins although it comes first in
    // the scene. At 45,45 High wins over Low, with Hidden skipped. At 55,5 the disabled Off lets
    // Low through. The point -5,95 is inside Edge's rectangle but outside the window, so nothing
    // takes it.
    const Case cases[] = {
        {25, 25, "Btn"}, {35, 35, "High"},  {5, 45, "Low"},  {45, 45, "High"},  {55, 55, "Low"},
        {55, 5, "Low"},  {75, 75, "Empty"}, {0, 95, "Edge"}, {90, 10, nullptr}, {-5, 95, nullptr},
    };
    for (const Case& c : cases) {
        const TControl* got = form->ControlAt(c.x, c.y);
        // Both sides turn a null into the word "nothing", so a miss is compared and printed like a
        // name and no null pointer is read.
        EXPECT_EQ(got ? got->Name() : "nothing", c.expected ? c.expected : "nothing")
            << "at " << c.x << "," << c.y;
    }
}

TEST_F(MouseTest, CursorIsThatOfTheControlTakingTheMouse) {
    auto form =
        Make({Image("Hand", 0, 0, 50, 50, "P", Natural).Hand(), Hotspot("Spot", 30, 30, 40, 40).UpArrow(),
              Image("Plain", 60, 0, 20, 20, "P", Natural)});
    EXPECT_EQ(form->CursorAt(10, 10), TCursor::crHandPoint);
    EXPECT_EQ(form->CursorAt(40, 40), TCursor::crUpArrow); // the later hotspot covers the hand
    EXPECT_EQ(form->CursorAt(65, 5), TCursor::crArrow);    // default cursor
    EXPECT_EQ(form->CursorAt(95, 95), TCursor::crArrow);   // nothing there
    // Hand reaches to 49 both ways, so 40,40 falls back to it once the hotspot is hidden.
    form->Get<TShape>("Spot").Hide();
    EXPECT_EQ(form->CursorAt(40, 40), TCursor::crHandPoint);
}

// The button lies over Under at 10,10. Being disabled, it does not swallow the press: both press
// and release go through to the picture below.
TEST_F(MouseTest, DisabledButtonTakesNoClickAndHiddenControlsNothing) {
    auto form =
        Make({Image("Under", 0, 0, 50, 50, "P", Natural), Button("Btn", 0, 0, 30, 30, "B").Disable()});
    form->MouseDown(TMouseButton::mbLeft, {}, 10, 10);
    form->MouseUp(TMouseButton::mbLeft, {}, 10, 10);
    EXPECT_EQ(form->log, (std::vector<std::string>{"Under.down left 10,10", "Under.click"}));
}

// Both pictures fill the same rectangle, so the answer at 5,5 depends on depth alone. Hiding and
// showing either one must leave Second above First.
TEST_F(MouseTest, AControlKeepsItsPlaceInStreamOrderWhenShownAgain) {
    auto form =
        Make({Image("First", 0, 0, 50, 50, "P", Natural), Image("Second", 0, 0, 50, 50, "P", Natural)});
    auto& second = form->Get<TImage>("Second");
    second.Hide();
    EXPECT_EQ(form->ControlAt(5, 5)->Name(), "First");
    second.Show();
    EXPECT_EQ(form->ControlAt(5, 5)->Name(), "Second");
    form->Get<TImage>("First").Hide();
    form->Get<TImage>("First").Show(); // back at its own depth, not on top
    EXPECT_EQ(form->ControlAt(5, 5)->Name(), "Second");
}

// A window of another class, whose handlers a scene may name by mistake.
struct OtherForm : TForm {
    using TForm::TForm;
    // Never meant to run: what counts is that the member belongs to a class other than the window
    // being built.
    void Clicked(TComponent&) {}
};

TEST_F(MouseTest, SceneErrorsNameTheWindowAndControl) {
    // Gives back the error's text, or "no error" when the scene is accepted, so that a scene
    // wrongly let through fails with a readable difference. An exception of another type is not
    // caught and fails the test.
    auto bad = [&](TScene scene) {
        TWindowSpec desc;
        desc.Name = "Broken";
        LoggingForm form(app, desc);
        try {
            form.Setup(std::move(scene));
        } catch (const SceneError& e) {
            // Copied into a string because the text behind what() goes away with the exception.
            // Both returns must have the same type for the lambda's return type to be deduced.
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(bad({Image("A", 0, 0, 1, 1, "", Natural).Click(&OtherForm::Clicked)}),
              "Broken.A: a handler of another kind of window");
    EXPECT_EQ(bad({Image("A", 0, 0, 1, 1, "", Natural), Image("A", 0, 0, 1, 1, "", Natural)}),
              "Broken: control A named twice");
    EXPECT_EQ(bad({Image("A", 0, 0, 1, 1, "NOPE", Natural)}), "Broken.A: no picture NOPE");
}

} // namespace
