/*
 * Keeps what is drawn on a printer's page as shapes, text and pictures, so that the page can be
 * played to Cairo at any resolution rather than as pixels. The Record functions translate drawing
 * from a device context into operations in page coordinates, each with the clip that held at the
 * time. A result of true means that the drawing is fully accounted for, and a VectorScope opened
 * with it silences the recording of the pixels painted for the same drawing. What has no vector
 * form is copied from the page's pixels by AddPixels. VectorPage::Play later draws the operations
 * in their order through Player.
 */
#include "platform/gdi/vector_page.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "platform/gdi/printer_device.h"
#include "platform/gdi/raster.h"

namespace parlotte::gdi {
namespace {

constexpr double kHalf = 0.5;
constexpr double kPi = std::numbers::pi;
constexpr double kFullChannel = 255.0;

// The printer whose page a context draws on, unless the drawing in progress has been recorded.
Printer* RecordingPrinter(const DeviceContext& context) {
  Printer* printer = context.printer.get();
  // Null also for a context that has a printer but currently draws on another surface, such as a
  // bitmap: that drawing isn't on the page yet.
  if (!printer || printer->vectorScopes > 0 || &context.surface() != printer->page.get())
    return nullptr;
  return printer;
}

bool IsSolid(const Brush& brush) { return brush.description.lbStyle == BS_SOLID; }

void SetColor(cairo_t* cairo, COLORREF color) {
  cairo_set_source_rgb(cairo, GetRValue(color) / kFullChannel, GetGValue(color) / kFullChannel,
                       GetBValue(color) / kFullChannel);
}

void AddRects(cairo_t* cairo, std::span<const RECT> rects) {
  for (const RECT& rect : rects)
    cairo_rectangle(cairo, rect.left, rect.top, rect.width(), rect.height());
}

// The outline of a rectangle whose corners are quarters of an ellipse of `corner`'s size.
void AddRounded(cairo_t* cairo, const RECT& rect, SIZE corner) {
  // `corner` is the size of the whole ellipse, so each radius is half of it, and at most half the
  // rectangle: a corner of 8 on a width of 20 gives 4. Radii below 1, including the negative ones
  // that a thick outline can produce, fall back to a plain rectangle.
  const double radiusX = std::min(corner.cx, rect.width()) / 2.0;
  const double radiusY = std::min(corner.cy, rect.height()) / 2.0;
  if (radiusX < 1 || radiusY < 1) return AddRects(cairo, std::span(&rect, 1));
  const struct {
    double x, y, from;
  } corners[] = {{rect.right - radiusX, rect.top + radiusY, -kPi / 2},
                 {rect.right - radiusX, rect.bottom - radiusY, 0},
                 {rect.left + radiusX, rect.bottom - radiusY, kPi / 2},
                 {rect.left + radiusX, rect.top + radiusY, kPi}};
  // Without a new sub-path, the first arc would be joined by a line to whatever was added before,
  // such as the outer edge of a shape. The later arcs rely on that joining: it draws the straight
  // sides.
  cairo_new_sub_path(cairo);
  for (const auto& quarter : corners) {
    cairo_save(cairo);
    // The scaling turns a unit circle into the quarter ellipse. Restoring the matrix after each
    // quarter doesn't disturb the path built so far.
    cairo_translate(cairo, quarter.x, quarter.y);
    cairo_scale(cairo, radiusX, radiusY);
    cairo_arc(cairo, 0, 0, 1, quarter.from, quarter.from + kPi / 2);
    cairo_restore(cairo);
  }
  cairo_close_path(cairo);
}

// The caller destroys the surface. Cairo's ARGB32 is a native 32-bit value with the same channel
// order as Pixel, so only the alpha byte has to be added. Its colours are premultiplied, which is
// why a see-through pixel must be 0 throughout.
cairo_surface_t* SurfaceOf(const Image& image) {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.size.cx, image.size.cy);
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  constexpr uint32_t kOpaque = 0xFF000000;
  for (int y = 0; y < image.size.cy; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    for (int x = 0; x < image.size.cx; ++x) {
      const Pixel pixel = image.At(x, y);
      row[x] = pixel == Image::kSeeThrough ? 0 : (pixel & kWhitePixel) | kOpaque;
    }
  }
  cairo_surface_mark_dirty(surface);
  return surface;
}

// Draws one operation of whichever type std::visit hands it. It changes the fill rule, dashes and
// clip freely, because Play restores Cairo's state after each operation. It only refers to the
// page region, which must outlive it.
class Player {
 public:
  Player(cairo_t* cairo, const Region& page) : cairo_(cairo), page_(page) {}

  void operator()(const VectorPage::Fill& fill) const {
    SetColor(cairo_, fill.color);
    AddRects(cairo_, fill.rects);
    cairo_fill(cairo_);
  }

  void operator()(const VectorPage::Text& text) const {
    std::vector<cairo_glyph_t> glyphs;
    glyphs.reserve(text.glyphs.size());
    // Every glyph has its own recorded pen position, so the text keeps the spacing of the pixel
    // version instead of Cairo's own.
    for (const auto& [index, pen] : text.glyphs)
      glyphs.push_back({index, static_cast<double>(pen.x), static_cast<double>(pen.y)});
    cairo_set_scaled_font(cairo_, text.typeface->font());
    SetColor(cairo_, text.color);
    cairo_show_glyphs(cairo_, glyphs.data(), static_cast<int>(glyphs.size()));
  }

  void operator()(const VectorPage::Line& line) const {
    const int dx = line.to.x - line.from.x, dy = line.to.y - line.from.y;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    // It paints one pixel a step and leaves out its last point.
    const double halfX = kHalf * dx / steps, halfY = kHalf * dy / steps;
    cairo_move_to(cairo_, line.from.x + kHalf - halfX, line.from.y + kHalf - halfY);
    cairo_line_to(cairo_, line.to.x + kHalf - halfX, line.to.y + kHalf - halfY);
    cairo_set_line_width(cairo_, 1);
    cairo_set_line_cap(cairo_, CAIRO_LINE_CAP_BUTT);
    // The gaps are stroked first as a solid line, and the path is kept so that the dashes can go
    // on top of it.
    if (line.gaps) {
      SetColor(cairo_, *line.gaps);
      cairo_stroke_preserve(cairo_);
    }
    // Dashes are counted in pixels stepped, not in true length. On a line with dx = dy = 10, a
    // step is about 1.41 long, so a dash of 3 becomes about 4.24. An empty list makes the stroke
    // solid.
    const double stepLength = std::hypot(dx, dy) / steps;
    std::vector<double> dashes;
    for (double length : line.dashes) dashes.push_back(length * stepLength);
    cairo_set_dash(cairo_, dashes.data(), static_cast<int>(dashes.size()), 0);
    SetColor(cairo_, line.color);
    cairo_stroke(cairo_);
  }

  void operator()(const VectorPage::Shape& shape) const {
    const int width = shape.outlineWidth;
    const RECT inner = shape.outer.Inflated(-width, -width);
    // The hole's corners shrink with the outline on both sides: a corner of 8 with an outline of 2
    // leaves 4, so the radii are 4 outside and 2 inside.
    const SIZE innerCorner{shape.corner.cx - 2 * width, shape.corner.cy - 2 * width};
    if (shape.inside && !inner.empty()) {
      SetColor(cairo_, *shape.inside);
      AddRounded(cairo_, inner, innerCorner);
      cairo_fill(cairo_);
    }
    if (!shape.outline || width == 0) return;
    SetColor(cairo_, *shape.outline);
    AddRounded(cairo_, shape.outer, shape.corner);
    // The even-odd rule leaves the inner path out, so only the ring between the two is filled. If
    // the outline is too thick to leave an inside, the whole outer shape gets its colour.
    if (!inner.empty()) AddRounded(cairo_, inner, innerCorner);
    cairo_set_fill_rule(cairo_, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cairo_);
  }

  void operator()(const VectorPage::Polygon& polygon) const {
    // With no current point, the first cairo_line_to only sets the start, so it needs no separate
    // move. The path is empty at this point because each fill and clip clears it.
    for (const POINT& corner : polygon.corners) cairo_line_to(cairo_, corner.x, corner.y);
    cairo_close_path(cairo_);
    cairo_set_fill_rule(cairo_, CAIRO_FILL_RULE_EVEN_ODD);
    SetColor(cairo_, polygon.color);
    cairo_fill(cairo_);
  }

  void operator()(const VectorPage::Picture& picture) const {
    cairo_surface_t* surface = SurfaceOf(picture.image);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(surface);
    cairo_matrix_t placing;
    cairo_matrix_init_translate(&placing, picture.target.left, picture.target.top);
    cairo_matrix_scale(&placing,
                       static_cast<double>(picture.target.width()) / picture.image.size.cx,
                       static_cast<double>(picture.target.height()) / picture.image.size.cy);
    // A pattern's matrix leads from the page to the image, the reverse of the placing built above.
    // With an image 16 wide on a target 32 wide at 100, page position 110 reads image position 5.
    // Neither size may be zero, or the matrix could not be inverted; the Record functions skip
    // empty areas.
    cairo_matrix_invert(&placing);
    cairo_pattern_set_matrix(pattern, &placing);
    // Enlarged pictures keep hard pixel edges instead of being blurred, as smoothing would also
    // mix see-through pixels into their neighbours.
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
    cairo_set_source(cairo_, pattern);
    AddRects(cairo_, std::span(&picture.target, 1));
    cairo_fill(cairo_);
    cairo_pattern_destroy(pattern);
    cairo_surface_destroy(surface);
  }

  // Every operation draws inside what it could reach when it was drawn.
  void Clip(const Region& clip) const {
    if (clip == page_) return;
    AddRects(cairo_, clip.rects());
    cairo_clip(cairo_);
  }

 private:
  cairo_t* cairo_;
  const Region& page_;
};

// Part of an image, with what lies outside it see-through.
Image Crop(const Image& source, const RECT& from) {
  // The result has the full size of `from`, even where that reaches beyond the source, so the
  // scale to the target stays right.
  Image image{from.size()};
  image.pixels.reserve(static_cast<size_t>(from.width()) * from.height());
  const RECT bounds = RECT::At({}, source.size);
  for (int y = from.top; y < from.bottom; ++y) {
    for (int x = from.left; x < from.right; ++x)
      image.pixels.push_back(bounds.Contains(POINT{x, y}) ? source.At(x, y) : Image::kSeeThrough);
  }
  return image;
}

bool IsPlainImage(const Image& image) {
  // SurfaceOf can express only opaque and wholly see-through pixels. One that has the kKeepsScreen
  // bit but isn't kSeeThrough needs more than that, and makes the image unfit for recording.
  return std::ranges::all_of(image.pixels, [](Pixel pixel) {
    return !(pixel & Image::kKeepsScreen) || pixel == Image::kSeeThrough;
  });
}

// Answers a colour only if the result is the same for each pixel and doesn't depend on what the
// page holds already. Patterned brushes and other raster operations give none.
std::optional<COLORREF> ConstantFill(const DeviceContext& context, const Brush& brush,
                                     RasterOp rop) {
  if (rop == BLACKNESS) return kRgbBlack;
  if (rop == WHITENESS) return kRgbWhite;
  if (rop == PATCOPY && IsSolid(brush)) return DrawnColor(context, brush.description.lbColor);
  return std::nullopt;
}

}  // namespace

void VectorPage::AddFill(const Region& clip, const RECT& rect, COLORREF color) {
  // Only the latest operation may be extended. Adding to an earlier one would move the new fill
  // beneath whatever was drawn in between.
  Fill* last = operations_.empty() ? nullptr : std::get_if<Fill>(&operations_.back());
  if (!last || last->color != color || last->clip != clip) {
    operations_.push_back(Fill{clip, {rect}, color});
    return;
  }
  // The pixels of a thin line come one at a time: they become one rectangle.
  RECT& previous = last->rects.back();
  // Continues the last rectangle to the right, or downwards in the branch below. Pixels at x = 3,
  // 4 and 5 of one row thus end as a single rectangle from 3 to 6.
  if (previous.top == rect.top && previous.bottom == rect.bottom && previous.right == rect.left) {
    previous.right = rect.right;
  } else if (previous.left == rect.left && previous.right == rect.right &&
             previous.bottom == rect.top) {
    previous.bottom = rect.bottom;
  } else {
    last->rects.push_back(rect);
  }
}

// Copies the pixels as they are now, since later drawing may change them; what is to be recorded
// must therefore be painted already. The copied area is only cut to the clip's bounds, and the
// picture carries the exact clip along for playing.
void VectorPage::AddPixels(const Region& clip, const Surface& page, const RECT& area) {
  const RECT shown = IntersectRect(IntersectRect(area, page.bounds()), clip.bounds());
  if (shown.empty()) return;
  Image pixels{shown.size()};
  for (int y = shown.top; y < shown.bottom; ++y)
    pixels.pixels.insert(pixels.pixels.end(), page.Row(y) + shown.left, page.Row(y) + shown.right);
  operations_.push_back(Picture{clip, shown, std::move(pixels)});
}

void VectorPage::Play(cairo_t* cairo) const {
  const Region page(bounds_);
  const Player player(cairo, page);
  for (const Operation& operation : operations_) {
    // Saving and restoring around each operation keeps its clip, fill rule and dashes from
    // reaching the next one.
    cairo_save(cairo);
    player.Clip(page);
    std::visit([&](const auto& drawn) { player.Clip(drawn.clip); }, operation);
    std::visit(player, operation);
    cairo_restore(cairo);
  }
}

VectorScope::VectorScope(DeviceContext& context, bool recorded) {
  // Without a recording the scope does nothing, so the fills that make up the drawing can still be
  // recorded one by one.
  if (!recorded || !context.printer) return;
  printer_ = context.printer;
  // A count rather than a flag, so that scopes can lie within each other; recording resumes when
  // the last one ends. The scope keeps the printer itself, so its end lowers the count that its
  // start raised.
  ++printer_->vectorScopes;
}

VectorScope::~VectorScope() {
  if (printer_) --printer_->vectorScopes;
}

bool RecordText(DeviceContext& context, POINT baseline, std::string_view text) {
  Printer* printer = RecordingPrinter(context);
  if (!printer) return false;
  Typeface& typeface = context.typeface();
  VectorPage::Text run{
      context.drawable, context.font.object->opened, {}, DrawnColor(context, context.textColor)};
  // The pen moves by the same advances as in PaintText, so recorded glyphs and painted pixels line
  // up.
  POINT pen = baseline + context.offset();
  for (const char character : text) {
    run.glyphs.push_back({typeface.GlyphIndex(character), pen});
    pen.x += typeface.Advance(character);
  }
  printer->vectors.Add(std::move(run));
  return true;
}

bool RecordLine(DeviceContext& context, POINT from, POINT to) {
  Printer* printer = RecordingPrinter(context);
  const LOGPEN& pen = *context.pen.object;
  // Other mix modes depend on what lies beneath, and wide pens aren't covered by the one-pixel
  // stroke in Player, so both are left to the caller's pixels.
  if (!printer || context.mixMode != R2_COPYPEN || pen.lopnWidth > 1) return false;
  // Nothing would be painted here, the second case because a line leaves out its last point. True
  // says that no further recording is needed.
  if (pen.lopnStyle == PS_NULL || from == to) return true;
  VectorPage::Line line{context.drawable, from + context.offset(), to + context.offset(),
                        DrawnColor(context, pen.lopnColor)};
  if (pen.lopnStyle == PS_DOT) line.dashes = {kDotLength, kDotLength};
  if (pen.lopnStyle == PS_DASH) line.dashes = {kDashLength, kDashGap};
  const bool showsGaps = !line.dashes.empty() && context.backMode == OPAQUE;
  if (showsGaps) line.gaps = DrawnColor(context, context.backColor);
  printer->vectors.Add(std::move(line));
  return true;
}

bool RecordShape(DeviceContext& context, const RECT& outer, SIZE corner, int penWidth) {
  Printer* printer = RecordingPrinter(context);
  const LOGPEN& pen = *context.pen.object;
  const Brush& brush = *context.brush.object;
  // A dotted or dashed outline can't be expressed by the filled ring that Player draws, so such a
  // shape is refused as a whole.
  const bool brokenOutline = penWidth == 1 && (pen.lopnStyle == PS_DOT || pen.lopnStyle == PS_DASH);
  if (!printer || context.mixMode != R2_COPYPEN || brokenOutline) return false;
  if (!IsSolid(brush) && brush.description.lbStyle != BS_NULL) return false;
  VectorPage::Shape shape{context.drawable, outer.Moved(context.offset()), corner, penWidth};
  // A width of 0 leaves the outline unset, and a null brush leaves the inside unset; Player skips
  // either one.
  if (penWidth > 0) shape.outline = DrawnColor(context, pen.lopnColor);
  if (IsSolid(brush)) shape.inside = DrawnColor(context, brush.description.lbColor);
  printer->vectors.Add(std::move(shape));
  return true;
}

bool RecordPolygon(DeviceContext& context, std::span<const POINT> corners, const Brush& brush) {
  Printer* printer = RecordingPrinter(context);
  if (!printer || context.mixMode != R2_COPYPEN) return false;
  // A polygon here is only its filled inside, so with a null brush there is nothing to draw and it
  // counts as done.
  if (brush.description.lbStyle == BS_NULL) return true;
  if (!IsSolid(brush)) return false;
  VectorPage::Polygon polygon{context.drawable, {}, DrawnColor(context, brush.description.lbColor)};
  for (const POINT& corner : corners) polygon.corners.push_back(corner + context.offset());
  printer->vectors.Add(std::move(polygon));
  return true;
}

void RecordFill(DeviceContext& context, const RECT& onPage, const Brush& brush, RasterOp rop) {
  Printer* printer = RecordingPrinter(context);
  if (!printer) return;
  if (const std::optional<COLORREF> color = ConstantFill(context, brush, rop)) {
    const RECT shown = IntersectRect(onPage, context.drawable.bounds());
    if (!shown.empty()) printer->vectors.AddFill(context.drawable, shown, *color);
    return;
  }
  // The outcome depends on a pattern or on the page, so the painted result is copied. This must
  // run after the fill has reached the page.
  printer->vectors.AddPixels(context.drawable, *printer->page, onPage);
}

void RecordTransfer(DeviceContext& context, const RECT& target, const Image& source,
                    const RECT& from, RasterOp rop) {
  Printer* printer = RecordingPrinter(context);
  if (!printer || target.empty() || from.empty()) return;
  if (rop == SRCCOPY) {
    // A plain copy keeps the source's own pixels and leaves the stretching to Player, so a large
    // picture shrunk onto the page loses no detail. All other transfers are copied from the page
    // once they have been painted.
    Image shown = Crop(source, from);
    if (IsPlainImage(shown)) {
      printer->vectors.Add(VectorPage::Picture{context.drawable, target, std::move(shown)});
      return;
    }
  }
  printer->vectors.AddPixels(context.drawable, *printer->page, target);
}

}  // namespace parlotte::gdi
