// The picture and icon files built into the program, by file stem ("P01", "icon").
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace assets {

struct EmbeddedFile {
    std::string_view Name;
    std::span<const std::uint8_t> Bytes;
};

std::span<const EmbeddedFile> EmbeddedFiles();

} // namespace assets
