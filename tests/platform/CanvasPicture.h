#pragma once

#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/Canvas.h"

namespace korvi::test {

constexpr Colour kGrey = Rgb(128, 128, 128);
constexpr Colour kGreen = Rgb(0, 255, 0);
constexpr Colour kBlue = Rgb(0, 0, 255);

/// Colour to character, for drawing a canvas as text.
using Legend = std::vector<std::pair<Colour, char>>;

/// The canvas as rows of characters, one per pixel ('?' for a colour not in the legend).
inline std::string Picture(const Canvas& canvas, const Legend& legend) {
    std::string text;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            char c = '?';
            for (const auto& [colour, ch] : legend) {
                if (canvas.Pixel(x, y) == colour) {
                    c = ch;
                    break;
                }
            }
            text += c;
        }
        text += '\n';
    }
    return text;
}

/// Rows of a picture joined as Picture writes them.
inline std::string Rows(std::initializer_list<const char*> rows) {
    std::string text;
    for (const char* row : rows) {
        text += row;
        text += '\n';
    }
    return text;
}

using PixelSet = std::set<std::pair<int, int>>;

/// The device pixels whose colour differs from the background.
inline PixelSet PaintedPixels(const Canvas& canvas, Colour background) {
    PixelSet painted;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            if (canvas.Pixel(x, y) != background) painted.insert({x, y});
        }
    }
    return painted;
}

}  // namespace korvi::test
