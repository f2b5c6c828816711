/*
 * Opens, places, fills and closes the window over a table's focus cell. TblBeginEdit closes the
 * former editor, creates a hidden clip with the new window inside, places both, and then shows the
 * clip and hands over the focus. The table's editor record, focus row and focus column tie the
 * steps together, and the window procedures use them to tell a live editor from a finished one.
 * FinishEditing empties that record before it writes the text back, so whatever runs during the
 * write finds no editor open.
 */
#include "table/cell_editor.h"

#include <utility>

#include "base/scope.h"
#include "base/words.h"
#include "platform/controls/edit.h"
#include "platform/keys.h"
#include "table/cells.h"
#include "table/painting.h"
#include "table/rows.h"

namespace parlotte::table {
namespace {

constexpr uint16_t kEditorClipId = 1024;
constexpr int kEndOfText = 0x7FFF;

// The room in a cell that its text leaves free; negative if the text does not fit.
int SpareWidth(const TableInstance& table, const Column& column, std::string_view text) {
  return column.width - kLine - table.metrics.charWidth - TextWidth(table, text);
}

uint32_t EditorStyle(const TableInstance& table, const Column& column, std::string_view text) {
  // A password edit has to be a single-line one, so hidden text goes without ES_MULTILINE.
  uint32_t style = column.Has(COL_HiddenText) ? ES_PASSWORD : ES_MULTILINE;
  if (table.Has(TBL_Flag_EditNoHideSel)) style |= ES_NOHIDESEL;
  if (column.Has(COL_UpperCase)) style |= ES_UPPERCASE;
  if (column.Has(COL_LowerCase)) style |= ES_LOWERCASE;
  if (table.isFormView() && column.Has(COL_MultiLine)) style |= WS_VSCROLL;
  // Text too wide for the cell is left unjustified, so that it starts at the left edge.
  if (!table.Has(TBL_Flag_EditLeftJustify) && SpareWidth(table, column, text) >= 0) {
    if (column.Has(COL_RightJustify)) style |= ES_RIGHT;
    if (column.Has(COL_CenterJustify)) style |= ES_CENTER;
  }
  return style;
}

// How far to the right of the editor's text the cell's text was drawn.
int TextOffset(const TableInstance& table, const Column& column, std::string_view text) {
  if (!table.Has(TBL_Flag_EditLeftJustify)) return 0;
  const int spare = std::max(SpareWidth(table, column, text), 0);
  if (column.Has(COL_CenterJustify)) return spare / 2;
  return column.Has(COL_RightJustify) ? spare : 0;
}

bool TblCreateEditorWindow(TableInstance& table, const Column& column, const EditorPlace& place,
                           std::string_view text) {
  const std::string tableClass = GetClassName(table.window);
  const bool isText = column.cellType == CellType::kText;
  const bool isList = table.viewKind == TableView::kColumns;
  // Made without WS_VISIBLE, so nothing shows until TblBeginEdit has placed the editor.
  const HWND clip =
      CreateWindow({.className = CompanionClass(
                        tableClass, isList ? kListClipClassSuffix : kFormClipClassSuffix),
                    .style = WS_CHILD | WS_CLIPSIBLINGS,
                    .parent = table.window,
                    .id = kEditorClipId});
  const HWND editor =
      CreateWindow({.className = isText ? std::string(kEditClass)
                                        : CompanionClass(tableClass, kCellFocusClassSuffix),
                    .text = text,
                    .style = WS_CHILD | WS_VISIBLE |
                             (isText ? place.style | EditorStyle(table, column, text) : 0),
                    .cx = place.rect.width(),
                    .cy = place.rect.height(),
                    .parent = clip,
                    .id = kTblEditorId});
  if (editor == HWND{}) {
    // table.editor is not set yet, so nobody else would destroy the clip.
    DestroyWindow(clip);
    TblNotifyParent(table, TBN_OutOfMemory);
    return false;
  }
  table.editor = {editor, clip};
  table.focusColumn = column.id();
  if (!isText) return true;
  if (table.font != HFONT{}) SendMessage(editor, WM_SETFONT, Raw(table.font));
  if (column.Has(COL_HiddenText)) SendMessage(editor, EM_SETPASSWORDCHAR, ' ');
  SendMessage(editor, EM_LIMITTEXT, static_cast<WParam>(column.maxLength));
  SendMessage(editor, EM_SETMODIFY, TblGetCellModified(table, table.focusRow, column));
  // Comes last, so that the set-up messages above reach the plain edit control and not the owner's
  // editor filter.
  SetWindowProc(editor, CELLEDITWNDPROC);
  return true;
}

// Hands the editor the press that opened it, so that dragging on selects text.
void ReplayClick(HWND editor, POINT point) {
  SendMessage(editor, WM_LBUTTONDOWN, MK_LBUTTON, point);
  // If the button is up already, its release went to another window. Without this one the edit
  // control would go on selecting as if the mouse were still dragging.
  if (!IsKeyDown(VK_LBUTTON)) SendMessage(editor, WM_LBUTTONUP, 0, point);
}

}  // namespace

bool TblBeginEdit(TableInstance& table, const Column& column, const CaretRequest& caret) {
  TblEndEditor(table);
  // The view may have a control of its own for the column; then no editor window is made.
  if (table.view()->FocusControl(column)) return true;
  const auto place = table.view()->PlaceOfEditor(table.focusRow, column);
  if (!place || table.PositionOf(column) < 0) return false;
  TblClearSelection(table, TableSelection::kBoth);

  const std::string text = StoredCellText(table, table.focusRow, column);
  if (!TblCreateEditorWindow(table, column, *place, text)) return false;
  const HWND editor = table.editor.window;
  PlaceEditor(table);
  if (!caret.click) SelectEditorText(table, caret);
  ShowWindow(table.editor.clip, SW_SHOWNA);
  table.contextRow = table.focusRow;
  SetFocus(editor);

  const bool isText = column.cellType == CellType::kText;
  // SetFocus runs focus handlers, which may have moved the focus or closed the editor, so the
  // click is replayed only if the focus has stayed.
  if (caret.click && isText && GetFocus() == editor) {
    const int offset = TextOffset(table, column, text);
    // The pointer moves along with the text, to stay on the same letter. A click 45 pixels into a
    // cell whose text was drawn 40 to the right is replayed at 5.
    if (offset != 0) SetCursorPos(GetCursorPos() - POINT{offset, 0});
    ReplayClick(editor, *caret.click - place->rect.topLeft() - POINT{offset, 0});
  }
  if (editor != table.editor.window) return true;
  if (caret.click) {
    // Lets AsSeenByUser recognise the second click of a double click.
    table.editor.clickTime = GetMessageTime();
    table.editor.clickPoint = GetCursorPos();
  }
  if (isText && table.hooks.editorCreated) {
    table.hooks.editorCreated(editor, column.id(), table.rows.PositionToNumber(table.focusRow));
  }
  return true;
}

void TblEndEditor(TableInstance& table) {
  // The owner hears that the editor loses the focus, and may open another one.
  while (IsWindow(table.editor.window)) {
    // A copy, because FinishEditing clears the table's record and the clip still has to be
    // destroyed.
    const CellEditor closing = table.editor;
    // The focus leaves while the editor is still on record; HandleCellMessage would ignore the
    // loss of focus afterwards.
    if (GetFocus() == closing.window) SetFocus(table.window);
    FinishEditing(table, closing.window);
    DestroyWindow(closing.clip);
  }
}

void FinishEditing(TableInstance& table, HWND editor) {
  // Reached from TblEndEditor and again from WM_DESTROY. The first call clears the record, so the
  // second stops here.
  if (table.editor.window != editor) return;
  const ColumnPtr column = table.FocusColumn();
  const CellEditor closing = std::exchange(table.editor, {});
  table.focusColumn = 0;
  if (!column || column->cellType != CellType::kText) return;

  const int row = table.focusRow;
  if (closing.wasTyped || closing.wasSet) {
    std::string text;
    // Asks the edit control directly, past CELLEDITWNDPROC and the owner's filter.
    EditProc(editor, WM_GETTEXT, 0, &text);
    StoreCellText(table, row, *column, text);
  }
  TblSetCellModified(table, row, *column, !!EditProc(editor, EM_GETMODIFY, 0, {}));
  // Text set by the program is stored too, but the owner hears only of typing.
  if (closing.wasTyped) {
    const ScopedValue context(table.contextRow, row);
    TblNotifyParent(table, TBN_CellChanged, column->id());
  }
}

void PlaceInClip(HWND clip, HWND child, const RECT& rect, const RECT& area) {
  const RECT shown = IntersectRect(rect, area);
  MoveWindow(clip, shown);
  // The child's place counts from the clip's corner. With the cell's left edge at 50 and the
  // area's at 80, the clip starts at 80 and the child at -30, which cuts off the hidden part.
  MoveWindow(child, shown.empty() ? RECT::At({}, rect.size()) : rect.Moved(-shown.topLeft()));
}

void PlaceEditor(TableInstance& table) {
  const ColumnPtr column = table.FocusColumn();
  const auto place = column ? table.view()->PlaceOfEditor(table.focusRow, *column) : std::nullopt;
  if (!place) return;
  const HWND editor = table.editor.window;
  PlaceInClip(table.editor.clip, editor, place->rect, place->area);
  RECT text = GetClientRect(editor).Inflated(-table.metrics.charWidth / 2, 0);
  SendMessage(editor, EM_SETRECTNP, 0, &text);
}

void SetEditorText(TableInstance& table, std::string_view text) {
  // EN_CHANGE tells a message from typing by this.
  table.editor.isBeingSet = true;
  const ScopeExit done([&] { table.editor.isBeingSet = false; });
  // Makes FinishEditing store the text although nobody typed it.
  table.editor.wasSet = true;
  SetWindowText(table.editor.window, text.substr(0, kTblMaxCellSize - 1));
  SelectEditorText(table, {});
}

void SelectEditorText(TableInstance& table, const CaretRequest& caret) {
  const int start = std::clamp(caret.selectionStart, 0, kEndOfText);
  // An end before the start means the rest of the text: 3 and -1 select from 3 onwards.
  const int end =
      caret.selectionEnd < start ? kEndOfText : std::min(caret.selectionEnd, kEndOfText);
  SendMessage(table.editor.window, EM_SETSEL, 0, POINT{start, end});
}

// The edit control sends WM_CTLCOLOR and WM_COMMAND to its parent, which is the clip, so they are
// passed on to the table.
LResult TBLCLIPWNDPROC(HWND clip, Message message, WParam wParam, LParam lParam) {
  switch (message) {
    case WM_ERASEBKGND: return 0;
    case WM_CTLCOLOR:
    case WM_COMMAND: return SendMessage(GetParent(clip), message, wParam, lParam);
    default: return DefWindowProc(clip, message, wParam, lParam);
  }
}

}  // namespace parlotte::table
