/*
 * Measures and paints owner-drawn menu lines by visiting the variant of looks, with one function
 * object for sizes and another for painting. The two share the padding, rule height and text
 * format, because the measured size is the room the painter counts on. MeasurePropertyLine needs
 * no window, while DrawPropertyLine works in the context and rectangle of the item it is given.
 */
#include "editor/properties/drawing.h"

#include "platform/gdi/gdi.h"
#include "platform/user/menu.h"
#include "platform/user/user.h"

namespace parlotte {
namespace {

constexpr int kPadding = 2;
constexpr int kRuleHeight = 3;
constexpr int kSwatchCharacters = 5;
constexpr int kEditorCharacters = 20;
constexpr int kEditorFrame = 8;
constexpr unsigned kHeadingFormat = DT_CENTER | DT_NOPREFIX;

int CheckWidth() { return GetMenuCheckMarkDimensions().cx; }

struct Measurer {
  HDC dc;
  // Must stay declared after dc, since members are initialised in order of declaration and this
  // one measures with it.
  SIZE cell = GetAverageCharSize(dc);

  SIZE operator()(const HeadingLook& look) const {
    const SIZE text = MeasureText(dc, look.text, kHeadingFormat);
    // The painter takes 3 off for the rules and 2 at top and bottom of the face, which leaves the
    // text its height and 2 to spare.
    return {text.cx + CheckWidth(), text.cy + 3 * kPadding + kRuleHeight};
  }
  SIZE operator()(const SwatchLook&) const {
    return {kSwatchCharacters * cell.cx, cell.cy + kPadding};
  }
  SIZE operator()(const WideTextLook& look) const {
    // Half the text's width, because the line is shown across two columns.
    return {GetTextExtent(dc, look.text).cx / 2, cell.cy + kPadding};
  }
  SIZE operator()(const EditorLook& look) const {
    return {kEditorCharacters * cell.cx, look.textLines * cell.cy + cell.cy / 2 + kEditorFrame};
  }
};

struct Painter {
  HDC dc;
  RECT rect;
  bool isChecked;
  bool isLit;

  void operator()(const HeadingLook& look) const {
    const RECT face{rect.left, rect.top, rect.right, rect.bottom - kRuleHeight};
    PaintBackground(face);
    DrawText(dc, look.text, face.Inflated(0, -kPadding), kHeadingFormat);
    // With rect.bottom at 30 the face ends at 27, and the rules are rows 27 and 29 with row 28
    // between them.
    for (int top : {face.bottom, rect.bottom - 1}) {
      FillRect(dc, RECT::At(rect.left, top, rect.width(), 1), GetSysColorBrush(COLOR_MENUTEXT));
    }
  }

  void operator()(const SwatchLook& look) const {
    PaintBackground(rect);
    PaintCheckMark();
    const RECT swatch = RECT{rect.left + CheckWidth(), rect.top, rect.right, rect.bottom}.Inflated(
        -kPadding, -kPadding);
    FillRect(dc, swatch, Owned(CreateSolidBrush(look.color)));
    // A swatch in the colour of its background could not be seen, so it gets a frame.
    const bool blendsIn = look.color == GetSysColor(isLit ? COLOR_HIGHLIGHT : COLOR_MENU);
    if (blendsIn) FrameRect(dc, swatch, GetSysColorBrush(COLOR_WINDOWFRAME));
  }

  void operator()(const WideTextLook& look) const {
    PaintBackground(rect);
    if (!look.isRightHalf) PaintCheckMark();
    // The text rectangle starts at the left column for both halves, so the right half draws the
    // full text again and the clip lets through just the part in its own column. Without it the
    // left column would be painted over.
    IntersectClipRect(dc, rect);
    DrawText(dc, look.text, {CheckWidth(), rect.top, rect.right, rect.bottom},
             DT_SINGLELINE | DT_VCENTER);
  }

  void operator()(const EditorLook&) const { FillRect(dc, rect, GetSysColorBrush(COLOR_MENU)); }

  COLORREF TextColor() const { return GetSysColor(isLit ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT); }

  void PaintBackground(const RECT& area) const {
    FillRect(dc, area, GetSysColorBrush(isLit ? COLOR_HIGHLIGHT : COLOR_MENU));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, TextColor());
  }

  void PaintCheckMark() const {
    if (!isChecked) return;
    DrawCheckMark(dc, RECT::At(rect.topLeft(), {CheckWidth(), rect.height()}), TextColor());
  }
};

}  // namespace

SIZE MeasurePropertyLine(const PropMenuDrawRecord& look) {
  const Owned dc(CreateIC());
  return std::visit(Measurer{dc}, look);
}

void DrawPropertyLine(const PropMenuDrawRecord& look, const DRAWITEMSTRUCT& line, bool isLit) {
  std::visit(Painter{line.hDC, line.rcItem, (line.itemState & ODS_CHECKED) != 0, isLit}, look);
}

}  // namespace parlotte
