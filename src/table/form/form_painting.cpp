#include "table/form/form_painting.h"

#include "base/scope.h"
#include "platform/gdi/gdi.h"
#include "resources/table_art.h"
#include "table/form/button_columns.h"
#include "table/form/button_data.h"
#include "table/painting.h"
#include "table/rows.h"

namespace parlotte::table {
namespace {

constexpr TextArt kNavigationArt[kNavigationButtonCount] = {
    kFirstRecordArt, kPreviousRecordArt, kNextRecordArt, kLastRecordArt, kSwitchPaneArt};

void DrawEdges(HDC dc, const RECT& box, SystemColor topLeft, SystemColor bottomRight) {
  FrameRect(dc, box, GetSysColorBrush(bottomRight));
  FillRect(dc, {box.left, box.top, box.right - kLine, box.top + kLine}, GetSysColorBrush(topLeft));
  FillRect(dc, {box.left, box.top, box.left + kLine, box.bottom - kLine},
           GetSysColorBrush(topLeft));
}

// The focus row, if there is one to show.
std::optional<int> FetchFocusRow(TableInstance& table) {
  FetchResult result = FetchResult::kDeleted;
  while (result == FetchResult::kDeleted) result = FetchRowAt(table, table.focusRow);
  if (result != FetchResult::kFetched || table.RowHas(table.focusRow, ROW_Hidden))
    return std::nullopt;
  return table.focusRow;
}

void DrawNumberBox(const TableInstance& table, HDC dc, const RECT& box, int number) {
  if (table.Has(TBL_Flag_GrayedHeaders)) DrawEdges(dc, box, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
  ExtTextOut(dc, box.topLeft() + POINT{table.metrics.charWidth / 2, kCellTopMargin}, ETO_CLIPPED,
             box, std::to_string(number));
}

void PaintBar(TableInstance& table, const FormLayout& layout, HDC dc, std::optional<int> row) {
  const RECT bar = layout.Bar();
  if (table.Has(TBL_Flag_GrayedHeaders)) {
    FillRect(dc, bar, GetSysColorBrush(COLOR_BTNFACE));
    FillRect(dc, {0, 0, bar.right, kLine}, GetSysColorBrush(COLOR_BTNHIGHLIGHT));
  }
  DrawSolidLine(dc, {0, bar.bottom - kLine, bar.right, bar.bottom});

  if (const RECT box = layout.RowHeaderBox(); !box.empty()) {
    DrawText(dc, TitleLines(table.rowHeader.title).front(), {0, kCellTopMargin, box.right, box.top},
             DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
    const RECT inner = box.Inflated(-kCellTopMargin, -kCellTopMargin);
    if (row) DrawRowHeaderCell(table, dc, *row, inner, inner);
  }
  if (!table.isLive()) return;
  const TablePane pane = PaneOf(table.focusRow);
  const TableRowRange range = OrdinalRange(table, pane);
  DrawNumberBox(table, dc, layout.RecordBox(),
                row ? table.rows.PositionToOrdinal(*row) - range.first + 1 : 0);
  if (!table.dynamicRange || pane == TablePane::kSplit) {
    DrawNumberBox(table, dc, layout.CountBox(), range.last - range.first + 1);
  }
}

void PaintField(TableInstance& table, const FormLayout& layout, HDC dc, const Column& column,
                std::optional<int> row) {
  const RECT label = layout.Label(column);
  if (column.Has(COL_Grayed)) {
    GrayString(dc, GetStockObject(BLACK_BRUSH), layout.LabelText(column), label);
  } else {
    TextOut(dc, label.topLeft(), layout.LabelText(column));
  }

  const RECT field = layout.Field(column);
  FillRect(dc, field, GetSysColorBrush(COLOR_WINDOW));
  FrameRect(dc, field, GetStockObject(BLACK_BRUSH));
  RECT text = field.Inflated(-kLine, -kLine);
  text.top += kCellTopMargin;
  if (row) {
    TblDrawCell(table, dc, *row, column, text,
                {.breaksWords = field.height() > table.metrics.rowHeight});
  }
  if (column.Has(COL_Selected)) InvertRect(dc, field);
}

}  // namespace

void FormPaint(TableInstance& table, const FormLayout& layout, HDC dc, HBRUSH background) {
  const ScopedValue context(table.contextRow);
  const std::optional<int> row = FetchFocusRow(table);
  FillRect(dc, GetClientRect(table.window), background);
  if (layout.barHeight() > 0) PaintBar(table, layout, dc, row);
  if (table.viewKind == TableView::kSizedForm) return;

  const SavedDC saved(dc);
  IntersectClipRect(dc, layout.FieldArea());
  for (const ColumnPtr& column : table.VisibleColumns()) {
    column->flags |= COL_HasFormPos;  // A field that has been seen stays where it is.
    if (TblIsButtonColumn(table, *column)) {
      ShowCellInButtons(table, *column);
    } else {
      PaintField(table, layout, dc, *column, row);
    }
  }
}

HBITMAP CreateNavigationFaces(int index) {
  enum Face { kNormal, kPushed, kDisabled, kFaceCount };
  const auto [width, height] = kNavigationButtonSize;
  const HBITMAP bitmap = CreateCompatibleBitmap(ScreenDC(), {width, kFaceCount * height});
  const BitmapDC dc(bitmap);
  for (Face face : {kNormal, kPushed, kDisabled}) {
    const RECT box = RECT::At(0, face * height, width, height);
    const bool isPushed = face == kPushed;
    FillRect(dc, box, GetSysColorBrush(COLOR_BTNFACE));
    FrameRect(dc, box, GetSysColorBrush(COLOR_WINDOWFRAME));
    DrawEdges(dc, box.Inflated(-kLine, -kLine), isPushed ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT,
              isPushed ? COLOR_BTNFACE : COLOR_BTNSHADOW);
    DrawGlyph(dc, isPushed ? box.Moved(kLine, kLine) : box, kNavigationArt[index],
              GetSysColor(face == kDisabled ? COLOR_BTNSHADOW : COLOR_BTNTEXT));
  }
  return bitmap;
}

}  // namespace parlotte::table
