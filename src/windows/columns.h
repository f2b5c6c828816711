// The state of a table's column, which its table keeps, as if the column were any other child.
#pragma once

#include <string>
#include <string_view>

#include "platform/user/handles.h"
#include "support/formats/value_conversion.h"

namespace parlotte {

struct TableFocus;

bool ColumnIsVisible(HWND column);
void SetColumnVisible(HWND column, bool visible);
bool ColumnIsEnabled(HWND column);
void SetColumnEnabled(HWND column, bool enabled);
// Only Invisible, Uppercase and Lowercase concern the table.
uint32_t ColumnFlagsForFormat(FormatCode code);
void SetColumnFormat(HWND column, FormatCode code);

// These concern its cell in the table's context row.
bool ColumnIsEdited(HWND column);
void SetColumnEdited(HWND column, bool edited);
std::string ColumnText(HWND column);
bool SetColumnText(HWND column, std::string_view text);

// Whether the table's focus cell lies in the column.
bool ColumnHasFocus(HWND column);
void ScrollToColumn(HWND column);

// Moves the focus to a cell as application code asks for it. During a validation that is put off
// until kMsgSetFocusCell arrives.
bool WndSetAppFocusCell(HWND table, TableFocus cell);
void WndFocusWaitingCell(HWND table);

// Whether a table shows one row as fields, and not many as a list.
bool TableShowsAsForm(HWND table);

// For tables in design mode.
void SetColumnSelected(HWND column, bool selected);
// Shows the text in the column's cell of the sample row, which is added if the table has none.
void SetColumnSampleText(HWND column, std::string_view text);
int ColumnWidth(HWND column);
// The column that shows to the left of it; null for the first.
HWND ColumnBefore(HWND column);
int TableHeaderHeight(HWND table);
void TableShowDesignScrollBars(HWND table, bool show);

}  // namespace parlotte
