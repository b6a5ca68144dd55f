// A host without a display: whole games run synchronously, modal boxes are
// answered from a script, beeps are counted, windows render to rasters.
#pragma once

#include "shell/vcl/Host.h"
#include "shell/vcl/Form.h"
#include "shell/vcl/Raster.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace l10n {
class Catalog;
}

namespace testing_host {

// Block text that also remembers what it was asked to draw, so a test can
// read the words on screen.
class RecordingTextRenderer : public vcl::TBlockTextRenderer {
  public:
    void Draw(vcl::TRaster& target, const vcl::TRect& clip, const vcl::TRect& box, const vcl::TFont& font,
              vcl::TColor color, std::string_view text, vcl::TTextAlign align) override;
    std::vector<std::string> drawn;
};

class HeadlessHost : public host::Host {
  public:
    void FormCreated(vcl::TForm& form) override { created.push_back(&form); }
    void FormShown(vcl::TForm& form, bool bringToFront) override;
    void FormHidden(vcl::TForm& form) override;
    void Invalidate(vcl::TForm& form) override { ++repaints[&form]; }
    void ShowMessage(const std::string& text) override;
    std::string InputBox(const std::string& caption, const std::string& prompt,
                         const std::string& defaultText) override;
    void Beep() override { ++beeps; }
    int Run() override;
    void RequestEnd() override { endRequested = true; }
    vcl::ITextRenderer& Text() override { return text_; }
    std::optional<vcl::TPoint> WindowPlace(const vcl::TForm& form) const override;
    void MoveWindow(vcl::TForm& form, vcl::TPoint place) override { places[&form] = place; }

    std::string Translate(const std::string& source) override;

    HeadlessHost();
    ~HeadlessHost() override;
    // Plays in a language from here on: "ru" or one with a built-in
    // translation, loaded as the Qt host loads it.
    void SetLanguage(const std::string& language);
    // Every text drawn into a window since the last call.
    std::vector<std::string> TakeDrawnTexts() { return std::exchange(text_.drawn, {}); }

    // What the player saw and did.
    std::vector<const vcl::TForm*> created;
    std::vector<std::string> messages;
    std::vector<std::string> inputCaptions;
    std::vector<std::string> inputPrompts;
    std::vector<std::string> shownOrder; // window names, each time one became visible
    std::vector<std::string> frontOrder; // window names brought to the front
    std::map<const vcl::TForm*, int> repaints;
    int beeps = 0;
    bool running = false;
    bool endRequested = false;

    // Answers for input boxes in order: text for OK, nullopt for cancel.
    std::deque<std::optional<std::string>> inputAnswers;
    // Runs while a message box is open, as a look at the screen behind it.
    std::function<void(const std::string&)> onMessage;
    // Runs after each press, release or move, once the game has handled it.
    std::function<void()> afterInput;
    // Where the player has put windows on the screen; none until a test puts one.
    std::map<const vcl::TForm*, vcl::TPoint> places;

  private:
    RecordingTextRenderer text_;
    std::unique_ptr<l10n::Catalog> catalog_;
};

// The player: mouse input at window coordinates. Input to a hidden window,
// or after the game ended, is refused as the player could not give it.
class Player {
  public:
    explicit Player(HeadlessHost& host) : host_(host) {}

    void Press(vcl::TForm& form, int x, int y, vcl::TMouseButton button = vcl::TMouseButton::mbLeft);
    void Release(vcl::TForm& form, int x, int y, vcl::TMouseButton button = vcl::TMouseButton::mbLeft);
    void Move(vcl::TForm& form, int x, int y);
    void Click(vcl::TForm& form, int x, int y);
    void DoubleClick(vcl::TForm& form, int x, int y);
    void RightClick(vcl::TForm& form, int x, int y);
    // Clicks the middle of a named control.
    void Click(vcl::TForm& form, const std::string& control);
    void DoubleClick(vcl::TForm& form, const std::string& control);
    void RightClick(vcl::TForm& form, const std::string& control);
    void MoveOver(vcl::TForm& form, const std::string& control);
    // The close box of the window's frame.
    void Close(vcl::TForm& form);

  private:
    bool CanReach(const vcl::TForm& form) const;
    void Handled();
    HeadlessHost& host_;
};

// Whether a text has Cyrillic letters in it, as the game's source texts do.
bool ReadsRussian(std::string_view text);

// The window drawn as the player would see it.
vcl::TRaster Render(const vcl::TForm& form);

} // namespace testing_host
