// The game's built-in pictures, found by identifier.
#pragma once

#include "shell/vcl/Picture.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace assets {

// The picture "P01" … "P83". Throws std::invalid_argument naming the
// identifier when there is no such picture.
vcl::TPicture Picture(std::string_view id);
bool HasPicture(std::string_view id);
std::vector<std::string> PictureIds();

// The program's icon as an .ico file.
std::span<const std::uint8_t> IconFile();

} // namespace assets
