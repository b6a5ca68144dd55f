/*
 * Finds, chooses and loads the translations embedded as Qt resources. The resource directory
 * listing decides which languages exist, and ChooseLanguage passes that list on when nobody asked
 * for a language. A Catalog then holds up to two translators, one for the game's texts and one for
 * Qt's own, and its lookups fall back to the source text whenever a translator or an entry is
 * absent. Direct lookups work without Install, which adds the application-wide effect.
 */
#include "Catalog.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <algorithm>
#include <cstdlib>

namespace l10n {
namespace {

const QString kDirectory = QStringLiteral(":/translations");
const QString kPrefix = QStringLiteral("sector-one_");
const QString kSuffix = QStringLiteral(".qm");

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Qt's catalogue of its base modules (Core, Gui, Widgets), as the system's
// Qt installs it.
std::unique_ptr<QTranslator> QtCatalogFor(std::string_view language) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_") + ToQString(language),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    return translator;
}

} // namespace

std::vector<std::string> Translations() {
    std::vector<std::string> languages;
    // The language is what remains between prefix and suffix: "sector-one_en.qm" has 16
    // characters, less 11 and 3 leaves the 2 of "en".
    for (const QString& file : QDir(kDirectory).entryList({kPrefix + "*" + kSuffix}, QDir::Files, QDir::Name))
        languages.push_back(
            file.mid(kPrefix.size(), file.size() - kPrefix.size() - kSuffix.size()).toStdString());
    return languages;
}

bool IsKnownLanguage(std::string_view language) {
    const std::vector<std::string> known = Translations();
    return language == kSourceLanguage || std::find(known.begin(), known.end(), language) != known.end();
}

std::string ProcessEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // getenv gives null for an unset variable, which a std::string must not be built from; unset
    // and empty look the same to callers.
    return value ? value : "";
}

std::string ChooseLanguage(const std::optional<std::string>& asked, const Environment& env) {
    // The asked language is returned unchecked; Catalog falls back to the source language if it
    // cannot load it.
    if (asked) return *asked;
    return SystemLanguage(env, Translations());
}

Catalog::Catalog(std::string_view language) : language_(kSourceLanguage) {
    if (language != kSourceLanguage) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(kPrefix + ToQString(language) + kSuffix, kDirectory)) {
            translator_ = std::move(translator);
            // Changed only after a successful load, so Language() never names a translation that
            // is not there.
            language_ = std::string(language);
        }
    }
    // Uses language_, not the argument, so that Qt's texts match the language the game really fell
    // back to.
    qtTranslator_ = QtCatalogFor(language_);
}

Catalog::~Catalog() {
    // The translators leave the application as they go; the locale is put back.
    if (previousLocale_) QLocale::setDefault(*previousLocale_);
}

std::string Catalog::Translate(const std::string& source) const {
    if (!translator_) return source;
    const QString shown = translator_->translate(kContext, source.c_str());
    // A null string means no entry was found.
    return shown.isNull() ? source : shown.toStdString();
}

QString Catalog::Translate(const char* source) const {
    const QString shown = translator_ ? translator_->translate(kContext, source) : QString();
    return shown.isNull() ? QString::fromUtf8(source) : shown;
}

QString Catalog::TranslateQt(const char* context, const char* source) const {
    const QString shown = qtTranslator_ ? qtTranslator_->translate(context, source) : QString();
    return shown.isNull() ? QString::fromUtf8(source) : shown;
}

QLocale Catalog::Locale() const {
    const QLocale wanted(ToQString(language_));
    const QLocale system = QLocale::system();
    // Only the language is compared: on a de_AT system, "de" keeps the Austrian formats.
    return system.language() == wanted.language() ? system : wanted;
}

void Catalog::Install() {
    if (translator_) QCoreApplication::installTranslator(translator_.get());
    if (qtTranslator_) QCoreApplication::installTranslator(qtTranslator_.get());
    // Saved once, before the default changes; a second Install would otherwise record this
    // catalogue's own locale as the one to restore.
    if (!previousLocale_) previousLocale_ = QLocale();
    QLocale::setDefault(Locale());
}

} // namespace l10n
