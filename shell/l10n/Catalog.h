// The built-in translations: the .qm files that the build compiles from
// translations/*.ts and embeds as Qt resources, and Qt's own catalogue for
// the same language (Qt's dialogs, its command-line parser). Needs Qt Core
// only, so the headless test host can play in any language as well as the
// Qt host.
#pragma once

#include "Language.h"

#include <QLocale>
#include <QString>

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
// This process's environment.
std::string ProcessEnvironment(const char* name);
// The language to speak: the one asked for on the command line when given,
// otherwise the one the system's settings choose (Language.h).
std::string ChooseLanguage(const std::optional<std::string>& asked,
                           const Environment& env = ProcessEnvironment);

// The translation into one language, looked up directly or installed in
// the application for QCoreApplication::translate.
class Catalog {
  public:
    // The source language, or a language without a translation, loads no
    // translation of the game's texts, and Qt's catalogue for the source
    // language.
    explicit Catalog(std::string_view language);
    ~Catalog();
    Catalog(const Catalog&) = delete;
    Catalog& operator=(const Catalog&) = delete;

    // The language actually loaded: the source language when none was.
    const std::string& Language() const { return language_; }
    // The source text in this language, or the source itself.
    std::string Translate(const std::string& source) const;
    QString Translate(const char* source) const;
    // One of Qt's own texts in this language, or the text itself when Qt's
    // catalogue is not installed or lacks it.
    QString TranslateQt(const char* context, const char* source) const;
    // Whether Qt's catalogue for this language was found.
    bool HasQtCatalog() const { return qtTranslator_ != nullptr; }
    // The locale that goes with the language: the system's own when it is
    // in this language (its territory's dates and numbers), else the
    // language's usual one.
    QLocale Locale() const;

    // While this catalogue lives: QCoreApplication::translate uses it and
    // Qt's catalogue, and Qt's default locale is Locale(), so Qt's dialogs,
    // sizes, dates and file types speak the game's language.
    void Install();

  private:
    std::string language_;
    std::unique_ptr<QTranslator> translator_;
    std::unique_ptr<QTranslator> qtTranslator_;
    std::optional<QLocale> previousLocale_; // set while installed
};

} // namespace l10n
