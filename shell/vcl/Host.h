// What the game needs of a windowing toolkit. The real host is Qt; tests
// use a headless one.
#pragma once

#include "shell/vcl/Text.h"
#include "shell/vcl/Types.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace vcl {
class TForm;
}

namespace host {

class Host {
  public:
    virtual ~Host() = default;

    // A window was created from its description (once per window).
    virtual void FormCreated(vcl::TForm& form) = 0;
    // The window became visible; bringToFront for Show, not for Visible.
    virtual void FormShown(vcl::TForm& form, bool bringToFront) = 0;
    virtual void FormHidden(vcl::TForm& form) = 0;
    // A drawn property of the window changed.
    virtual void Invalidate(vcl::TForm& form) = 0;

    // Modal boxes: they return once the player closed them.
    virtual void ShowMessage(const std::string& text) = 0;
    // Returns the edited text on OK, the default on cancel.
    virtual std::string InputBox(const std::string& caption, const std::string& prompt,
                                 const std::string& defaultText) = 0;
    virtual void Beep() = 0;
    // What the game's random numbers are seeded from: the clock, unless a
    // host needs the same numbers every time.
    virtual std::uint64_t RandomSeed() {
        return std::uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    }

    // Start delivering events until the end is requested; returns the exit status.
    virtual int Run() = 0;
    // The end was requested: stop the loop once the running handler returns.
    virtual void RequestEnd() = 0;

    virtual vcl::ITextRenderer& Text() = 0;

    // Where the window's frame stands on the screen once it has been
    // placed, so a saved game can put it back there; none without a screen.
    virtual std::optional<vcl::TPoint> WindowPlace(const vcl::TForm&) const { return std::nullopt; }
    virtual void MoveWindow(vcl::TForm&, vcl::TPoint) {}

    // A source text in the player's language; the source itself where
    // there is no translation. The game holds source texts and asks here
    // only to show one.
    virtual std::string Translate(const std::string& source) { return source; }
};

} // namespace host
