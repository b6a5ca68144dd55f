// The messages of a Qt Linguist .ts file, read without Qt, so that a host
// without Qt (the web page) carries the same translations as data.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace l10n {

struct TsMessage {
    std::string Context;
    std::string Source;
    std::string Translation;
};

struct TsFile {
    std::string Language; // "en" for en_US: the language alone
    // The messages that a compiled catalogue holds: finished or not, but
    // with a translation, neither vanished nor obsolete, and without a
    // disambiguating comment or plural forms, which the game never uses.
    std::vector<TsMessage> Messages;
};

// Reads the text of a .ts file; nullopt, with the reason in error, when it
// is not one.
std::optional<TsFile> ReadTsFile(std::string_view text, std::string& error);

} // namespace l10n
