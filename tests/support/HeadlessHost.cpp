/*
 * Lets tests play the game with no display, by recording what the program shows and feeding it the
 * input a player would give. Calls from the program end in the host's lists, which tests read
 * afterwards, while questions are answered from a queue that must be filled beforehand. Player
 * works the other way: it turns a control's name into a point, checks that the window can be
 * reached, and calls the form's mouse methods. The two share the host's state, so input after the
 * game's end fails the test, and the host's afterInput hook runs after each piece of input.
 */
#include "HeadlessHost.h"

#include "shell/l10n/Catalog.h"
#include "shell/vcl/Compositor.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace testing_host {

void RecordingTextRenderer::Draw(vcl::TRaster& target, const vcl::TRect& clip, const vcl::TRect& box,
                                 const vcl::TFont& font, vcl::TColor color, std::string_view text,
                                 vcl::TTextAlign align) {
    // Noted whatever the clip and box are, so the list also holds text of which no pixel is drawn.
    drawn.emplace_back(text);
    TBlockTextRenderer::Draw(target, clip, box, font, color, text, align);
}

HeadlessHost::HeadlessHost() = default;
// Defined here, where Catalog.h is included, because deleting the catalogue needs its complete
// type.
HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::SetLanguage(const std::string& language) {
    catalog_ = std::make_unique<l10n::Catalog>(language);
    // The catalogue may settle on another language than the one asked for. Reporting it here keeps
    // a test from running on in the wrong language unnoticed.
    if (catalog_->Language() != language) ADD_FAILURE() << "no built-in translation into " << language;
}

// Until SetLanguage is called there is no catalogue and the source text is returned as it is.
std::string HeadlessHost::Translate(const std::string& source) {
    return catalog_ ? catalog_->Translate(source) : source;
}

void HeadlessHost::FormShown(vcl::TForm& form, bool bringToFront) {
    shownOrder.push_back(form.Name());
    // A window shown without being raised appears in shownOrder only.
    if (bringToFront) frontOrder.push_back(form.Name());
}

void HeadlessHost::FormHidden(vcl::TForm&) {}

// Gives a place only for windows the test has entered in places; for the others the caller learns
// that none is known.
std::optional<vcl::TPoint> HeadlessHost::WindowPlace(const vcl::TForm& form) const {
    auto it = places.find(&form);
    if (it == places.end()) return std::nullopt;
    return it->second;
}

void HeadlessHost::ShowMessage(const std::string& text) {
    // Recorded before the hook runs, so onMessage already finds the text in the list.
    messages.push_back(text);
    if (onMessage) onMessage(text);
}

std::string HeadlessHost::InputBox(const std::string& caption, const std::string& prompt,
                                   const std::string& defaultText) {
    inputCaptions.push_back(caption);
    inputPrompts.push_back(prompt);
    // A question nobody expected fails the test but still gets the default text, so the game can
    // go on and the test ends normally.
    if (inputAnswers.empty()) {
        ADD_FAILURE() << "an input box asked \"" << prompt << "\" with no answer scripted";
        return defaultText;
    }
    // Answers are used up from the front, one for each question. An entry without a value stands
    // for accepting the default text.
    std::optional<std::string> answer = inputAnswers.front();
    inputAnswers.pop_front();
    return answer.value_or(defaultText);
}

int HeadlessHost::Run() {
    // Returns at once instead of waiting for events, since the tests send them. If the game
    // already asked to end during start-up, it does not count as running.
    running = !endRequested;
    return 0;
}

bool Player::CanReach(const vcl::TForm& form) const {
    if (host_.endRequested) {
        ADD_FAILURE() << "input to " << form.Name() << " after the game ended";
        return false;
    }
    if (!form.Visible()) {
        ADD_FAILURE() << "input to the hidden window " << form.Name();
        return false;
    }
    return true;
}

// Called even when the input was refused, so the hook must not assume that something changed.
void Player::Handled() {
    if (host_.afterInput) host_.afterInput();
}

void Player::Press(vcl::TForm& form, int x, int y, vcl::TMouseButton button) {
    if (CanReach(form)) form.MouseDown(button, {}, x, y);
    Handled();
}

void Player::Release(vcl::TForm& form, int x, int y, vcl::TMouseButton button) {
    if (CanReach(form)) form.MouseUp(button, {}, x, y);
    Handled();
}

void Player::Move(vcl::TForm& form, int x, int y) {
    if (CanReach(form)) form.MouseMove({}, x, y);
    Handled();
}

// Moves first, as a real pointer would arrive before pressing.
void Player::Click(vcl::TForm& form, int x, int y) {
    Move(form, x, y);
    Press(form, x, y);
    // The press itself may hide the window or end the game, for instance by leading to another
    // room. The release is then dropped quietly, whereas CanReach would report it as a failure.
    if (!host_.endRequested && form.Visible()) form.MouseUp(vcl::TMouseButton::mbLeft, {}, x, y);
    Handled();
}

void Player::DoubleClick(vcl::TForm& form, int x, int y) {
    Click(form, x, y);
    // Here a window gone after the first click is a failure, because the second press the test
    // asked for cannot take place.
    if (!CanReach(form)) return;
    vcl::TShiftState second;
    second.Double = true;
    second.Left = true;
    form.MouseDown(vcl::TMouseButton::mbLeft, second, x, y);
    Handled();
    if (!host_.endRequested && form.Visible()) form.MouseUp(vcl::TMouseButton::mbLeft, {}, x, y);
    Handled();
}

void Player::RightClick(vcl::TForm& form, int x, int y) {
    Press(form, x, y, vcl::TMouseButton::mbRight);
    if (!host_.endRequested && form.Visible()) form.MouseUp(vcl::TMouseButton::mbRight, {}, x, y);
    Handled();
}

namespace {
// Finds the point at which a named control is pressed. An unknown name fails the test and gives
// -1,-1, a point outside the window, so the input that follows should reach no control.
std::pair<int, int> Middle(const vcl::TForm& form, const std::string& control) {
    const vcl::TControl* c = form.FindComponent(control);
    if (!c) {
        ADD_FAILURE() << form.Name() << " has no control " << control;
        return {-1, -1};
    }
    // The middle of the part inside the client area.
    const vcl::TRect r = c->BoundsRect().Intersect(form.ClientArea());
    return {r.Left + r.Width() / 2, r.Top + r.Height() / 2};
}
} // namespace

// The name only picks the point. If another control covers that point, it gets the click, just as
// it would from a player.
void Player::Click(vcl::TForm& form, const std::string& control) {
    auto [x, y] = Middle(form, control);
    Click(form, x, y);
}

void Player::DoubleClick(vcl::TForm& form, const std::string& control) {
    auto [x, y] = Middle(form, control);
    DoubleClick(form, x, y);
}

void Player::RightClick(vcl::TForm& form, const std::string& control) {
    auto [x, y] = Middle(form, control);
    RightClick(form, x, y);
}

void Player::MoveOver(vcl::TForm& form, const std::string& control) {
    auto [x, y] = Middle(form, control);
    Move(form, x, y);
}

void Player::Close(vcl::TForm& form) {
    if (CanReach(form)) form.Close();
    Handled();
}

// One such letter anywhere is enough. Bytes that continue a UTF-8 character lie between 0x80 and
// 0xBF, so they cannot be mistaken for these lead bytes.
bool ReadsRussian(std::string_view text) {
    // U+0400 … U+04FF: UTF-8 lead bytes 0xD0 … 0xD3.
    return std::any_of(text.begin(), text.end(), [](char c) {
        // Where char is signed, 0xD0 would be negative and the comparison would never hold.
        const auto b = static_cast<unsigned char>(c);
        return b >= 0xD0 && b <= 0xD3;
    });
}

// Paints the whole form into a new raster, which makes it the yardstick for partial repaints.
vcl::TRaster Render(const vcl::TForm& form) {
    vcl::TRaster r;
    vcl::PaintForm(form, r);
    return r;
}

} // namespace testing_host
