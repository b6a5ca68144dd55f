// The picture and icon files kept apart from the program, in one file of
// their bytes one after another: the web page fetches it beside its module
// while that compiles, rather than have the browser take in the pictures
// with the code. The program knows where each lies and its head.
#pragma once

#include "assets/EmbeddedFiles.h"

namespace assets {

struct FileApart {
    std::string_view Name;
    std::size_t Offset, Size;
    std::span<const std::uint8_t> Head;
};

// Made at build time (picture-embed --apart).
std::span<const FileApart> FilesApart();
std::size_t FilesApartSize();

// The bytes of that file, once, before any picture is asked for; they must
// stay for as long as the program runs. False when they are not that file.
bool TakeFilesApart(std::span<const std::uint8_t> bytes);

} // namespace assets
