/*
 * Keeps the list of the game's windows and passes their requests for boxes, texts, beeps and the
 * event loop on to the host. Message and input boxes get their texts translated here and first
 * make every window let go of the mouse. The end hangs on one flag, terminated_, which Terminate
 * sets once and Run reads before it enters the host's loop.
 */
#include "Application.h"

#include "Form.h"
#include "Host.h"

#include <algorithm>

namespace vcl {

TApplication::TApplication(host::Host& host, TPictureSource pictures)
    : host_(host), pictures_(std::move(pictures)) {}

ITextRenderer& TApplication::Text() const {
    return host_.Text();
}

TPicture TApplication::LoadPicture(const std::string& id) const {
    return pictures_ ? pictures_(id) : TPicture();
}

void TApplication::Register(TForm& form) {
    forms_.push_back(&form);
}

void TApplication::Unregister(TForm& form) {
    std::erase(forms_, &form);
}

// A modal box takes the mouse: a press that opened one gets no release.
void TApplication::EndCaptures() {
    for (TForm* f : forms_)
        f->ReleaseCapture();
}

std::string TApplication::Translate(const std::string& source) const {
    return host_.Translate(source);
}

void TApplication::ShowMessage(const std::string& text) {
    EndCaptures();
    host_.ShowMessage(Translate(text));
}

void TApplication::ShowMessage(const std::string& text, const std::vector<std::string>& arguments) {
    const std::string shown = Format(text, arguments);
    EndCaptures();
    host_.ShowMessage(shown);
}

std::string TApplication::Format(const std::string& text, const std::vector<std::string>& arguments) const {
    return Substitute(Translate(text), arguments);
}

std::string Substitute(const std::string& text, const std::vector<std::string>& values) {
    std::string out;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A character below '1' wraps round to a huge n, and at the end of the text n is
        // values.size(), so in both cases the '%' is copied as it stands. With two values "%2"
        // gives n = 1, while "%3" stays as written.
        const std::size_t n = at + 1 < text.size() ? std::size_t(text[at + 1] - '1') : values.size();
        if (text[at] == '%' && n < values.size() && n < 9) {
            out += values[n];
            ++at;
        } else {
            out += text[at];
        }
    }
    return out;
}

std::string TApplication::InputBox(const std::string& caption, const std::string& prompt,
                                   const std::string& defaultText) {
    EndCaptures();
    return host_.InputBox(Translate(caption), Translate(prompt), defaultText);
}

void TApplication::Beep() {
    host_.Beep();
}

void TApplication::Randomize() {
    random_.seed(static_cast<std::mt19937::result_type>(host_.RandomSeed()));
}

int TApplication::Random(int n) {
    if (n < 1) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(random_);
}

int TApplication::Run() {
    if (TForm* main = MainForm()) main->Show();
    // If the game was ended before or during Show, the host's loop is never entered.
    if (terminated_) return 0;
    return host_.Run();
}

void TApplication::Terminate() {
    if (terminated_) return;
    terminated_ = true;
    host_.RequestEnd();
}

void TApplication::CloseByPlayer() {
    // Once the game itself has asked for the end, a later close does not count as the player's.
    if (!terminated_) closedByPlayer_ = true;
    Terminate();
}

} // namespace vcl
