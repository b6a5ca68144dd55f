// The web host: the game's windows on the desk, drawn into the page's one
// canvas; the message and input boxes as the page's HTML dialogs; input
// from the page's pointer and key events. It holds no rule of the game.
#pragma once

#include "GlyphText.h"
#include "PageInput.h"
#include "shell/l10n/TextTable.h"
#include "shell/vcl/Desk.h"
#include "shell/vcl/Host.h"

#include <functional>
#include <string>
#include <vector>

namespace webhost {

class WebHost : public host::Host {
  public:
    WebHost(std::string language, vcl::TDesk::TPlacer placer);
    ~WebHost() override;

    void FormCreated(vcl::TForm& form) override;
    void FormShown(vcl::TForm& form, bool bringToFront) override { desk_.Shown(form, bringToFront); }
    void FormHidden(vcl::TForm& form) override { desk_.Hidden(form); }
    void Invalidate(vcl::TForm& form) override { desk_.Changed(form); }
    // The page's dialogs; the canvas shows the game as it stands behind them.
    void ShowMessage(const std::string& text) override;
    std::string InputBox(const std::string& caption, const std::string& prompt,
                         const std::string& defaultText) override;
    void Beep() override;
    // The page's own event loop runs the game: nothing to wait for here.
    int Run() override { return 0; }
    void RequestEnd() override;
    vcl::ITextRenderer& Text() override { return text_; }
    std::optional<vcl::TPoint> WindowPlace(const vcl::TForm& form) const override {
        return desk_.Place(form);
    }
    void MoveWindow(vcl::TForm& form, vcl::TPoint place) override { desk_.MoveTo(form, place); }
    std::string Translate(const std::string& source) override { return catalog_.Translate(source); }

    const std::string& Language() const { return catalog_.Language(); }
    vcl::TDesk& Desk() { return desk_; }
    PageInput& Input() { return input_; }
    vcl::TForm* MainForm() const { return main_; }

    // Runs one piece of player input through the game; the end of the game
    // takes effect once the outermost handler has returned.
    template <class F> void Deliver(F&& input) {
        ++depth_;
        input();
        --depth_;
        if (depth_ == 0 && AfterInput) AfterInput();
        if (depth_ == 0 && endRequested_ && !ended_) End();
        ShowCursor();
    }
    // Runs once each piece of player input has been handled in full.
    std::function<void()> AfterInput;
    // Runs once when the game has ended.
    std::function<void()> OnEnd;
    bool Ended() const { return ended_; }

    // The viewport in CSS pixels and the device pixels per CSS pixel.
    void Resize(int cssWidth, int cssHeight, double pixelRatio);
    // Brings the canvas up to date with the desk.
    void Paint();

  private:
    void End();
    void ShowCursor();

    l10n::TextCatalog catalog_;
    vcl::TDesk desk_;
    PageInput input_{desk_};
    GlyphText text_;
    vcl::TRaster picture_; // the desk as last painted
    vcl::TForm* main_ = nullptr;
    int depth_ = 0;
    bool endRequested_ = false;
    bool ended_ = false;
    vcl::TCursor cursor_ = vcl::TCursor::crDefault;
};

} // namespace webhost
