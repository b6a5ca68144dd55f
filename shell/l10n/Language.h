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
// The language for a player whose languages the game does not speak.
inline constexpr std::string_view kFallbackLanguage = "en";

// The value of an environment variable, empty when it is not set.
using Environment = std::function<std::string(const char* name)>;

// The language the system's settings ask for, read as gettext reads them:
// the locale is the first of LC_ALL, LC_MESSAGES and LANG that is set; the
// C and POSIX locales (or none) mean the source language and ignore
// LANGUAGE; otherwise the entries of LANGUAGE ("en_GB:de"), then the
// locale, are tried in order, each as language_TERRITORY and then as
// language alone. The first that the game speaks wins: the source
// language, a language whose speakers read Russian rather than English
// (see ReadsRussian), or one with a translation. Nothing found means the
// fallback language when it has a translation, else the source language.
std::string SystemLanguage(const Environment& env, std::span<const std::string> translations);

// Belarusian and Kazakh: Russian is an official language beside them and
// the one most of their speakers read best after their own. Not Ukrainian:
// a player who set up the system in Ukrainian is not offered Russian
// unasked, and English, the game's other language, is the better guess.
bool ReadsRussian(std::string_view language);

} // namespace l10n
