// Painting many controls, and how the cost of windows grows with their number.

#include <cairo.h>

#include "bench/harness.h"
#include "harness/platform/desktop.h"
#include "platform/controls/controls.h"
#include "platform/gdi/gdi.h"

namespace parlotte {
namespace {

constexpr SIZE kFormSize{1000, 700};
constexpr int kFieldCount = 200;

std::string FieldText(int index) { return "Customer " + std::to_string(index); }

// Eight columns with gaps of 4 between the fields. The last one, index 199, is in column 7 and row
// 24, so it spans 872 to 992 across and 628 to 650 down, which still fits the form.
RECT FieldRect(int index) { return RECT::At(index % 8 * 124 + 4, index / 8 * 26 + 4, 120, 22); }

HWND CreateForm() {
  return CreateWindow({.className = kDialogClass,
                       .style = WS_POPUP | WS_VISIBLE,
                       .cx = kFormSize.cx,
                       .cy = kFormSize.cy});
}

HWND CreateField(HWND form, const std::string& text, const RECT& rect) {
  return CreateWindow({.className = kEditClass,
                       .text = text,
                       .style = WS_CHILD | WS_VISIBLE | WS_BORDER,
                       .x = rect.left,
                       .y = rect.top,
                       .cx = rect.width(),
                       .cy = rect.height(),
                       .parent = form});
}

void RepaintFields(benchmark::State& state) {
  TestDesktop desktop;
  const HWND form = CreateForm();
  for (int index = 0; index < kFieldCount; ++index)
    CreateField(form, FieldText(index), FieldRect(index));
  // The first painting of the new windows is done here, so the loop measures repainting alone.
  desktop.Pump();
  for (auto _ : state) {
    // This only marks the form as needing paint; the work is done when the messages are pumped, so
    // both belong to the pass.
    InvalidateRect(form);
    desktop.Pump();
  }
}

// The peer draws the same 200 boxes and texts straight to an image, without windows or messages,
// so the ratio shows what those add.
void DrawFieldsWithCairo(benchmark::State& state) {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, kFormSize.cx, kFormSize.cy);
  cairo_t* cairo = cairo_create(surface);
  cairo_select_font_face(cairo, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cairo, 13);
  cairo_set_line_width(cairo, 1);
  for (auto _ : state) {
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_paint(cairo);
    for (int index = 0; index < kFieldCount; ++index) {
      const RECT box = FieldRect(index);
      // A line of width 1 covers whole pixels only when centred on them. A box from 4 to 124 is
      // stroked from 4.5 to 123.5 and so fills pixels 4 to 123 without blurring.
      cairo_rectangle(cairo, box.left + 0.5, box.top + 0.5, box.width() - 1, box.height() - 1);
      cairo_set_source_rgb(cairo, 1, 1, 1);
      // Keeps the path, which the stroke below needs for the border.
      cairo_fill_preserve(cairo);
      cairo_set_source_rgb(cairo, 0, 0, 0);
      cairo_stroke(cairo);
      cairo_move_to(cairo, box.left + 4, box.bottom - 6);
      cairo_show_text(cairo, FieldText(index).c_str());
    }
  }
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
}

// Every child is in sight, and each is destroyed by itself.
Measurement LifeOfChildren(int count) {
  return [count](benchmark::State& state) {
    TestDesktop desktop;
    const HWND form = CreateForm();
    for (auto _ : state) {
      for (int index = 0; index < count; ++index) {
        // Fifty to a row without overlap: the last of 2000 ends at 999 across and 679 down, inside
        // the form.
        CreateField(form, "1", RECT::At(index % 50 * 20, index / 50 * 17, 19, 16));
      }
      // Lets the children paint before they are destroyed, so a pass covers their whole life.
      desktop.Pump();
      for (HWND child : ChildWindows(form)) DestroyWindow(child);
      desktop.Pump();
    }
  };
}

const Comparison kRepaint("repaint", RepaintFields, DrawFieldsWithCairo);
// Ten times the children: a cost in proportion gives about 10.
const Comparison kGrowth("windows-growth", LifeOfChildren(2000), LifeOfChildren(200));

}  // namespace
}  // namespace parlotte
