// The application object: the window list, the main window, the modal
// boxes, beep, random numbers and the end of the game.
#pragma once

#include "Picture.h"
#include "Text.h"

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace host {
class Host;
}

namespace vcl {

class TForm;

// The text with "%1", "%2" … replaced by the values, in one pass: a value
// is never read again, and a number without a value stays as written.
std::string Substitute(const std::string& text, const std::vector<std::string>& values);

using TPictureSource = std::function<TPicture(const std::string& id)>;

class TApplication {
  public:
    TApplication(host::Host& host, TPictureSource pictures);
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    host::Host& Host() const { return host_; }
    ITextRenderer& Text() const;
    TPicture LoadPicture(const std::string& id) const;

    // The first window registered is the main window.
    void Register(TForm& form);
    void Unregister(TForm& form);
    TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front(); }
    const std::vector<TForm*>& Forms() const { return forms_; }

    // A source text as the player reads it.
    std::string Translate(const std::string& source) const;

    // The boxes take source texts and show them translated.
    void ShowMessage(const std::string& text);
    // The translated text with "%1", "%2" … replaced by the arguments, which
    // are shown as they are.
    void ShowMessage(const std::string& text, const std::vector<std::string>& arguments);
    // That text, for a message that is put together before it is shown.
    std::string Format(const std::string& text, const std::vector<std::string>& arguments) const;
    // The caption and the prompt are translated, the default text is not.
    std::string InputBox(const std::string& caption, const std::string& prompt,
                         const std::string& defaultText);
    void Beep();
    void Randomize();
    int Random(int n); // 0 … n-1; 0 when n < 1

    // Show the main window and deliver events until the end; the exit status.
    int Run();
    // Only requests the end: the running handler finishes first.
    void Terminate();
    bool Terminated() const { return terminated_; }
    // The player closed the main window: the game stops without an ending.
    void CloseByPlayer();
    bool ClosedByPlayer() const { return closedByPlayer_; }

  private:
    void EndCaptures();

    host::Host& host_;
    TPictureSource pictures_;
    std::vector<TForm*> forms_;
    std::mt19937 random_;
    bool terminated_ = false;
    bool closedByPlayer_ = false;
};

} // namespace vcl
