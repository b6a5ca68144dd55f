#include "Catalog.h"

#include "Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

#include <algorithm>
#include <cstdlib>

namespace l10n {
namespace {

const QString kDirectory = QStringLiteral(":/translations");
const QString kPrefix = QStringLiteral("sector-one_");
const QString kSuffix = QStringLiteral(".qm");

std::string FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

std::vector<std::string> Translations() {
    std::vector<std::string> languages;
    for (const QString& file : QDir(kDirectory).entryList({kPrefix + "*" + kSuffix}, QDir::Files, QDir::Name))
        languages.push_back(
            file.mid(kPrefix.size(), file.size() - kPrefix.size() - kSuffix.size()).toStdString());
    return languages;
}

bool IsKnownLanguage(std::string_view language) {
    const std::vector<std::string> known = Translations();
    return language == kSourceLanguage || std::find(known.begin(), known.end(), language) != known.end();
}

std::string ChooseLanguage(const std::optional<std::string>& asked) {
    if (asked) return *asked;
    return SystemLanguage(FromEnvironment, Translations());
}

Catalog::Catalog(std::string_view language) : language_(kSourceLanguage) {
    if (language == kSourceLanguage) return;
    auto translator = std::make_unique<QTranslator>();
    const QString file = kPrefix + QString::fromUtf8(language.data(), qsizetype(language.size())) + kSuffix;
    if (!translator->load(file, kDirectory)) return;
    translator_ = std::move(translator);
    language_ = std::string(language);
}

Catalog::~Catalog() = default; // a translator leaves the application as it goes

std::string Catalog::Translate(const std::string& source) const {
    if (!translator_) return source;
    const QString shown = translator_->translate(kContext, source.c_str());
    return shown.isNull() ? source : shown.toStdString();
}

void Catalog::Install() {
    if (translator_) QCoreApplication::installTranslator(translator_.get());
}

} // namespace l10n
