// Images with see-through pixels (icons, cursors, glyphs), and the text art they are kept in.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/surface.h"

namespace parlotte {

// A picture written one character a pixel, one line a row; blanks and empty lines are ignored.
//
//   .  see-through     #  black         r R  dark, bright red      c C  dark, bright cyan
//   ~  inverts         +  dark grey     g G  dark, bright green    m M  dark, bright magenta
//   W  white           -  light grey    b B  dark, bright blue     y Y  dark, bright yellow
//
//   constexpr TextArt kDownArrow{R"(
//     #####
//     .###.
//     ..#..
//   )"};
struct TextArt {
  std::string_view rows;
};

struct Image {
  // Set in a pixel that does not replace what lies below it but is XORed onto it.
  static constexpr Pixel kKeepsScreen = 0x01000000;
  static constexpr Pixel kSeeThrough = kKeepsScreen | kBlackPixel;
  static constexpr Pixel kInverts = kKeepsScreen | kWhitePixel;

  SIZE size;
  std::vector<Pixel> pixels;  // Row by row from the top.

  Pixel At(int x, int y) const { return pixels[static_cast<size_t>(y * size.cx + x)]; }
};

// Short rows are filled up with see-through pixels.
Image ParseTextArt(TextArt art);

// Draws an image in its own colours.
void DrawImage(HDC dc, POINT at, const Image& image);
// Draws an image stretched to fill a rectangle.
void DrawImage(HDC dc, const RECT& destination, const Image& image);
// Draws the opaque pixels of text art in one colour, centred in a rectangle.
void DrawGlyph(HDC dc, const RECT& around, TextArt art, COLORREF color);

// Saves an image as a PNG file at a host path, each pixel as a square of `scale` pixels; what
// does not replace the screen is see-through.
bool WritePng(const Image& image, const std::string& hostPath, int scale = 1);

}  // namespace parlotte
