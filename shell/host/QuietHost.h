// A host that shows nothing and answers every box at once: for tools and
// benchmarks that only draw.
#pragma once

#include "shell/vcl/Host.h"

namespace host {

class QuietHost : public Host {
  public:
    explicit QuietHost(vcl::ITextRenderer& text) : text_(text) {}

    void FormCreated(vcl::TForm&) override {}
    void FormShown(vcl::TForm&, bool) override {}
    void FormHidden(vcl::TForm&) override {}
    void Invalidate(vcl::TForm&) override {}
    void ShowMessage(const std::string&) override {}
    std::string InputBox(const std::string&, const std::string&, const std::string& defaultText) override {
        return defaultText;
    }
    void Beep() override {}
    int Run() override { return 0; }
    void RequestEnd() override {}
    vcl::ITextRenderer& Text() override { return text_; }

  private:
    vcl::ITextRenderer& text_;
};

} // namespace host
