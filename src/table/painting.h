// WM_PAINT, and the drawing that the views share.
#pragma once

#include "table/model/instance.h"

namespace parlotte::table {

void TblPaint(TableInstance& table);

// Gives a context the table's colours, and returns the owner's background brush, if any.
HBRUSH TblSetDefaultColors(TableInstance& table, HDC dc);

// The lines of a title, at least one. They end in CR or CR LF.
std::vector<std::string_view> TitleLines(std::string_view title);

// The width of a text in the table's font.
int TextWidth(const TableInstance& table, std::string_view text);

// A solid line is a fill in the context's text colour.
void DrawSolidLine(HDC dc, const RECT& rect);

struct CellLook {
  bool usesCellColor = true;
  bool breaksWords = false;
};
// `row` is a position, and the text starts at the top of `rect`.
void TblDrawCell(TableInstance& table, HDC dc, int row, const Column& column, const RECT& rect,
                 CellLook look = {});
// The edit marks go in `marks`, or the text of the row header's column in `text`.
void DrawRowHeaderCell(TableInstance& table, HDC dc, int row, const RECT& marks, const RECT& text);

}  // namespace parlotte::table
