/*
 * Picks the page's language: each tag is cut down to its language part, and the first one that is
 * the source language or has a translation wins, the asked one before the preferred ones.
 */
#include "PageLanguage.h"

#include "shell/l10n/Language.h"

#include <algorithm>
#include <cctype>

namespace webhost {
namespace {

constexpr std::string_view kFallback = "en";

// "ru-RU" and "RU_ru" alike: the language alone, in lower case.
std::string Primary(std::string_view tag) {
    // Without a separator the whole tag is kept.
    std::string language(tag.substr(0, tag.find_first_of("-_")));
    std::transform(language.begin(), language.end(), language.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return language;
}

} // namespace

std::string PageLanguage(std::string_view asked, std::span<const std::string> preferred,
                         std::span<const std::string> translations) {
    auto known = [&](const std::string& language) {
        return language == l10n::kSourceLanguage ||
               std::find(translations.begin(), translations.end(), language) != translations.end();
    };
    if (const std::string language = Primary(asked); known(language)) return language;
    for (const std::string& tag : preferred)
        if (const std::string language = Primary(tag); known(language)) return language;
    // English too must have a translation or be the source language; otherwise the source language
    // is used, which needs none.
    return known(std::string(kFallback)) ? std::string(kFallback) : std::string(l10n::kSourceLanguage);
}

} // namespace webhost
