#include "Language.h"

#include <algorithm>
#include <vector>

namespace l10n {
namespace {

// "en_US.UTF-8@euro" → "en_US"
std::string WithoutCodesetAndModifier(std::string_view locale) {
    return std::string(locale.substr(0, locale.find_first_of(".@")));
}

bool IsPlainLocale(std::string_view locale) {
    const std::string name = WithoutCodesetAndModifier(locale);
    return name.empty() || name == "C" || name == "POSIX";
}

std::vector<std::string> Split(const std::string& list, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(separator, start), list.size());
        if (end > start) parts.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

} // namespace

std::string SystemLanguage(const Environment& env, std::span<const std::string> translations) {
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (locale = env(name); !locale.empty()) break;
    if (IsPlainLocale(locale)) return std::string(kSourceLanguage);

    std::vector<std::string> wanted = Split(env("LANGUAGE"), ':');
    wanted.push_back(locale);
    for (const std::string& entry : wanted) {
        const std::string full = WithoutCodesetAndModifier(entry);
        for (const std::string& candidate : {full, full.substr(0, full.find('_'))}) {
            if (candidate == kSourceLanguage) return candidate;
            if (std::find(translations.begin(), translations.end(), candidate) != translations.end())
                return candidate;
        }
    }
    return std::string(kSourceLanguage);
}

} // namespace l10n
