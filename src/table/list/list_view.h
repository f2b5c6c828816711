// The list view: a line for each row under the columns' titles, in one pane or two.
#pragma once

#include "table/list/list_layout.h"
#include "table/list/list_mouse.h"
#include "table/navigation.h"

namespace parlotte::table {

class ListView : public View {
 public:
  explicit ListView(TableInstance& table) : table_(table), layout_(table), mouse_(table, *this) {}

  void Install() override;
  void Remove() override;
  void Notify(Change change) override;
  std::optional<LResult> Handle(Message message, WParam wParam, LParam lParam) override;

  void Paint(HDC dc, const RECT& area, HBRUSH background) override;
  void InvalidateRows(int first, int last) override;
  void InvalidateRowHeaders(int first, int last) override;

  bool ScrollToRow(int row, TableScrollMode mode) override;
  void ScrollToColumn(const Column& column) override;
  void ScrollToCaret(POINT caret) override;

  std::optional<EditorPlace> PlaceOfEditor(int row, const Column& column) const override;
  bool ArrowsChangeRow() const override { return true; }

  uint16_t HitTest(uint16_t mask, POINT point) const override;
  int RowsThatFit(TablePane pane) const override { return layout_.WholeRows(pane) - 1; }
  int HorizontalPosition() const override { return layout_.position(); }
  POINT ScrollOffset(TablePane pane) const override;
  void AddMetrics(TableMetrics& metrics) const override;

  const ListLayout& layout() const { return layout_; }
  void ScrollSideways(int position);
  void MoveSplitBar(int y);

 private:
  HWND& SplitScrollBar(TablePane pane) { return splitScrollBars_[pane == TablePane::kSplit]; }
  void DefineSplit();
  void Relayout();
  ScrollRange VerticalRange(TablePane pane) const;
  void UpdateVerticalBar(TablePane pane);
  void ScrollPane(TablePane pane, int top);
  void FollowEditor();
  RECT RowBand(int first, int last) const;

  void OnHorizontalScroll(WParam code, LParam lParam);
  void OnVerticalScroll(WParam code, LParam lParam);
  LResult OnGetMinMaxInfo(LParam lParam);
  void OnKey(WParam key);
  void JumpTo(int ordinal, TableScrollMode mode);

  TableInstance& table_;
  ListLayout layout_;
  ListMouse mouse_;
  ScrollAccelerator accelerator_;
  std::array<HWND, 2> splitScrollBars_{};
  bool isLayingOut_ = false;
  bool scrollsByColumns_ = false;
};

}  // namespace parlotte::table
