// The picture and icon files built into the program, by file stem ("P01", "icon").
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace assets {

struct EmbeddedFile {
    std::string_view Name;
    std::span<const std::uint8_t> Bytes;
    // A copy of the first bytes (up to kHeadSize), kept together with the
    // other files' heads: reading every header leaves the bodies on disk.
    std::span<const std::uint8_t> Head;
};

constexpr std::size_t kHeadSize = 64;

std::span<const EmbeddedFile> EmbeddedFiles();

} // namespace assets
