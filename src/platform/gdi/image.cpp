/*
 * Turns text art into images, draws images and writes them as PNG files. ParseTextArt maps
 * characters to pixels through kLegend, and DrawGlyph recolours its result before drawing. Both
 * forms of DrawImage and DrawGlyph end in StretchDIBits, while WritePng fills a cairo surface
 * directly.
 */
#include "platform/gdi/image.h"

#include <cairo.h>

#include <algorithm>

#include "base/text.h"
#include "platform/gdi/draw.h"

namespace parlotte {
namespace {

constexpr std::pair<char, Pixel> kLegend[] = {
    {'~', Image::kInverts}, {'#', 0x000000}, {'+', 0x808080}, {'-', 0xC0C0C0}, {'W', 0xFFFFFF},
    {'r', 0x800000},        {'R', 0xFF0000}, {'g', 0x008000}, {'G', 0x00FF00}, {'b', 0x000080},
    {'B', 0x0000FF},        {'c', 0x008080}, {'C', 0x00FFFF}, {'m', 0x800080}, {'M', 0xFF00FF},
    {'y', 0x808000},        {'Y', 0xFFFF00},
};

Pixel PixelOf(char symbol) {
  for (const auto& [known, pixel] : kLegend) {
    if (known == symbol) return pixel;
  }
  // The dot is not in the legend: it lands here, as does any unknown character.
  return Image::kSeeThrough;
}

}  // namespace

Image ParseTextArt(TextArt art) {
  // The width is known only after all lines are seen, so the rows are gathered first and filled up
  // afterwards. "###" over "#" gives 3 by 2, with two see-through pixels at the end. Lines are
  // trimmed, so see-through pixels on the left must be written as dots.
  std::vector<std::string_view> rows;
  Image image;
  for (std::string_view line : SplitLines(art.rows)) {
    if (Trim(line).empty()) continue;
    rows.push_back(Trim(line));
    image.size = {std::max(image.size.cx, static_cast<int>(rows.back().size())), image.size.cy + 1};
  }
  for (std::string_view row : rows) {
    for (char symbol : row) image.pixels.push_back(PixelOf(symbol));
    image.pixels.insert(image.pixels.end(), image.size.cx - row.size(), Image::kSeeThrough);
  }
  return image;
}

void DrawImage(HDC dc, POINT at, const Image& image) {
  DrawImage(dc, RECT::At(at, image.size), image);
}

void DrawImage(HDC dc, const RECT& destination, const Image& image) {
  StretchDIBits(dc, destination, image, RECT::At({}, image.size), SRCCOPY);
}

void DrawGlyph(HDC dc, const RECT& around, TextArt art, COLORREF color) {
  Image image = ParseTextArt(art);
  for (Pixel& pixel : image.pixels) {
    // Inverting pixels carry the flag too, so they keep inverting whatever the colour.
    if (!(pixel & Image::kKeepsScreen)) pixel = ToPixel(color);
  }
  DrawImage(dc, around.Centered(image.size), image);
}

bool WritePng(const Image& image, const std::string& hostPath, int scale) {
  const SIZE size{image.size.cx * scale, image.size.cy * scale};
  cairo_surface_t* png = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.cx, size.cy);
  cairo_surface_flush(png);
  unsigned char* data = cairo_image_surface_get_data(png);
  const int stride = cairo_image_surface_get_stride(png);
  for (int y = 0; y < size.cy; ++y) {
    // Rows are found by cairo's stride, which may be wider than the pixels need.
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    for (int x = 0; x < size.cx; ++x) {
      const Pixel pixel = image.At(x / scale, y / scale);
      // Zero is fully transparent; other pixels get full alpha. With scale 3, columns 0 to 2
      // repeat pixel 0.
      row[x] = pixel & Image::kKeepsScreen ? 0 : 0xFF000000 | pixel;
    }
  }
  // Cairo must be told of pixels written behind its back before it uses the surface again.
  cairo_surface_mark_dirty(png);
  const cairo_status_t status = cairo_surface_write_to_png(png, hostPath.c_str());
  cairo_surface_destroy(png);
  return status == CAIRO_STATUS_SUCCESS;
}

}  // namespace parlotte
