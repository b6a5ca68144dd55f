/*
 * Picks the game's language from environment variables supplied through a callback, so it touches
 * no process state itself. The locale variables are read first and can settle the matter alone;
 * otherwise a list of wishes is built and its first usable entry wins.
 */
#include "Language.h"

#include <algorithm>
#include <array>
#include <vector>

namespace l10n {
namespace {

// "en_US.UTF-8@euro" → "en_US"
std::string WithoutCodesetAndModifier(std::string_view locale) {
    return std::string(locale.substr(0, locale.find_first_of(".@")));
}

bool IsPlainLocale(std::string_view locale) {
    const std::string name = WithoutCodesetAndModifier(locale);
    // The codeset is cut off first, so "C.UTF-8" counts as plain too.
    return name.empty() || name == "C" || name == "POSIX";
}

std::vector<std::string> Split(const std::string& list, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(separator, start), list.size());
        // Empty parts are dropped: "en_GB::de" gives "en_GB" and "de", and an empty list gives
        // nothing.
        if (end > start) parts.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

bool Has(std::span<const std::string> languages, std::string_view language) {
    return std::find(languages.begin(), languages.end(), language) != languages.end();
}

} // namespace

bool ReadsRussian(std::string_view language) {
    constexpr std::array<std::string_view, 2> kLanguages{"be", "kk"};
    return std::find(kLanguages.begin(), kLanguages.end(), language) != kLanguages.end();
}

std::string SystemLanguage(const Environment& env, std::span<const std::string> translations) {
    std::string locale;
    // A variable set to an empty string is passed over like an unset one.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (locale = env(name); !locale.empty()) break;
    if (IsPlainLocale(locale)) return std::string(kSourceLanguage);

    std::vector<std::string> wanted = Split(env("LANGUAGE"), ':');
    wanted.push_back(locale);
    for (const std::string& entry : wanted) {
        const std::string full = WithoutCodesetAndModifier(entry);
        // "be_BY.UTF-8" is tried as "be_BY", which matches nothing in ReadsRussian, then as "be",
        // which selects Russian.
        for (const std::string& candidate : {full, full.substr(0, full.find('_'))}) {
            if (candidate == kSourceLanguage || ReadsRussian(candidate)) return std::string(kSourceLanguage);
            if (Has(translations, candidate)) return candidate;
        }
    }
    return std::string(Has(translations, kFallbackLanguage) ? kFallbackLanguage : kSourceLanguage);
}

} // namespace l10n
