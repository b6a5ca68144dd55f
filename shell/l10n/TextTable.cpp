/*
 * Looks up translations in plain tables: the constructor indexes the matching table by source
 * text, and Translate returns the source itself on a miss.
 */
#include "TextTable.h"

#include "Language.h"

namespace l10n {

std::vector<std::string> TableLanguages(std::span<const TextTable> tables) {
    std::vector<std::string> languages;
    for (const TextTable& table : tables)
        languages.emplace_back(table.Language);
    return languages;
}

TextCatalog::TextCatalog(std::string_view language, std::span<const TextTable> tables)
    : language_(kSourceLanguage) {
    for (const TextTable& table : tables) {
        if (table.Language != language) continue;
        language_ = std::string(language);
        // The map stores views, so the tables' characters must outlive this catalogue. For a
        // repeated source the first pair stays.
        for (const TextPair& pair : table.Texts)
            texts_.emplace(pair.Source, pair.Translation);
    }
}

std::string TextCatalog::Translate(const std::string& source) const {
    const auto it = texts_.find(source);
    return it == texts_.end() ? source : std::string(it->second);
}

} // namespace l10n
