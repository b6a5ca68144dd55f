// Contact sheets of the built-in pictures, for people to look at.
#pragma once

#include <QRect>
#include <QSize>

#include <span>
#include <string_view>

namespace sheet {

// One way a scene shows a picture: scaled to Size (the natural size when it
// is not scaled), and of that only Visible when the control or window cuts it.
struct Showing {
    std::string_view Id;
    QSize Size;
    QRect Visible; // empty: all of it
};

std::span<const Showing> Showings();

} // namespace sheet
