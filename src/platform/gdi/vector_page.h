// A printer's page as the PDF file gets it: the drawing that reached the page's pixels, kept once
// more as text, paths and images, so that its text can be searched and copied and its lines stay
// sharp when zoomed. Drawing that PDF cannot express, because it reads what is already on the
// page (inverting, XOR, a brush combined with the page) or paints a pattern, is kept as the pixels
// that it made, in its place in the order. Only this folder includes it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/gdi/image.h"
#include "platform/gdi/region.h"
#include "platform/gdi/state.h"

using cairo_t = struct _cairo;

namespace parlotte::gdi {

class VectorPage {
 public:
  // One character of a run of text: its glyph in the font, and where its pen stands on the
  // baseline.
  struct PlacedGlyph {
    unsigned long index;
    POINT pen;
  };

  // All coordinates below are the page's pixels; `clip` is what the drawing could reach.
  struct Fill {
    Region clip;
    std::vector<RECT> rects;
    COLORREF color;
  };
  struct Text {
    Region clip;
    std::shared_ptr<Typeface> typeface;
    std::vector<PlacedGlyph> glyphs;
    COLORREF color;
  };
  // A line of a thin pen, which leaves out its last point.
  struct Line {
    Region clip;
    POINT from, to;
    COLORREF color;
    std::vector<double> dashes;    // Lengths of ink and gap; none for a solid line.
    std::optional<COLORREF> gaps;  // The colour of the gaps, if they are not see-through.
  };
  // A rectangle, rounded rectangle or ellipse: an outer edge, and its outline as a band inside it.
  struct Shape {
    Region clip;
    RECT outer;
    SIZE corner;  // Of the ellipse whose quarters round the corners; none for a rectangle.
    int outlineWidth;
    std::optional<COLORREF> outline;
    std::optional<COLORREF> inside;
  };
  // A filled polygon, by the even-odd rule.
  struct Polygon {
    Region clip;
    std::vector<POINT> corners;
    COLORREF color;
  };
  struct Picture {
    Region clip;
    RECT target;
    Image image;  // Only the part that is shown, see-through pixels as such.
  };
  using Operation = std::variant<Fill, Text, Line, Shape, Polygon, Picture>;

  explicit VectorPage(RECT bounds) : bounds_(bounds) {}

  void AddFill(const Region& clip, const RECT& rect, COLORREF color);
  void Add(Operation operation) { operations_.push_back(std::move(operation)); }
  // The pixels that a drawing has left in an area of the page.
  void AddPixels(const Region& clip, const Surface& page, const RECT& area);

  // Draws the page onto a context whose user space is the page's pixels.
  void Play(cairo_t* cairo) const;
  void Clear() { operations_.clear(); }
  const std::vector<Operation>& operations() const { return operations_; }

 private:
  RECT bounds_;
  std::vector<Operation> operations_;
};

// While one that has recorded lives, the pixels that its drawing is made of are not recorded again.
class VectorScope {
 public:
  VectorScope(DeviceContext& context, bool recorded);
  ~VectorScope();
  VectorScope(const VectorScope&) = delete;
  VectorScope& operator=(const VectorScope&) = delete;

 private:
  std::shared_ptr<Printer> printer_;
};

// Each of these records a drawing of a printer's context in its own terms, and answers whether it
// did; other contexts, and drawing that must be kept as pixels, answer false. Coordinates are
// logical.
bool RecordText(DeviceContext& context, POINT baseline, std::string_view text);
// Only thin lines: a wide one is a polygon.
bool RecordLine(DeviceContext& context, POINT from, POINT to);
// A rectangle, rounded rectangle or ellipse, outlined with the pen and filled with the brush.
bool RecordShape(DeviceContext& context, const RECT& outer, SIZE corner, int penWidth);
// The inside of a polygon, filled with a solid brush.
bool RecordPolygon(DeviceContext& context, std::span<const POINT> corners, const Brush& brush);

// The raster operations call these once they have painted a printer's page. Coordinates are on
// the page.
void RecordFill(DeviceContext& context, const RECT& onPage, const Brush& brush, RasterOp rop);
void RecordTransfer(DeviceContext& context, const RECT& target, const Image& source,
                    const RECT& from, RasterOp rop);

}  // namespace parlotte::gdi
