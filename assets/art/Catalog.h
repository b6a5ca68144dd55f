// The pictures by identifier: size, depth and how each is made.
#pragma once

#include "assets/art/Drawers.h"

#include <QImage>

#include <span>
#include <string_view>

namespace art {

struct PictureSpec {
    std::string_view Id;
    int Width;
    int Height;
    int Bits;
    Drawer Draw = nullptr;            // drawn from scratch, or
    Derivation (*Derive)() = nullptr; // repeats another picture
};

std::span<const PictureSpec> Catalog();
const PictureSpec* FindSpec(std::string_view id);

// The picture in full colour at its natural size; throws std::invalid_argument
// for an unknown id or a derivation whose base differs in size.
QImage Render(std::string_view id);
// The picture as the game stores it.
vcl::Bitmap RenderBitmap(std::string_view id);

inline constexpr int kIconSide = 32;
QImage RenderIcon();

} // namespace art
