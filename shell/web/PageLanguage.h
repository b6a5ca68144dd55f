// The language of the web page: ?lang= when it names one the game has,
// otherwise the first of the browser's languages that the game has, and
// English when none is: a page is read by players anywhere.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace webhost {

// `asked` is the value of ?lang= (empty for none), `preferred` the
// browser's navigator.languages ("ru-RU", "en" …), `translations` the
// languages with a built-in translation.
std::string PageLanguage(std::string_view asked, std::span<const std::string> preferred,
                         std::span<const std::string> translations);

} // namespace webhost
