#include "table/list/list_view.h"

#include <utility>

#include "base/scope.h"
#include "platform/controls/edit.h"
#include "platform/keys.h"
#include "table/cell_editor.h"
#include "table/list/list_painting.h"
#include "table/rows.h"

namespace parlotte::table {
namespace {

constexpr uint16_t kUpperScrollBarId = 256;
constexpr uint16_t kLowerScrollBarId = 512;

}  // namespace

void ListView::Install() {
  DefineSplit();
  Relayout();
}

void ListView::Remove() {
  mouse_.Cancel();
  for (HWND& bar : splitScrollBars_) DestroyWindow(std::exchange(bar, {}));
}

void ListView::DefineSplit() {
  Remove();
  if (!table_.splitRows) return;
  layout_.FitSplitPane(*table_.splitRows);
  for (TablePane pane : {TablePane::kNormal, TablePane::kSplit}) {
    SplitScrollBar(pane) =
        CreateWindow({.className = kScrollBarClass,
                      .style = WS_CHILD | WS_VISIBLE | SBS_VERT,
                      .parent = table_.window,
                      .id = pane == TablePane::kSplit ? kLowerScrollBarId : kUpperScrollBarId});
  }
}

void ListView::Notify(Change change) {
  switch (change) {
    case Change::kSplit: return Install();
    case Change::kReset: layout_.SetPosition(0); return Relayout();
    case Change::kLayout: return Relayout();
    case Change::kRange:
      UpdateVerticalBar(TablePane::kNormal);
      UpdateVerticalBar(TablePane::kSplit);
      return PlaceEditor(table_);
    case Change::kFocusRow: return;
  }
}

void ListView::Relayout() {
  // Positions count other things once the columns scroll another way.
  const bool byColumns = table_.Has(TBL_Flag_HScrollByCols);
  if (std::exchange(scrollsByColumns_, byColumns) != byColumns) layout_.SetPosition(0);
  layout_.Measure();
  if (isLayingOut_ || IsIconic(table_.window)) return;
  const ScopedValue layingOut(isLayingOut_, true);
  for (int pass = 0; pass < kLayoutPasses; ++pass) {
    const SIZE before = layout_.size();
    if (table_.splitRows) SetScrollRange(table_.window, SB_VERT, 0, 0);
    SetScrollBar(table_.window, SB_HORZ, {0, layout_.maxPosition()}, layout_.position(), false);
    Notify(Change::kRange);
    layout_.Measure();
    if (layout_.size() == before) break;
  }
  const RECT client = GetClientRect(table_.window);
  const RECT bar = layout_.SplitBar();
  MoveWindow(SplitScrollBar(TablePane::kNormal), {bar.right, 0, client.right, bar.bottom});
  MoveWindow(SplitScrollBar(TablePane::kSplit),
             {bar.right, bar.bottom, client.right, client.bottom});
  InvalidateRect(table_.window);
  PlaceEditor(table_);
}

void ListView::MoveSplitBar(int y) {
  layout_.MoveSplitBar(y);
  Relayout();
}

ScrollRange ListView::VerticalRange(TablePane pane) const {
  const TableRowRange rows = OrdinalRange(table_, pane);
  return {rows.first, std::max(rows.first, rows.last - std::max(layout_.WholeRows(pane), 1) + 1)};
}

void ListView::UpdateVerticalBar(TablePane pane) {
  const ScrollRange range = VerticalRange(pane);
  const int top = std::clamp(table_.pane(pane).top, range.min, range.max);
  if (std::exchange(table_.pane(pane).top, top) != top) InvalidateRect(table_.window);
  if (table_.splitRows) {
    SetScrollBar(SplitScrollBar(pane), SB_CTL, range, top, pane == TablePane::kNormal);
  } else if (pane == TablePane::kNormal) {
    SetScrollBar(table_.window, SB_VERT, range, top, table_.Has(TBL_Flag_ShowVScroll));
  }
}

void ListView::ScrollPane(TablePane pane, int top) {
  if (pane == TablePane::kNormal && top > table_.pane(pane).top) {
    const int bottom = std::min(top + RowsThatFit(pane), kTblLastRow);
    ReachRow(table_, table_.rows.OrdinalToPosition(bottom));
  }
  const ScrollRange range = VerticalRange(pane);
  top = std::clamp(top, range.min, range.max);
  const int before = std::exchange(table_.pane(pane).top, top);
  if (top == before) return;
  UpdateVerticalBar(pane);
  ShowScrolled(table_, {0, (before - top) * table_.metrics.rowHeight},
               layout_.Pane(pane).Inflated(0, kFocusFrameReach));
  FollowEditor();
}

// Keys are not to reach an editor that cannot be seen: the table holds the focus meanwhile.
void ListView::FollowEditor() {
  const HWND editor = table_.editor.window;
  const ColumnPtr column = table_.FocusColumn();
  const auto place = column ? PlaceOfEditor(table_.focusRow, *column) : std::nullopt;
  if (!place || !IsWindow(editor)) return;
  const bool isShown = !IntersectRect(place->rect, place->area).empty();
  if (!isShown && GetFocus() == editor) SetFocus(table_.window);
  if (isShown && GetFocus() == table_.window) SetFocus(editor);
}

void ListView::ScrollSideways(int position) {
  const int before = layout_.offset();
  layout_.SetPosition(position);
  if (layout_.offset() == before) return;
  SetScrollPos(table_.window, SB_HORZ, layout_.position());
  ShowScrolled(table_, {before - layout_.offset(), 0},
               {layout_.scrolledLeft() - kLine, 0, layout_.size().cx, layout_.size().cy});
}

bool ListView::ScrollToRow(int row, TableScrollMode mode) {
  if (!ReachRow(table_, row)) return false;
  const TablePane pane = PaneOf(row);
  const int asTop = table_.rows.PositionToOrdinal(row);
  const int asBottom = asTop - std::max(RowsThatFit(pane), 0);
  if (mode == TableScrollMode::kAuto) {
    ScrollPane(pane, std::clamp(table_.pane(pane).top, asBottom, asTop));
  } else {
    ScrollPane(pane, mode == TableScrollMode::kBottom ? asBottom : asTop);
  }
  return true;
}

void ListView::ScrollToColumn(const Column& column) {
  const auto span = layout_.SpanOf(column);
  if (!span || span->isLocked) return;
  const int start = span->left - layout_.scrolledLeft() + layout_.offset();
  const int withLeftEdge = layout_.PositionAtOrBefore(start);
  const int withRightEdge =
      layout_.PositionAtOrAfter(start + column.width - layout_.scrolledWidth());
  ScrollSideways(std::min(std::max(layout_.position(), withRightEdge), withLeftEdge));
}

void ListView::ScrollToCaret(POINT caret) {
  const ColumnPtr column = table_.FocusColumn();
  const auto span = column ? layout_.SpanOf(*column) : std::nullopt;
  const int x = caret.x - layout_.scrolledLeft();
  if (!span || span->isLocked || (x >= 0 && x <= layout_.scrolledWidth())) return;
  if (column->width <= layout_.scrolledWidth()) return ScrollToColumn(*column);
  const int distance = x < 0 ? -x : x - layout_.scrolledWidth();
  const int step =
      table_.Has(TBL_Flag_HScrollByCols) ? 1 : CaretScrollChars(distance, table_.metrics.charWidth);
  ScrollSideways(layout_.position() + (x < 0 ? -step : step));
}

void ListView::Paint(HDC dc, const RECT& area, HBRUSH background) {
  ListPaint(table_, layout_, dc, area, background);
  mouse_.DrawOutline(dc);
}

// What some rows cover, with the room that the focus frame takes around them.
RECT ListView::RowBand(int first, int last) const {
  if (first == kTblBeforeRows && last == kTblAfterRows) return RECT::At({}, layout_.size());
  const TablePane pane = PaneOf(first);
  RECT band = layout_.Pane(pane);
  const auto rowRect = [&](int row) {
    return layout_.RowRect(pane, table_.rows.PositionToOrdinal(row));
  };
  if (!IsSpecialRow(first)) band.top = std::max(band.top, rowRect(first).top);
  if (!IsSpecialRow(last)) band.bottom = std::min(band.bottom, rowRect(last).bottom);
  return band.empty() ? RECT{} : band.Inflated(0, kFocusFrameReach);
}

void ListView::InvalidateRows(int first, int last) {
  // A row that is fetched to be painted is about to show all that it is given.
  if (table_.isPainting && first == last && std::ranges::count(table_.rowsBeingFetched, first))
    return;
  if (const RECT band = RowBand(first, last); !band.empty()) InvalidateRect(table_.window, band);
}

void ListView::InvalidateRowHeaders(int first, int last) {
  RECT band = RowBand(first, last);
  band.right = table_.rowHeader.shownWidth();
  if (!band.empty()) InvalidateRect(table_.window, band);
}

std::optional<EditorPlace> ListView::PlaceOfEditor(int row, const Column& column) const {
  const auto span = layout_.SpanOf(column);
  if (!span) return std::nullopt;
  const TablePane pane = PaneOf(row);
  const int top = layout_.RowRect(pane, table_.rows.PositionToOrdinal(row)).top + kCellTopMargin;
  return EditorPlace{{span->left, top, span->right - kLine, top + table_.metrics.textHeight},
                     layout_.AreaFor(*span, layout_.Pane(pane)),
                     ES_AUTOHSCROLL};
}

uint16_t ListView::HitTest(uint16_t mask, POINT point) const { return mouse_.HitTest(mask, point); }

POINT ListView::ScrollOffset(TablePane pane) const {
  return {layout_.offset(), (table_.pane(pane).top - FirstRowOf(pane)) * table_.metrics.textHeight};
}

void ListView::AddMetrics(TableMetrics& metrics) const {
  metrics.headerHeight = layout_.headerHeight();
  metrics.splitBarTop = layout_.SplitBar().top;
  metrics.splitBarHeight = layout_.SplitBar().height();
  metrics.lockedWidth = layout_.lockedWidth();
}

std::optional<LResult> ListView::Handle(Message message, WParam wParam, LParam lParam) {
  switch (message) {
    case WM_SIZE:
      if (wParam == SIZE_RESTORED || wParam == SIZE_MAXIMIZED) {
        layout_.ShareCrampedSplit(lParam.point().y);
      }
      Relayout();
      if (!isLayingOut_) FetchAhead(table_);
      return std::nullopt;
    case WM_GETMINMAXINFO: return OnGetMinMaxInfo(lParam);
    case WM_NCLBUTTONDOWN: accelerator_.Reset(); return std::nullopt;
    case WM_HSCROLL: OnHorizontalScroll(wParam, lParam); return 0;
    case WM_VSCROLL: OnVerticalScroll(wParam, lParam); return 0;
    case WM_GETDLGCODE:
      if (!table_.isLive()) return std::nullopt;
      return DLGC_WANTARROWS;
    case WM_KEYDOWN:
      if (!table_.isLive()) return std::nullopt;
      OnKey(wParam);
      return 0;
    default: return mouse_.Handle(message, wParam, lParam);
  }
}

LResult ListView::OnGetMinMaxInfo(LParam lParam) {
  const LResult result = TblDefaultProc(table_, WM_GETMINMAXINFO, 0, lParam);
  if (auto* info = lParam.Get<MINMAXINFO>(); info && table_.rowHeader.Has(TBL_RowHdr_Visible)) {
    const int around = GetWindowRect(table_.window).width() - layout_.size().cx;
    info->ptMinTrackSize.x = around + table_.rowHeader.width + 2 * table_.metrics.charWidth + kLine;
  }
  return result;
}

void ListView::OnHorizontalScroll(WParam code, LParam lParam) {
  const int position = layout_.position();
  if (code == SB_LINELEFT) return ScrollSideways(position - accelerator_.NextStep(table_));
  if (code == SB_LINERIGHT && !table_.Has(TBL_Flag_HScrollByCols)) {
    return ScrollSideways(position + accelerator_.NextStep(table_));
  }
  const int width = layout_.scrolledWidth();
  const int page = code == SB_PAGELEFT
                       ? position - layout_.PositionAtOrAfter(layout_.offset() - width)
                       : layout_.PositionAtOrBefore(layout_.offset() + width) - position;
  ScrollSideways(ScrollTarget(code, lParam, position, page));
}

void ListView::OnVerticalScroll(WParam code, LParam lParam) {
  const bool isLower = table_.splitRows && HWND{lParam.high()} == SplitScrollBar(TablePane::kSplit);
  const TablePane pane = isLower ? TablePane::kSplit : TablePane::kNormal;
  const FetchCursor cursor(table_, code >= SB_PAGEUP && code <= SB_BOTTOM && code != SB_THUMBTRACK);
  if (table_.dynamicRange && !isLower) {
    if (code == SB_THUMBPOSITION && lParam.point().x == VerticalRange(pane).max) code = SB_BOTTOM;
    if (code == SB_BOTTOM) TblCountRows(table_);
  }
  ScrollPane(pane, ScrollTarget(code, lParam, table_.pane(pane).top, layout_.WholeRows(pane)));
}

void ListView::OnKey(WParam key) {
  if (HandleEditKey(table_, key)) return;
  const int row = table_.focusRow;
  const int top = table_.pane(PaneOf(row)).top;
  const int page = std::max(RowsThatFit(TablePane::kNormal), 1);
  switch (key) {
    case VK_SPACE:
      if (table_.Has(TBL_Flag_SingleSelection) || !ScrollToRow(row, TableScrollMode::kAuto)) return;
      SelectRow(table_, row, !table_.RowHas(row, ROW_Selected));
      return TblNotifyParent(table_, TBN_Click);
    case VK_PRIOR: return JumpTo(top - page, TableScrollMode::kTop);
    case VK_NEXT: return JumpTo(top + page, TableScrollMode::kTop);
    case VK_HOME: return JumpTo(kTblMinSplitRow, TableScrollMode::kTop);
    case VK_END: return JumpTo(LastOrdinal(table_), TableScrollMode::kBottom);
    case VK_UP:
    case VK_DOWN: {
      RowSelection selection = RowSelection::FromKeys();
      selection.select = table_.RowHas(row, ROW_Selected);
      FocusOrdinal(table_, table_.rows.PositionToOrdinal(row) + (key == VK_UP ? -1 : 1),
                   TableScrollMode::kAuto, selection);
      return;
    }
    case VK_LEFT: return OnHorizontalScroll(SB_PAGELEFT, {});
    case VK_RIGHT: return OnHorizontalScroll(SB_PAGERIGHT, {});
  }
}

// With Shift, the rows that are jumped over get selected.
void ListView::JumpTo(int ordinal, TableScrollMode mode) {
  const int from = table_.focusRow;
  RowSelection selection = RowSelection::FromKeys();
  selection.select = true;
  if (!FocusOrdinal(table_, ordinal, mode, selection)) return;
  if (!selection.keepsOthers || selection.leavesRow || table_.Has(TBL_Flag_SingleSelection)) return;
  const int last = std::max(from, table_.focusRow);
  for (int row = std::min(from, table_.focusRow) + 1; row < last; ++row) {
    SelectRowByUser(table_, row, true);
  }
}

}  // namespace parlotte::table
