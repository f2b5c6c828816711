/*
 * Connects a table control to the item windows by setting hooks in it. WndAttachTableWindow
 * chooses them by mode: both modes share one message filter, a live table adds validation, cell
 * editing and row marks, and a table in design adds selection marks. The filter, WndTableHostHook,
 * sees the messages of the table and its columns and offers them to one handler after another. The
 * first result ends the path; an empty one lets the message go on.
 */
#include "windows/table_host.h"

#include <vector>

#include "platform/controls/controls.h"
#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "resources/window_art.h"
#include "table/table.h"
#include "windows/colors.h"
#include "windows/design_state.h"
#include "windows/drag_mode.h"
#include "windows/drag_start.h"
#include "windows/focus.h"
#include "windows/fonts.h"
#include "windows/form/palettes.h"
#include "windows/form/scrolling.h"
#include "windows/identity.h"
#include "windows/input_mask_filter.h"
#include "windows/item_state.h"
#include "windows/procs/child_frame.h"
#include "windows/query/query_objects.h"
#include "windows/table_notify.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

// The table's own messages concern neither the application nor the editor.
constexpr Message kLastTableMessage = WM_USER + 199;

// Where the table has a use for a press itself.
constexpr uint16_t kLiveGrips =
    TBL_Hit_ColumnEdge | TBL_Hit_MovableTitle | TBL_Hit_SelectableTitle | TBL_Hit_RowHeaderEdge;
constexpr uint16_t kDesignGrips = kLiveGrips | TBL_Hit_DesignEdge;

constexpr int kOutsideTable = -1;

bool IsTableMessage(Message message) { return message >= WM_USER && message <= kLastTableMessage; }
bool IsChildTable(HWND table) { return WndGetItemType(table) == ItemType::kChildTable; }

// Asks the table itself whether the point lies on one of the given parts, so the answer follows
// its current layout.
bool Claims(HWND table, uint16_t grips, POINT point) {
  return static_cast<bool>(SendMessage(table, TBM_HitTest, grips, point));
}

// A column takes its mode and slot from the table, whose data must therefore exist already. A
// column that has data is left as it is, so adopting twice does no harm.
void AdoptColumn(HWND column) {
  const WindowData& table = WndData(GetParent(column));
  if (WndIsItemWindow(column)) return;
  WndInitItemData(column, {.type = ItemType::kColumn, .mode = table.mode, .slot = table.slot});
}

void SetValid(HWND column, bool valid) {
  // A window without item data is passed over.
  if (WindowData* data = WndFindData(column)) data->field.valid = valid;
}

// What a table does alike in both modes.
std::optional<LResult> HandleAppearance(const MSG& message) {
  const HWND table = message.hwnd;
  switch (message.message) {
    case WM_PAINT:
      // Only a minimized table is painted here; otherwise the table paints itself.
      if (!IsIconic(table)) return std::nullopt;
      WndPaintIconic(table, PaintDC(table));
      return 0;
    case WM_QUERYDRAGICON: return WndQueryDragIcon(table);
    case WM_ACTIVATE:
    case WM_MDIACTIVATE:
    case WM_QUERYNEWPALETTE:
    case WM_PALETTECHANGED: return WndHandlePalette(message);
    case WM_NCPAINT:
      if (!WndNeeds3dBorder(table)) return std::nullopt;
      // The table draws its own frame first and the forwarded message follows. The result is 0
      // because the default work has been done by then and must not be repeated.
      TblDefWindowProc(table, message.message, message.wParam, message.lParam);
      WndForwardFrameMessage(message);
      return 0;
    case WM_WINDOWPOSCHANGING:
    case WM_WINDOWPOSCHANGED: WndForwardFrameMessage(message); return std::nullopt;
    default: return std::nullopt;
  }
}

std::optional<LResult> SetLiveCursor(const MSG& message) {
  const HWND table = message.hwnd;
  // In WM_SETCURSOR the low word of lParam, read here as x, is the hit-test code and not a
  // coordinate. The wait cursor goes before the drag cursor.
  if (WndHooks().runtime.waitCursor(table, message.lParam.point().x)) return true;
  if (!WndIsDragSource(table)) return std::nullopt;
  FedSetWindowCursor(table);
  return true;
}

std::optional<LResult> HandleLiveMessage(const MSG& message) {
  const HWND table = message.hwnd;
  // Tracking comes before everything else, so that it sees each message before a new drag can be
  // detected.
  if (const auto result = WndDragTrack(message)) return result;
  // A press on a title or an edge that the table uses itself must not start a drag; every other
  // message is offered to the detection.
  if (message.message != WM_LBUTTONDOWN || !Claims(table, kLiveGrips, message.lParam.point())) {
    if (const auto result = FedDragDetect(table, message)) return result;
  }
  if (message.message == WM_SETCURSOR) return SetLiveCursor(message);
  // wParam is the window that loses the focus. When it is a child of the table, such as a cell's
  // editor, the focus only moves within the table and nothing is scrolled.
  if (message.message == WM_SETFOCUS && !IsChild(table, HWND{message.wParam})) {
    WndScrollChildIntoView(table);
  }
  return std::nullopt;
}

// The table keeps the mouse on its titles and their edges, where columns are chosen, moved and
// sized.
bool IsForDesigner(HWND table, POINT point) {
  // During a drag or in tab order mode the designer gets the mouse even over the titles and edges.
  return WndDesignState().dragRunning || WndIsFormInTabOrder(table) ||
         !Claims(table, kDesignGrips, point);
}

std::optional<LResult> HandleDesignMouse(const MSG& message) {
  const HWND table = message.hwnd;
  if (!IsForDesigner(table, message.lParam.point())) return std::nullopt;
  // For a child table the message ends here even if the hook has no answer, so the table does not
  // act on the mouse as well.
  if (IsChildTable(table)) return WndHooks().design.childGesture(message).value_or(0);
  if (message.message != WM_LBUTTONDOWN || !WndClickContainer(table, message.wParam)) return 0;

  // A caption includes WS_DLGFRAME, so a window without that style has no title bar to be dragged
  // by.
  const bool hasNoCaption = !(GetWindowStyle(table) & WS_DLGFRAME) && !WndIsAccessoryClient(table);
  // SC_MOVE with HTCAPTION added starts a move as if a title bar had been pressed, so the window
  // can be dragged by its body.
  if (hasNoCaption) SendMessage(table, WM_SYSCOMMAND, SC_MOVE + WParam{HTCAPTION});
  return 0;
}

std::optional<LResult> SetDesignCursor(const MSG& message) {
  const HWND table = message.hwnd;
  // WM_SETCURSOR does not carry the mouse position, so it is fetched.
  const POINT point = ScreenToClient(table, GetCursorPos());
  if (message.lParam.low() != HTCLIENT || !IsForDesigner(table, point)) return std::nullopt;
  WndHooks().design.setItemCursor(table, point);
  return true;
}

std::optional<LResult> HandleDesignMessage(const MSG& message) {
  const HWND table = message.hwnd;
  const DesignHooks& design = WndHooks().design;
  switch (message.message) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP: return HandleDesignMouse(message);
    case WM_SETCURSOR: return SetDesignCursor(message);
    case WM_WINDOWPOSCHANGED: WndFollowVisibility(table); return std::nullopt;
    case WM_SIZE: WndRefreshQueryPanel(table); return std::nullopt;
    case WM_NCHITTEST:
    case WM_NCLBUTTONDOWN:
    // A child table is not a form, so these messages of it go on to the table.
    case WM_CHAR: return IsChildTable(table) ? std::nullopt : design.formMessage(message);
    default: return std::nullopt;
  }
}

std::optional<LResult> Finish(HWND window) {
  // The selection lets go of the window first and its data is freed last. The empty result still
  // passes WM_NCDESTROY on to the table.
  if (!WndIsLive(window)) WndHooks().design.setSelected(window, false, SelectionChange::kDestroyed);
  if (WndIsTableClass(window)) WndSetOleObject(window, ObjHandle::kNone);
  WndFreeItemData(window);
  return std::nullopt;
}

// A text that the program puts into a cell gets the literals of the column's mask.
std::optional<LResult> MaskCellText(const MSG& message) {
  const std::optional<std::string_view> text = message.lParam.Text();
  if (!text || !WndIsColumn(message.hwnd)) return std::nullopt;
  const std::string masked = WndApplyInputMask(message.hwnd, *text);
  // The text sent below comes through this hook again and ends here once the mask leaves it
  // unchanged. Masking a text that is already masked must therefore give the same text, or the
  // sending would not stop.
  if (masked == *text) return std::nullopt;
  return SendMessage(message.hwnd, message.message, message.wParam, masked);
}

// Sees every message of a table and of its columns.
std::optional<LResult> WndTableHostHook(const MSG& message) {
  const HWND window = message.hwnd;
  if (message.message == WM_NCCREATE) AdoptColumn(window);
  // Creation and destruction are dealt with before any hook, for columns as well as tables.
  if (message.message == WM_NCDESTROY) return Finish(window);
  if (message.message == TBM_SetCellText) return MaskCellText(message);
  if (IsTableMessage(message.message)) return std::nullopt;

  const RuntimeHooks& runtime = WndHooks().runtime;
  if (const auto result = runtime.preMessage(message)) return result;
  // Columns go no further: the mode handlers, the appearance and postMessage are for the table
  // alone.
  if (!WndIsTableClass(window)) return std::nullopt;
  if (const auto result =
          WndIsLive(window) ? HandleLiveMessage(message) : HandleDesignMessage(message)) {
    return result;
  }
  if (const auto result = HandleAppearance(message)) return result;
  return runtime.postMessage(message);
}

// Sees what is sent to the editor of a cell. The runtime comes first, then the column's input
// mask, then drag detection on behalf of the table.
std::optional<LResult> WndTableEditHook(HWND column, const MSG& toEditor) {
  // When the editor goes, its column no longer counts as holding an unchecked edit.
  if (toEditor.message == WM_DESTROY) SetValid(column, true);
  if (const auto result = WndHooks().runtime.editChildMessage(column, toEditor)) return result;
  if (const auto result = WndInputMaskFilter(column, toEditor)) return result;
  return FedDragDetect(GetParent(column), toEditor);
}

void WndTableCellHook(HWND editor, ColumnId column, int /*row*/) {
  // An editor that opens with its text already modified leaves its column's field to be validated.
  if (SendMessage(editor, EM_GETMODIFY))
    SetValid(GetDlgItem(WndDropTargetOf(editor), column), false);
}

// A side of the move that is outside the table is reported as TBL_TempRow; row 5 stays 5.
int32_t RowOfMove(int row) { return TblRowToLong(row == kOutsideTable ? kTblTempRow : row); }

bool MayMoveFocus(HWND table, const TableFocusMove& move) {
  // With no column on either side and a row to leave, only the row changes, and the runtime
  // decides. Otherwise the column to be entered is asked, or, if there is none, the item that has
  // the focus is validated.
  if (move.fromColumn == 0 && move.toColumn == 0 && move.fromRow != kOutsideTable) {
    return WndHooks().runtime.validateRow(table, RowOfMove(move.fromRow), RowOfMove(move.toRow));
  }
  const HWND column = GetDlgItem(table, move.toColumn);
  if (WndIsColumn(column)) return WndSetFocusItem(column, RowOfMove(move.toRow));
  return WndValidateFocusItem(table, AfterValidation::kForgetOwner);
}

ValidateResult ValidateMove(HWND table, const TableFocusMove& move) {
  return MayMoveFocus(table, move) ? ValidateResult::kAccept : ValidateResult::kRefuse;
}

void DrawRowMark(HWND /*table*/, HDC dc, int /*row*/, uint16_t flags, const RECT& cell) {
  if ((flags & ROW_HideMarks) || !(flags & (ROW_MarkDeleted | ROW_New | ROW_Edited))) return;
  // One mark is shown for each row: deleted goes before new and new before edited, so a new row
  // that has been edited shows kNewRowMark.
  const TextArt& mark = flags & ROW_MarkDeleted ? kDeletedRowMark
                        : flags & ROW_New       ? kNewRowMark
                                                : kEditedRowMark;
  const SavedDC saved(dc);
  // Keeps a mark larger than the cell from running into its neighbours.
  IntersectClipRect(dc, cell);
  DrawGlyph(dc, cell, mark, GetTextColor(dc));
}

void DrawDesignMarks(HWND table, HDC dc) {
  WndHooks().design.drawSelection(table, dc);
  // The tab number belongs to a child table, and only while its form shows the tab order.
  if (IsChildTable(table) && WndIsFormInTabOrder(table)) WndHooks().design.drawTabNumber(table);
}

// The marks along its edges must not be scrolled into the middle.
bool FedTableScrollHook(HWND table, POINT /*distance*/, const RECT& /*area*/) {
  if (WndData(table).marks.selected) InvalidateRect(table);
  return true;
}

}  // namespace

int32_t TblRowToLong(int row) {
  // Only the low 16 bits count, read as signed: 65000 is taken as -536. The special rows are
  // compared in that form and become the numbers that application code uses.
  switch (static_cast<int16_t>(row)) {
    case kTblAfterRows: return TBL_MaxRow;
    case kTblBeforeRows: return TBL_MinRow;
    case kTblTempRow: return TBL_TempRow;
    default: return static_cast<int16_t>(row);
  }
}

void WndAttachTableWindow(HWND table) {
  if (!TblHooks(table)) return;
  TableHooks hooks{.liveFilter = WndTableHostHook,
                   .designFilter = WndTableHostHook,
                   .notify = WndTableNotify,
                   .colors = WndPrepareChildColors,
                   .fontWidth = [](HFONT font) { return WndGetFontCell(font).cx; }};
  // Only the hooks listed here are sent to the table, so a new one needs its member set in hooks
  // and its index in this list.
  std::vector<TableHookIndex> installed = {TBH_LiveFilter, TBH_DesignFilter, TBH_Notify, TBH_Colors,
                                           TBH_FontMetrics};
  if (WndIsLive(table)) {
    hooks.validate = ValidateMove;
    hooks.editorFilter = WndTableEditHook;
    hooks.editorCreated = WndTableCellHook;
    hooks.drawRowHeader = DrawRowMark;
    installed.insert(installed.end(),
                     {TBH_Validate, TBH_EditorFilter, TBH_EditorCreated, TBH_View22});
  } else {
    hooks.afterPaint = DrawDesignMarks;
    hooks.beforeScroll = FedTableScrollHook;
    installed.insert(installed.end(), {TBH_AfterPaint, TBH_View21});
  }
  for (const TableHookIndex index : installed) {
    SendMessage(table, TBM_SetHook, index, static_cast<const TableHooks*>(&hooks));
  }
  // Follows the loop, so the hooks are set by the time the runtime connects to the table.
  if (WndIsLive(table)) WndHooks().runtime.connectTable(table);
  // Columns made before the hooks were set have missed the WM_NCCREATE handling and get their data
  // here; later ones get it in WndTableHostHook.
  for (HWND child : ChildWindows(table)) {
    if (TblGetWindowKind(child) == TableWindowKind::kColumn) AdoptColumn(child);
  }
}

}  // namespace parlotte
