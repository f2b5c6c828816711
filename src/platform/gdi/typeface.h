// A font at one size and style: its metrics, and its glyphs as Cairo draws them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/font.h"
#include "platform/geometry.h"

struct _cairo_scaled_font;

namespace parlotte::gdi {

struct Glyph {
  RECT box;                       // From the pen's place on the baseline.
  std::vector<uint8_t> coverage;  // Row by row, 0 to 255.
};

class Typeface {
 public:
  // Equal descriptions share one typeface.
  static std::shared_ptr<Typeface> For(const LOGFONT& description);

  explicit Typeface(const LOGFONT& description);
  ~Typeface();
  Typeface(const Typeface&) = delete;
  Typeface& operator=(const Typeface&) = delete;

  const std::string& name() const { return name_; }
  const TEXTMETRIC& metrics() const { return metrics_; }

  int Advance(char character);
  int Width(std::string_view text);
  const Glyph& GlyphOf(char character);
  // The character's glyph in the font, for drawing it as text rather than as pixels.
  unsigned long GlyphIndex(char character);
  _cairo_scaled_font* font() const { return font_; }

 private:
  Glyph Render(char character) const;
  int NaturalAdvance(char character) const;
  bool KeepsApart(char character) const;
  void KeepApart(char character, Glyph& glyph);

  std::string name_;
  _cairo_scaled_font* font_;
  bool isCrisp_ = false;
  TEXTMETRIC metrics_;
  std::array<std::optional<int>, 256> advances_;
  std::array<std::optional<Glyph>, 256> glyphs_;
  std::array<std::optional<unsigned long>, 256> glyphIndexes_;
};

}  // namespace parlotte::gdi
