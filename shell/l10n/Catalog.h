// The built-in translations: the .qm files that the build compiles from
// translations/*.ts and embeds as Qt resources. Needs Qt Core only, so the
// headless test host can play in any language as well as the Qt host.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QTranslator;

namespace l10n {

// The one translation context of the game's texts (see game/Texts.h).
inline constexpr char kContext[] = "Game";

// The languages with a built-in translation ("en" …), sorted.
std::vector<std::string> Translations();
// The source language or one of Translations().
bool IsKnownLanguage(std::string_view language);
// The language to speak: the one asked for on the command line when given,
// otherwise the one the system's settings choose (Language.h).
std::string ChooseLanguage(const std::optional<std::string>& asked);

// The translation into one language, looked up directly or installed in
// the application for QCoreApplication::translate.
class Catalog {
  public:
    // The source language, or a language without a translation, loads
    // nothing and translates nothing.
    explicit Catalog(std::string_view language);
    ~Catalog();
    Catalog(const Catalog&) = delete;
    Catalog& operator=(const Catalog&) = delete;

    // The language actually loaded: the source language when none was.
    const std::string& Language() const { return language_; }
    // The source text in this language, or the source itself.
    std::string Translate(const std::string& source) const;
    // Makes QCoreApplication::translate use this catalogue while it lives.
    void Install();

  private:
    std::string language_;
    std::unique_ptr<QTranslator> translator_;
};

} // namespace l10n
