// Turns translations/*.ts into C++ tables for hosts without Qt:
//   ts-table OUTPUT.cpp FILE.ts...
// Only the game's own context is kept (see game/Texts.h).
#include "shell/l10n/TsFile.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr char kContext[] = "Game";

// Every byte outside plain ASCII as an octal escape of three digits, which
// no following character can lengthen.
std::string Literal(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F && c != '"' && c != '\\' && c != '?') {
            out += c;
        } else {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\%03o", b);
            out += escape;
        }
    }
    return out + "\"";
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp FILE.ts...\n", argv[0]);
        return 2;
    }
    std::ostringstream out;
    out << "// Made by ts-table from translations/*.ts: do not edit.\n"
        << "#include \"shell/l10n/TextTable.h\"\n\nnamespace l10n {\nnamespace {\n\n";
    std::vector<std::string> languages;
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        std::string error;
        const auto file = l10n::ReadTsFile(text.str(), error);
        if (!in || !file) {
            std::fprintf(stderr, "%s: %s\n", argv[i], in ? error.c_str() : "cannot be read");
            return 1;
        }
        out << "constexpr TextPair k" << languages.size() << "[] = {\n";
        int count = 0;
        for (const l10n::TsMessage& m : file->Messages) {
            if (m.Context != kContext) continue;
            out << "    {" << Literal(m.Source) << ", " << Literal(m.Translation) << "},\n";
            ++count;
        }
        if (count == 0) out << "    {\"\", \"\"},\n";
        out << "};\n\n";
        languages.push_back(file->Language);
    }
    out << "} // namespace\n\nstd::span<const TextTable> BuiltInTables() {\n"
        << "    static constexpr TextTable tables[] = {\n";
    for (std::size_t i = 0; i < languages.size(); ++i)
        out << "        {" << Literal(languages[i]) << ", k" << i << "},\n";
    out << "    };\n    return tables;\n}\n\n} // namespace l10n\n";
    if (languages.empty())
        out.str("// Made by ts-table: no translations.\n#include \"shell/l10n/TextTable.h\"\n\nnamespace "
                "l10n {\nstd::span<const TextTable> BuiltInTables() { return {}; }\n} // namespace l10n\n");
    std::ofstream file(argv[1], std::ios::binary);
    file << out.str();
    return file.good() ? 0 : 1;
}
