// Draws every picture and the icon into a folder: P01.bmp … P83.bmp, icon.ico.
#include "assets/art/Catalog.h"
#include "assets/art/IconFile.h"
#include "shell/vcl/Bmp.h"

#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

namespace {

void WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    // Truncating means a shorter picture written over an older, longer file leaves no stale tail.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // One check covers both steps: a failed open leaves the stream in a failed state, in which the
    // write does nothing.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: picture-maker <output folder>\n");
        return 2;
    }
    // Fonts need a platform, but nothing is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform while this object is constructed, so the variable has to be set before
    // it.
    QGuiApplication app(argc, argv);
    try {
        const std::filesystem::path folder = argv[1];
        // Makes missing parents too and accepts a folder that already exists; a real failure
        // throws into the handler below.
        std::filesystem::create_directories(folder);
        for (const art::PictureSpec& entry : art::Catalog())
            WriteFile(folder / (std::string(entry.Id) + ".bmp"), vcl::EncodeBmp(art::RenderBitmap(entry.Id)));
        WriteFile(folder / "icon.ico", art::EncodeIcon(art::ToBitmap(art::RenderIcon(), 4, "icon")));
    } catch (const std::exception& e) {
        // The first failure ends the run with 1, and files already written stay in the folder.
        std::fprintf(stderr, "picture-maker: %s\n", e.what());
        return 1;
    }
    return 0;
}
