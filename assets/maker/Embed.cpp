// Turns files into a C++ source of byte arrays, named after each file's stem.
#include "assets/EmbeddedFiles.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: picture-embed <output.cpp> <file>...\n");
        return 2;
    }
    std::ostringstream code;
    code << "// Generated at build time from the drawn pictures. Do not edit.\n"
            "#include \"assets/EmbeddedFiles.h\"\n\n"
            "namespace assets {\nnamespace {\n\n";
    std::vector<std::string> stems;
    std::ostringstream heads; // all together, after the bodies
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "picture-embed: cannot read %s\n", argv[i]);
            return 1;
        }
        const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
        const std::string stem = std::filesystem::path(argv[i]).stem().string();
        stems.push_back(stem);
        code << "constexpr std::uint8_t k_" << stem << "[] = {";
        for (std::size_t b = 0; b < bytes.size(); ++b)
            code << (b == 0 ? "" : ",") << (b % 24 ? "" : "\n    ") << unsigned(bytes[b]);
        code << "};\n\n";
        heads << "constexpr std::uint8_t k_" << stem << "_head[] = {";
        for (std::size_t b = 0; b < bytes.size() && b < assets::kHeadSize; ++b)
            heads << (b == 0 ? "" : ",") << (b % 24 ? "" : "\n    ") << unsigned(bytes[b]);
        heads << "};\n";
    }
    code << heads.str() << "\n";
    code << "constexpr EmbeddedFile kFiles[] = {\n";
    for (const std::string& stem : stems)
        code << "    {\"" << stem << "\", k_" << stem << ", k_" << stem << "_head},\n";
    code << "};\n\n} // namespace\n\n"
            "std::span<const EmbeddedFile> EmbeddedFiles() { return kFiles; }\n\n"
            "} // namespace assets\n";

    const std::string text = code.str();
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
        std::fprintf(stderr, "picture-embed: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
