// The program's icon: as an .ico file (one 16-colour image with an AND
// mask) for the windows, and drawn afresh at each size a desktop theme asks.
#pragma once

#include "shell/vcl/Picture.h"

#include <QImage>

#include <array>
#include <cstdint>
#include <vector>

namespace art {

// A 4-bit bitmap whose white pixels become transparent through the mask.
std::vector<std::uint8_t> EncodeIcon(const vcl::Bitmap& image);

// The sizes a desktop theme gets, in pixels a side.
inline constexpr std::array kThemeIconSides{16, 24, 32, 48, 64, 128, 256};

// The icon drawn for `side` pixels (at least 16): the same flat colours and
// hard edges at every size, lines as thick as the size calls for, see-through
// around it. At 32 it is the program's own icon.
QImage RenderIconAt(int side);

} // namespace art
