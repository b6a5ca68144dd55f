// The program's icon as an .ico file: one 16-colour image with an AND mask.
#pragma once

#include "shell/vcl/Picture.h"

#include <cstdint>
#include <vector>

namespace art {

// A 4-bit bitmap whose white pixels become transparent through the mask.
std::vector<std::uint8_t> EncodeIcon(const vcl::Bitmap& image);

} // namespace art
