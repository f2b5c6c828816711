// The window that lies over the focus cell: an edit control for text, else an inverted picture of
// the cell. It sits in a clip window, which keeps it off the headers and the other pane.
#pragma once

#include "table/focus.h"

namespace parlotte::table {

// Opens a cell of the focus row.
bool TblBeginEdit(TableInstance& table, const Column& column, const CaretRequest& caret);
// Closes the editor without validation; a changed text goes back into the row.
void TblEndEditor(TableInstance& table);
// Follows the focus cell after a scroll or a change of layout.
void PlaceEditor(TableInstance& table);

void SetEditorText(TableInstance& table, std::string_view text);
void SelectEditorText(TableInstance& table, const CaretRequest& caret);

// Puts a clip window where `rect` meets `area`, and its child at `rect`.
void PlaceInClip(HWND clip, HWND child, const RECT& rect, const RECT& area);

LResult CELLEDITWNDPROC(HWND editor, Message message, WParam wParam, LParam lParam);
LResult CELLLONGWNDPROC(HWND window, Message message, WParam wParam, LParam lParam);
LResult TBLCLIPWNDPROC(HWND clip, Message message, WParam wParam, LParam lParam);

// Writes the editor's text and modified flag into the row, as the editor goes.
void FinishEditing(TableInstance& table, HWND editor);

}  // namespace parlotte::table
