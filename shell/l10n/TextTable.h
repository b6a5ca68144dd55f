// Translations carried as data: tables that the build makes from
// translations/*.ts with a plain reader, for hosts without Qt. They hold
// what the compiled Qt catalogues hold, text for text.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace l10n {

struct TextPair {
    std::string_view Source;
    std::string_view Translation;
};

struct TextTable {
    std::string_view Language;
    std::span<const TextPair> Texts; // the game's texts (see game/Texts.h)
};

// The tables made by the build (the generated TextTables.cpp).
std::span<const TextTable> BuiltInTables();
// Their languages, as Translations() names Qt's.
std::vector<std::string> TableLanguages(std::span<const TextTable> tables = BuiltInTables());

// The translation into one language, looked up in a table.
class TextCatalog {
  public:
    // The source language, or one without a table, translates nothing.
    explicit TextCatalog(std::string_view language, std::span<const TextTable> tables = BuiltInTables());

    // The language actually loaded: the source language when none was.
    const std::string& Language() const { return language_; }
    std::string Translate(const std::string& source) const;

  private:
    std::string language_;
    std::unordered_map<std::string_view, std::string_view> texts_;
};

} // namespace l10n
