// Which language the game speaks: Russian, its own, or a built-in
// translation that the player's system asks for. Plain C++, no toolkit.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace l10n {

// The language the game's texts are written in.
inline constexpr std::string_view kSourceLanguage = "ru";

// The value of an environment variable, empty when it is not set.
using Environment = std::function<std::string(const char* name)>;

// The language the system's settings ask for, as the usual rules read them:
// the locale is the first set of LC_ALL, LC_MESSAGES and LANG; the C and
// POSIX locales (or none) mean the source language and ignore LANGUAGE;
// otherwise the entries of LANGUAGE ("en_GB:de"), then the locale, are
// tried in order, each as language_TERRITORY and then as language alone.
// The first that is the source language or has a translation wins;
// nothing found means the source language.
std::string SystemLanguage(const Environment& env, std::span<const std::string> translations);

} // namespace l10n
