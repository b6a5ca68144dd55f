/*
 * Builds and takes apart save file names. EntryFor turns a start time into an entry, FileOf adds
 * the suffix for its state, and ParseEntryName undoes FileOf, accepting just the shape that
 * IsEntry checks.
 */
#include "SaveNames.h"

#include <cstdio>
#include <ctime>

namespace app {
namespace {

constexpr std::string_view kPrefix = "game-";
constexpr std::string_view kJson = ".json";

std::string_view SuffixOf(EntryFile file) {
    switch (file) {
    case EntryFile::Playing:
        break;
    case EntryFile::Ended:
        return ".ended.json";
    case EntryFile::Previous:
        return ".bak.json";
    }
    return kJson;
}

bool Digits(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// "game-YYYY-MM-DD-HHMMSS" with an optional "-N".
bool IsEntry(std::string_view s) {
    if (!s.starts_with(kPrefix)) return false;
    s.remove_prefix(kPrefix.size());
    // 17 is the length of "2025-03-14-093005", with dashes at 4, 7 and 10. Ranges are not checked:
    // month 99 passes.
    if (s.size() < 17 || s[4] != '-' || s[7] != '-' || s[10] != '-') return false;
    if (!Digits(s.substr(0, 4)) || !Digits(s.substr(5, 2)) || !Digits(s.substr(8, 2)) ||
        !Digits(s.substr(11, 6)))
        return false;
    s.remove_prefix(17);
    // The number has one to three digits: "-2" and "-999" pass, "-" and "-1000" do not.
    return s.empty() || (s.front() == '-' && Digits(s.substr(1)) && s.size() <= 4);
}

} // namespace

std::string EntryFor(std::int64_t began, int number) {
    const std::time_t t = std::time_t(began);
    std::tm local{};
    // localtime returns null for a time it cannot convert; the zeroed fields then give
    // "game-1900-01-00-000000".
    if (const std::tm* at = std::localtime(&t)) local = *at;
    char name[64];
    std::snprintf(name, sizeof name, "game-%04d-%02d-%02d-%02d%02d%02d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    std::string entry = name;
    // Piece by piece: "-" + a new string trips a false -Wrestrict in GCC 12 at -O3.
    if (number > 1) {
        entry += '-';
        entry += std::to_string(number);
    }
    return entry;
}

std::optional<EntryName> ParseEntryName(std::string_view name) {
    // The plain ".json" must come last: the other suffixes end with it too, and failing there ends
    // the search.
    for (EntryFile file : {EntryFile::Ended, EntryFile::Previous, EntryFile::Playing}) {
        const std::string_view suffix = SuffixOf(file);
        if (!name.ends_with(suffix)) continue;
        const std::string_view entry = name.substr(0, name.size() - suffix.size());
        if (IsEntry(entry)) return EntryName{std::string(entry), file};
        if (file == EntryFile::Playing) break;
    }
    return std::nullopt;
}

std::string FileOf(const std::string& entry, EntryFile file) {
    return entry + std::string(SuffixOf(file));
}

std::string AsideName(std::string_view name, Aside why, int number) {
    // A name without the extension is kept whole: "notes" becomes "notes.damaged.json".
    if (name.ends_with(kJson)) name.remove_suffix(kJson.size());
    std::string aside(name);
    aside += why == Aside::Damaged ? ".damaged" : why == Aside::Newer ? ".newer" : ".unreadable";
    if (number > 1) {
        aside += '-';
        aside += std::to_string(number);
    }
    return aside + std::string(kJson);
}

} // namespace app
