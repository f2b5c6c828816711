// What a table asks of the view that shows it. This base class is the view that shows nothing.
// Rows are positions.
#pragma once

#include <optional>

#include "table/table.h"

namespace parlotte::table {

struct Column;

enum class Change {
  kLayout,  // Titles, the row header, the font, or the columns' widths, order or looks.
  kRange,   // Which rows there are, or whether their end is known.
  kFocusRow,
  kSplit,  // The split pane has come or gone.
  kReset,  // All rows have gone.
};

// Where a cell's editor goes, in the table's client coordinates.
struct EditorPlace {
  RECT rect{};
  RECT area{};  // The editor is cut off outside this.
  uint32_t style = 0;
};

class View {
 public:
  virtual ~View() = default;

  virtual void Install() {}
  virtual void Remove() {}
  virtual void Notify(Change) {}
  // Sees each message before the table does; an answer ends the handling.
  virtual std::optional<LResult> Handle(Message, WParam, LParam) { return std::nullopt; }

  virtual void Paint(HDC dc, const RECT& area, HBRUSH background);
  virtual void InvalidateRows(int /*first*/, int /*last*/) {}
  virtual void InvalidateRowHeaders(int /*first*/, int /*last*/) {}

  virtual bool ScrollToRow(int /*row*/, TableScrollMode) { return true; }
  virtual void ScrollToColumn(const Column&) {}
  virtual void ScrollToCaret(POINT /*caret*/) {}

  virtual std::optional<EditorPlace> PlaceOfEditor(int /*row*/, const Column&) const { return {}; }
  // Gives the focus to the control that stands for a column, if one does.
  virtual bool FocusControl(const Column&) { return false; }
  // Whether Up and Down in the editor go to other rows.
  virtual bool ArrowsChangeRow() const { return false; }

  virtual uint16_t HitTest(uint16_t /*mask*/, POINT) const { return 0; }
  // How many whole rows a pane shows below its top row.
  virtual int RowsThatFit(TablePane) const { return 1; }
  virtual int HorizontalPosition() const { return 0; }
  virtual POINT ScrollOffset(TablePane) const { return {}; }
  // Fills in the header's height, the split bar and the locked width.
  virtual void AddMetrics(TableMetrics&) const {}
};

}  // namespace parlotte::table
