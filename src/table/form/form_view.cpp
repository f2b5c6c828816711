#include "table/form/form_view.h"

#include <utility>

#include "base/scope.h"
#include "platform/controls/edit.h"
#include "platform/gdi/guards.h"
#include "platform/keys.h"
#include "support/controls3d/controls3d.h"
#include "table/cell_editor.h"
#include "table/form/button_columns.h"
#include "table/form/button_data.h"
#include "table/form/form_mouse.h"
#include "table/form/form_painting.h"
#include "table/navigation.h"
#include "table/rows.h"

namespace parlotte::table {
namespace {

enum NavigationButton { kFirst, kPrevious, kNext, kLast, kSwitchPane };
constexpr uint16_t kFirstNavigationId = 32758;
constexpr WParam kNavigationKeys[] = {VK_HOME, VK_UP, VK_DOWN, VK_END};

class FormView : public View {
 public:
  explicit FormView(TableInstance& table) : table_(table), layout_(table), mouse_(table, layout_) {}

  void Install() override {
    const TableView kind = table_.viewKind;
    if (kind == TableView::kSizedForm || (kind == TableView::kField && table_.isLive())) {
      hadBorder_ = GetWindowStyle(table_.window) & WS_BORDER && !HasCaption();
      if (hadBorder_) SetBorder(false);
    }
    if (kind != TableView::kField) CreateNavigationButtons();
    TblClearSelection(table_, TableSelection::kBoth);
    if (table_.pane(PaneOf(table_.focusRow)).Contains(table_.focusRow)) {
      SelectRow(table_, table_.focusRow, true);
    }
    Relayout();
    if (kind == TableView::kSizedForm) FitWindowToBar();
  }

  void Remove() override {
    isRemoved_ = true;
    mouse_.Cancel();
    for (HWND button : buttons_) DestroyWindow(button);
    for (const ColumnPtr& column : std::vector(table_.columns)) DestroyButtons(*column);
    if (hadBorder_) SetBorder(true);
  }

  void Notify(Change change) override {
    if (change == Change::kReset) layout_.SetPosition({});
    if (change != Change::kRange && change != Change::kFocusRow) return Relayout();
    EnableNavigation();
    InvalidateRect(table_.window);
  }

  std::optional<LResult> Handle(Message message, WParam wParam, LParam lParam) override {
    switch (message) {
      case WM_SIZE: Relayout(); return std::nullopt;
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
      case WM_COMMAND: return OnCommand(Command::Unpack(wParam, lParam));
      default: return mouse_.Handle(message, wParam, lParam);
    }
  }

  void Paint(HDC dc, const RECT&, HBRUSH background) override {
    FormPaint(table_, layout_, dc, background);
    mouse_.DrawOutline(dc);
  }

  void InvalidateRows(int first, int last) override {
    if (!table_.isPainting && table_.focusRow >= first && table_.focusRow <= last) {
      InvalidateRect(table_.window);
    }
  }

  void InvalidateRowHeaders(int, int) override {
    InvalidateRect(table_.window, layout_.RowHeaderBox());
  }

  // Only the focus row shows, so a row comes into view by taking the focus.
  bool ScrollToRow(int row, TableScrollMode) override {
    if (row != table_.focusRow) {
      if (TblMoveFocus(table_, row, nullptr) != FocusResult::kMoved) return false;
      TblNotifyParent(table_, TBN_Click);
    }
    return true;
  }

  void ScrollToColumn(const Column& column) override {
    const RECT field = layout_.Field(column);
    const RECT area = layout_.FieldArea();
    POINT position = layout_.position();
    if (field.left < 0 || field.right > area.right)
      position.x = column.formPos.x / table_.metrics.charWidth;
    if (field.top < area.top || field.bottom > area.bottom) {
      position.y = (column.formPos.y - area.top) / table_.metrics.rowHeight;
    }
    if (column.isVisible()) ScrollTo(position);
  }

  void ScrollToCaret(POINT caret) override {
    const int width = layout_.FieldArea().width();
    const ColumnPtr column = table_.FocusColumn();
    if (!column || (caret.x >= 0 && caret.x <= width)) return;
    if (column->width < width) return ScrollToColumn(*column);
    const int step =
        CaretScrollChars(caret.x < 0 ? -caret.x : caret.x - width, table_.metrics.charWidth);
    ScrollTo(layout_.position() + POINT{caret.x < 0 ? -step : step, 0});
  }

  std::optional<EditorPlace> PlaceOfEditor(int, const Column& column) const override {
    if (!column.isVisible() || table_.viewKind == TableView::kSizedForm) return std::nullopt;
    RECT rect = layout_.Field(column).Inflated(-kLine, -kLine);
    rect.top += kCellTopMargin;
    const FontMetrics& font = table_.metrics;
    // A tall field's editor fills it; another holds whole lines of text, one per row height.
    rect.bottom = column.Has(COL_MultiLine)
                      ? rect.top + column.formHeight - 2 * kCellTopMargin - kLine
                      : rect.top + column.formHeight / font.rowHeight * font.textHeight;
    const bool isTall = column.formHeight > font.rowHeight;
    return EditorPlace{rect, layout_.FieldArea(), isTall ? ES_AUTOVSCROLL : ES_AUTOHSCROLL};
  }

  bool FocusControl(const Column& column) override {
    if (!TblIsButtonColumn(table_, column)) return false;
    FocusButtons(table_, column);
    return true;
  }

  uint16_t HitTest(uint16_t mask, POINT point) const override {
    return mouse_.HitTest(mask, point);
  }
  int HorizontalPosition() const override { return layout_.position().x; }
  POINT ScrollOffset(TablePane) const override { return layout_.offset(); }
  void AddMetrics(TableMetrics& metrics) const override {
    metrics.headerHeight = layout_.barHeight();
  }

 private:
  bool HasCaption() const { return (GetWindowStyle(table_.window) & WS_CAPTION) == WS_CAPTION; }

  void SetBorder(bool hasBorder) {
    uint32_t style = GetWindowStyle(table_.window);
    SetBits(style, WS_BORDER, hasBorder);
    SetWindowStyle(table_.window, style);
    SetWindowPos(table_.window, {}, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  }

  void FitWindowToBar() {
    SetWindowPos(table_.window, {}, 0, 0, layout_.CountBox().right + 2 * table_.metrics.charWidth,
                 layout_.barHeight(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

  void CreateNavigationButtons() {
    for (int i = 0; i < kNavigationButtonCount; ++i) {
      faces_[i] = Owned(CreateNavigationFaces(i));
      buttons_[i] = CreateWindow({.className = k3dCommandButtonClass,
                                  .style = WS_CHILD | WS_VISIBLE,
                                  .parent = table_.window,
                                  .id = static_cast<uint16_t>(kFirstNavigationId + i)});
      if (buttons_[i] != HWND{}) SetCommandButtonBitmap(buttons_[i], faces_[i]);
    }
  }

  void EnableNavigation() {
    const TablePane pane = PaneOf(table_.focusRow);
    const TableRowRange range = OrdinalRange(table_, pane);
    const int ordinal = table_.rows.PositionToOrdinal(table_.focusRow);
    const bool hasMore =
        ordinal < range.last || (table_.dynamicRange && pane == TablePane::kNormal);
    for (int button : {kFirst, kPrevious}) EnableWindow(buttons_[button], ordinal > range.first);
    for (int button : {kNext, kLast}) EnableWindow(buttons_[button], hasMore);
    table_.pane(pane).top = ordinal;
  }

  void Relayout() {
    if (isLayingOut_ || isRemoved_) return;
    const ScopedValue layingOut(isLayingOut_, true);
    for (const ColumnPtr& column : std::vector(table_.columns)) UpdateButtons(table_, *column);
    layout_.Measure();
    for (int pass = 0; pass < kLayoutPasses; ++pass) {
      SetScrollBars();
      layout_.Measure();
    }
    for (int i = 0; i < kNavigationButtonCount; ++i)
      MoveWindow(buttons_[i], layout_.NavigationButton(i));
    ShowWindow(buttons_[kSwitchPane], table_.splitRows ? SW_SHOWNA : SW_HIDE);
    EnableNavigation();
    PlaceControls();
    InvalidateRect(table_.window);
  }

  void SetScrollBars() {
    const POINT max = layout_.maxPosition();
    const bool keepsBar = table_.Has(TBL_Flag_ShowVScroll) && table_.viewKind == TableView::kForm;
    SetScrollBar(table_.window, SB_HORZ, {0, max.x}, layout_.position().x, false);
    SetScrollBar(table_.window, SB_VERT, {0, max.y}, layout_.position().y, keepsBar);
  }

  void PlaceControls() {
    for (const ColumnPtr& column : table_.VisibleColumns()) {
      PlaceButtons(*column, layout_.Field(*column), layout_.FieldArea());
    }
    PlaceEditor(table_);
  }

  void ScrollTo(POINT position) {
    const POINT before = layout_.offset();
    layout_.SetPosition(position);
    if (layout_.offset() == before) return;
    SetScrollBars();
    PlaceControls();
    ShowScrolled(table_, before - layout_.offset(), layout_.FieldArea());
  }

  void OnHorizontalScroll(WParam code, LParam lParam) {
    const auto [x, y] = layout_.position();
    if (code == SB_LINELEFT) return ScrollTo({x - accelerator_.NextStep(table_), y});
    if (code == SB_LINERIGHT) return ScrollTo({x + accelerator_.NextStep(table_), y});
    ScrollTo(
        {ScrollTarget(code, lParam, x, layout_.FieldArea().width() / table_.metrics.charWidth), y});
  }

  void OnVerticalScroll(WParam code, LParam lParam) {
    const auto [x, y] = layout_.position();
    ScrollTo({x, ScrollTarget(code, lParam, y,
                              layout_.FieldArea().height() / table_.metrics.rowHeight)});
  }

  std::optional<LResult> OnCommand(const Command& command) {
    const auto button = std::ranges::find(buttons_, command.control) - buttons_.begin();
    if (command.control == HWND{} || button == kNavigationButtonCount) return std::nullopt;
    if (button == kSwitchPane) return SendMessage(table_.window, TBM_SwitchSplitFocus);
    if (table_.isLive()) OnKey(kNavigationKeys[button]);
    return 0;
  }

  void OnKey(WParam key) {
    if (HandleEditKey(table_, key)) return;
    const int ordinal = table_.rows.PositionToOrdinal(table_.focusRow);
    switch (key) {
      case VK_PRIOR: return OnVerticalScroll(SB_PAGEUP, {});
      case VK_NEXT: return OnVerticalScroll(SB_PAGEDOWN, {});
      case VK_LEFT: return OnHorizontalScroll(SB_PAGELEFT, {});
      case VK_RIGHT: return OnHorizontalScroll(SB_PAGERIGHT, {});
      case VK_HOME: return ShowRecord(kTblMinSplitRow);
      case VK_END: return ShowRecord(LastOrdinal(table_));
      case VK_UP: return ShowRecord(ordinal - 1);
      case VK_DOWN: return ShowRecord(ordinal + 1);
    }
  }

  void ShowRecord(int ordinal) {
    FocusOrdinal(table_, ordinal, TableScrollMode::kAuto, RowSelection::FromKeys());
  }

  TableInstance& table_;
  FormLayout layout_;
  FormMouse mouse_;
  ScrollAccelerator accelerator_;
  std::array<HWND, kNavigationButtonCount> buttons_{};
  std::array<Owned<HBITMAP>, kNavigationButtonCount> faces_;
  bool hadBorder_ = false;
  bool isLayingOut_ = false;
  bool isRemoved_ = false;
};

}  // namespace

std::shared_ptr<View> MakeFormView(TableInstance& table) {
  return std::make_shared<FormView>(table);
}

}  // namespace parlotte::table
