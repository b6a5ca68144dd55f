// Turns files into a C++ source of byte arrays, named after each file's stem.
//   picture-embed OUT.cpp FILE...
// Or, with --apart, the files' bytes one after another into OUT.bin and a
// source of where each lies there, with a copy of its head (the web page
// fetches the bytes beside its module; FilesApart.h):
//   picture-embed --apart OUT.cpp OUT.bin FILE...
#include "assets/EmbeddedFiles.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool Write(const char* path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) std::fprintf(stderr, "picture-embed: cannot write %s\n", path);
    return bool(out);
}

bool Read(const char* path, std::vector<unsigned char>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "picture-embed: cannot read %s\n", path);
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    return true;
}

std::string Bytes(const std::vector<unsigned char>& bytes, std::size_t most) {
    std::ostringstream out;
    for (std::size_t b = 0; b < bytes.size() && b < most; ++b)
        out << (b == 0 ? "" : ",") << (b % 24 ? "" : "\n    ") << unsigned(bytes[b]);
    return out.str();
}

int Apart(int argc, char** argv) {
    std::ostringstream code, list;
    std::string all;
    code << "// Generated at build time from the drawn pictures. Do not edit.\n"
            "#include \"assets/FilesApart.h\"\n\n"
            "namespace assets {\nnamespace {\n\n";
    for (int i = 4; i < argc; ++i) {
        std::vector<unsigned char> bytes;
        if (!Read(argv[i], bytes)) return 1;
        const std::string stem = std::filesystem::path(argv[i]).stem().string();
        code << "constexpr std::uint8_t k_" << stem << "_head[] = {" << Bytes(bytes, assets::kHeadSize)
             << "};\n";
        list << "    {\"" << stem << "\", " << all.size() << ", " << bytes.size() << ", k_" << stem
             << "_head},\n";
        all.append(bytes.begin(), bytes.end());
    }
    code << "\nconstexpr FileApart kFiles[] = {\n"
         << list.str() << "};\n\n} // namespace\n\n"
         << "std::span<const FileApart> FilesApart() { return kFiles; }\n\n"
         << "std::size_t FilesApartSize() { return " << all.size() << "; }\n\n} // namespace assets\n";
    return Write(argv[2], code.str()) && Write(argv[3], all) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 5 && std::string(argv[1]) == "--apart") return Apart(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: picture-embed <output.cpp> <file>...\n"
                             "       picture-embed --apart <output.cpp> <output.bin> <file>...\n");
        return 2;
    }
    std::ostringstream code;
    code << "// Generated at build time from the drawn pictures. Do not edit.\n"
            "#include \"assets/EmbeddedFiles.h\"\n\n"
            "namespace assets {\nnamespace {\n\n";
    std::vector<std::string> stems;
    std::ostringstream heads; // all together, after the bodies
    for (int i = 2; i < argc; ++i) {
        std::vector<unsigned char> bytes;
        if (!Read(argv[i], bytes)) return 1;
        const std::string stem = std::filesystem::path(argv[i]).stem().string();
        stems.push_back(stem);
        code << "constexpr std::uint8_t k_" << stem << "[] = {" << Bytes(bytes, bytes.size()) << "};\n\n";
        heads << "constexpr std::uint8_t k_" << stem << "_head[] = {" << Bytes(bytes, assets::kHeadSize)
              << "};\n";
    }
    code << heads.str() << "\n";
    code << "constexpr EmbeddedFile kFiles[] = {\n";
    for (const std::string& stem : stems)
        code << "    {\"" << stem << "\", k_" << stem << ", k_" << stem << "_head},\n";
    code << "};\n\n} // namespace\n\n"
            "std::span<const EmbeddedFile> EmbeddedFiles() { return kFiles; }\n\n"
            "} // namespace assets\n";

    return Write(argv[1], code.str()) ? 0 : 1;
}
