// Basic value types of the platform layer: colours, rectangles, enums.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vcl {

// A colour value 0x00BBGGRR: the low byte is red.
using TColor = std::uint32_t;

constexpr TColor RGBColor(int r, int g, int b) {
    return TColor(r & 0xFF) | (TColor(g & 0xFF) << 8) | (TColor(b & 0xFF) << 16);
}
constexpr int RedOf(TColor c) {
    return int(c & 0xFF);
}
constexpr int GreenOf(TColor c) {
    return int((c >> 8) & 0xFF);
}
constexpr int BlueOf(TColor c) {
    return int((c >> 16) & 0xFF);
}

constexpr TColor clBlack = RGBColor(0, 0, 0);
constexpr TColor clWhite = RGBColor(255, 255, 255);
constexpr TColor clGray = RGBColor(128, 128, 128);
constexpr TColor clBlue = RGBColor(0, 0, 255);
constexpr TColor clNavy = RGBColor(0, 0, 128);
constexpr TColor clRed = RGBColor(255, 0, 0);
constexpr TColor clOlive = RGBColor(128, 128, 0);
// System colours, fixed to a classic desktop look.
constexpr TColor clBtnFace = RGBColor(212, 208, 200);
constexpr TColor clBtnShadow = RGBColor(128, 128, 128);
constexpr TColor clBtnHighlight = RGBColor(255, 255, 255);
constexpr TColor clBtnDarkShadow = RGBColor(64, 64, 64);
constexpr TColor clWindowText = RGBColor(0, 0, 0);
constexpr TColor clGrayText = RGBColor(128, 128, 128);

struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0; // Right and Bottom exclusive

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool Empty() const { return Right <= Left || Bottom <= Top; }
    bool Contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
    TRect Intersect(const TRect& o) const;
    // The smallest rectangle holding both.
    TRect Union(const TRect& o) const;
    bool Covers(const TRect& o) const {
        return Left <= o.Left && Top <= o.Top && Right >= o.Right && Bottom >= o.Bottom;
    }
    bool operator==(const TRect&) const = default;
};

TRect Bounds(int left, int top, int width, int height);

// Adds an area to a list of areas to repaint: nothing when one already
// covers it, and it replaces those it covers. Past maxPieces the list
// becomes the one rectangle holding them all, which costs less to walk
// than the area it takes in.
void AddArea(std::vector<TRect>& areas, const TRect& area, std::size_t maxPieces);

struct TPoint {
    int X = 0, Y = 0;
    bool operator==(const TPoint&) const = default;
};

struct TSize {
    int Width = 0, Height = 0;
    bool operator==(const TSize&) const = default;
};

enum class TCursor { crDefault, crArrow, crHandPoint, crUpArrow };
enum class TMouseButton { mbLeft, mbRight, mbMiddle };
// The keys a window answers: the platform's way of working its buttons.
enum class TKey { Tab, Space, Return, Other };

struct TShiftState {
    bool Shift = false, Alt = false, Ctrl = false;
    bool Left = false, Right = false, Middle = false;
    bool Double = false; // the second press of a double click
};

enum class TBorderStyle { bsSizeable, bsSingle, bsDialog, bsToolWindow };
enum class TPosition { poDesigned, poScreenCenter };

struct TBorderIcons {
    bool SystemMenu = true, Minimize = true, Maximize = true;
    bool operator==(const TBorderIcons&) const = default;
};

struct TFont {
    std::string Name = "MS Sans Serif";
    int Height = 11; // pixels
    bool Bold = false;
    TColor Color = clWindowText;
    bool operator==(const TFont&) const = default;
};

} // namespace vcl
