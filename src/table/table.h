// The table control: a grid of rows and columns with a cell editor, shown as a list or as a form.
// Its owner drives it with the TBM_ messages, and hears from it through TBN_ codes and hooks.
//
// Rows are signed 16-bit numbers. Normal rows count from 0, those of the split pane from
// kTblMinSplitRow. A row's number equals its position until a row before it is deleted "keeping
// numbers". Messages take numbers unless they say otherwise.
//
// Each column has an invisible child window, whose text is the title and whose control id is the
// column id: kTblFirstColumnId plus the creation index. Messages accept the id or the bare index.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/handles.h"
#include "platform/kernel/global_memory.h"
#include "platform/user/messages.h"

namespace parlotte {

inline constexpr int kTblMinSplitRow = -32750;
inline constexpr int kTblLastRow = 0x7FEF;      // The highest row there can be.
inline constexpr int kTblAfterRows = 0x7FF0;    // Behind the last row.
inline constexpr int kTblBeforeRows = -0x7FF0;  // Before the first row.
inline constexpr int kTblTempRow = -0x8000;     // A scratch row; as an answer, "no row".

using ColumnId = uint16_t;  // 0 is no column.
inline constexpr ColumnId kTblFirstColumnId = 0x8000;
inline constexpr ColumnId kTblNoColumn = 0xFFFF;

inline constexpr int kTblMaxCellSize = 0x7F00;  // With the text's terminator.
inline constexpr uint16_t kTblEditorId = 768;

// Window styles.
inline constexpr uint32_t TBS_MDICHILD = 0x0001;  // TableCreateParams is in the MDICREATESTRUCT.
inline constexpr uint32_t TBS_NOPARAMS = 0x4000;  // Ignore the creation parameter.

// Table flags. TBM_SetTableFlags and TBM_QueryTableFlags reach the low word.
inline constexpr uint32_t TBL_Flag_SizableCols = 0x0001;
inline constexpr uint32_t TBL_Flag_MovableCols = 0x0002;
inline constexpr uint32_t TBL_Flag_ShowVScroll = 0x0004;
inline constexpr uint32_t TBL_Flag_RightButtonSelects = 0x0008;
inline constexpr uint32_t TBL_Flag_EditorTakesInsert = 0x0010;
inline constexpr uint32_t TBL_Flag_AdjustableSplit = 0x0020;
inline constexpr uint32_t TBL_Flag_EditNoHideSel = 0x0040;
inline constexpr uint32_t TBL_Flag_SelectableCols = 0x0080;
inline constexpr uint32_t TBL_Flag_HScrollByCols = 0x0100;
inline constexpr uint32_t TBL_Flag_GrayedHeaders = 0x0200;
inline constexpr uint32_t TBL_Flag_ShowWaitCursor = 0x0400;
inline constexpr uint32_t TBL_Flag_SuppressRowLines = 0x0800;
inline constexpr uint32_t TBL_Flag_SingleSelection = 0x1000;
inline constexpr uint32_t TBL_Flag_SuppressLastColLine = 0x2000;
inline constexpr uint32_t TBL_Flag_EditLeftJustify = 0x4000;
// These are chosen at creation.
inline constexpr uint32_t TBL_Flag_Live = 0x01'0000;              // Has rows; else it is a design.
inline constexpr uint32_t TBL_Flag_Refetchable = 0x02'0000;       // Rows may be dropped for room.
inline constexpr uint32_t TBL_Flag_LimitDiscardable = 0x04'0000;  // Protected rows are not counted.
inline constexpr uint32_t TBL_Flag_TitleGraying = 0x08'0000;      // A double click grays a title.
inline constexpr uint32_t TBL_Flag_DesignSizing = 0x10'0000;      // See TableHooks::columnHeader.
inline constexpr uint32_t TBL_Flag_DragAutoScroll = 0x20'0000;    // Column drags scroll the view.
inline constexpr uint32_t TBL_Flag_MovableFields = 0x40'0000;     // In the form views.

// Row flags.
inline constexpr uint16_t ROW_HasData = 0x0001;  // Read-only.
inline constexpr uint16_t ROW_Selected = 0x0002;
inline constexpr uint16_t ROW_Edited = 0x0004;
inline constexpr uint16_t ROW_New = 0x0008;
inline constexpr uint16_t ROW_MarkDeleted = 0x0020;
inline constexpr uint16_t ROW_HideMarks = 0x0040;
inline constexpr uint16_t ROW_UnusedFlag1 = 0x0080;
inline constexpr uint16_t ROW_UnusedFlag2 = 0x0100;
inline constexpr uint16_t ROW_HasCellColors = 0x1000;  // Read-only.
inline constexpr uint16_t ROW_Hidden = 0x2000;

// Column flags.
inline constexpr uint32_t COL_Visible = 0x0001;
inline constexpr uint32_t COL_Editable = 0x0002;
inline constexpr uint32_t COL_Selected = 0x0004;
inline constexpr uint32_t COL_CreatedAtRunTime = 0x0008;  // Only kept for the owner.
inline constexpr uint32_t COL_HiddenText = 0x0010;
inline constexpr uint32_t COL_Grayed = 0x0020;
inline constexpr uint32_t COL_NoTitleGraying = 0x0040;
inline constexpr uint32_t COL_RightJustify = 0x0080;
inline constexpr uint32_t COL_CenterJustify = 0x0100;
inline constexpr uint32_t COL_ReadOnly = 0x0200;
inline constexpr uint32_t COL_UpperCase = 0x0400;
inline constexpr uint32_t COL_LowerCase = 0x0800;
inline constexpr uint32_t COL_IndicateOverflow = 0x1000;
inline constexpr uint32_t COL_FixedFormHeight = 0x01'0000;
inline constexpr uint32_t COL_HasFormPos = 0x02'0000;
inline constexpr uint32_t COL_RadioButtons = 0x04'0000;
inline constexpr uint32_t COL_CheckBox = 0x08'0000;
inline constexpr uint32_t COL_MultiLine = 0x10'0000;
inline constexpr uint32_t COL_IgnoreCase = 0x20'0000;

// Row header flags.
inline constexpr uint16_t TBL_RowHdr_MarkEdits = 0x01;
inline constexpr uint16_t TBL_RowHdr_ShowsColumn = 0x02;
inline constexpr uint16_t TBL_RowHdr_Sizable = 0x04;
inline constexpr uint16_t TBL_RowHdr_Visible = 0x08;
inline constexpr uint16_t TBL_RowHdr_ShareColor = 0x10;

// TBM_HitTest: what to look for, and what was found.
inline constexpr uint16_t TBL_Hit_ColumnEdge = 0x01;
inline constexpr uint16_t TBL_Hit_MovableTitle = 0x02;
inline constexpr uint16_t TBL_Hit_DesignEdge = 0x04;
inline constexpr uint16_t TBL_Hit_SelectableTitle = 0x08;
inline constexpr uint16_t TBL_Hit_RowHeaderEdge = 0x10;

// The text colour that takes a cell's own colour away; any value from 0x03000000 up does.
inline constexpr uint32_t kTblDefaultColor = 0x3000'0000;

// In place of a text, TBM_SetCellText takes these to choose the picture of a gauge cell.
inline constexpr uint16_t kTblFullGauge = 10002;
inline constexpr uint16_t kTblEmptyGauge = 10003;

enum class TableView : uint16_t { kNone, kColumns, kForm, kField, kSizedForm };
enum class CellType : uint8_t { kText = 0, kGauge = 1, kOwnerDrawn = 3 };
enum class TablePane : uint16_t { kNormal, kSplit };
enum class TableScrollMode : uint16_t { kAuto, kTop, kBottom };
enum class TableSelection : uint16_t { kRows, kColumns, kBoth };
enum class FetchResult : uint16_t { kNoRow, kFetched, kDeleted };
enum class ValidateResult : uint16_t {
  kRefuse,
  kAccept,
  kAcceptClearModified,  // The editor's modified flag is cleared.
  kAcceptDiscardEdit,    // And its text is not written to the row.
};

// Messages. "w" is wParam, "l" is lParam; "l: a, b" is its low and high word. Most answer 1 or 0.
// Those marked * are answered only by a live table. Those marked C go to a column window; with +
// they may go to the table as well, with the column in w.
enum : Message {
  TBM_SetHook = 1035,            // w: TableHookIndex; l: TableHooks with that hook. Answers 0.
  TBM_ClearSelection = 1036,     // * w: TableSelection.
  TBM_DeleteRow = 1037,          // * w: keep numbers; l: row, repaint.
  TBM_FetchRow = 1038,           // * l: row. Answers a FetchResult.
  TBM_FindNextRow = 1039,        // * l: TableRowSearch.
  TBM_FindPrevRow = 1040,        // * l: TableRowSearch.
  TBM_InsertRow = 1041,          // l: row. Answers the new row, or kTblTempRow.
  TBM_KillEdit = 1042,           // *
  TBM_KillFocus = 1043,          // *
  TBM_PaintRows = 1044,          // * l: first, last.
  TBM_QueryContext = 1045,       // * Answers the row.
  TBM_QueryFocus = 1046,         // * l: TableFocus.
  TBM_QueryRowFlags = 1047,      // w: mask; l: row.
  TBM_QueryScroll = 1048,        // w: TablePane; l: TableScrollState.
  TBM_Reset = 1049,              // *
  TBM_QueryVisibleRange = 1050,  // * w: TablePane; l: TableRowRange.
  TBM_Scroll = 1051,             // w: TableScrollMode; l: row or -1, column window or 0.
  TBM_SetContext = 1052,         // * l: row. An unfetched row gets empty cells.
  TBM_SetContextOnly = 1053,     // * l: row.
  TBM_SetFocusCell = 1054,       // * l: TableFocus.
  TBM_SetFocusRow = 1055,        // * l: row.
  TBM_SetRowFlags = 1056,        // * w: mask; l: row, set.
  TBM_SetRange = 1057,           // * l: first, last.
  TBM_DebugDump = 1058,          // *
  TBM_SetLive = 1059,            // w: live.
  TBM_QueryLive = 1060,
  TBM_Recreate = 1061,                   // l: TableCreateParams. The hooks are cleared.
  TBM_SetCellText = 1062,                // C+ l: text. For the context row.
  TBM_GetColumnWindow = 1063,            // w: column.
  TBM_GetCellText = 1064,                // * l: TableCell. Answers the length.
  TBM_GetRowCellText = 1065,             // * l: TableCell. Answers the length.
  TBM_QueryColumnCellType = 1066,        // C+
  TBM_QueryColumnWidth = 1067,           // C+
  TBM_SetRowCache = 1068,                // * w: rows in memory; l: make live, refetchable.
  TBM_QueryColumnPos = 1069,             // C+ Answers the display position, from 0.
  TBM_SetColumnPos = 1070,               // C+ l: position.
  TBM_SetColumnWidth = 1071,             // C+ l: pixels.
  TBM_QueryColumnCount = 1072,           //
  TBM_QueryColumnFlags = 1073,           // C l: mask.
  TBM_SetColumnFlags = 1074,             // C w: set; l: mask.
  TBM_CreateColumn = 1075,               // w: position; l: TableColumnDesc.
  TBM_GetColumnId = 1076,                // w: position. Answers the creation index, or -1.
  TBM_HitTest = 1077,                    // w: TBL_Hit_ mask; l: x, y.
  TBM_QueryMetrics = 1078,               // l: TableMetrics.
  TBM_SetUserWord = 1079,                // w: the value.
  TBM_GetRowCellTextLength = 1080,       // * w: column; l: row.
  TBM_GetCellTextLength = 1081,          // * w: column.
  TBM_PaintRowHeaders = 1082,            // * w: erase; l: first, last.
  TBM_SetCellData = 1083,                // C+ l: TableCell, of which only `contents` counts.
  TBM_GetRowCellData = 1084,             // l: TableCell. Answers the size.
  TBM_GetCellData = 1085,                // l: TableCell. Answers the size.
  TBM_GetRowCellDataLength = 1086,       // w: column; l: row.
  TBM_GetCellDataLength = 1087,          // w: column.
  TBM_DefineSplitWindow = 1088,          // * w: define; l: rows.
  TBM_SetDynamicRange = 1089,            // *
  TBM_SetDiscardable = 1090,             // * w: TBL_Flag_LimitDiscardable on or off.
  TBM_SetColumnMaxLength = 1091,         // C+ l: length.
  TBM_SetCellTextColor = 1092,           // C w: leave the row unprotected; l: colour.
  TBM_QueryCellTextColor = 1093,         // C
  TBM_SetTableFlags = 1094,              // w: mask; l: set.
  TBM_QueryTableFlags = 1095,            // * w: mask.
  TBM_GetHook = 1096,                    // w: TableHookIndex; l: TableHooks that receives it.
  TBM_QuerySplitWindow = 1097,           // * Answers the rows that the split pane shows.
  TBM_SetRowHeaderFlags = 1098,          // w: mask; l: set.
  TBM_SetRowHeaderWidth = 1099,          // w: pixels.
  TBM_SetRowHeaderColumn = 1100,         // w: column.
  TBM_QueryRowHeaderFlags = 1101,        // w: mask.
  TBM_QueryRowHeaderWidth = 1102,        //
  TBM_QueryRowHeaderColumn = 1103,       // * Answers the id, or kTblNoColumn.
  TBM_SetRowHeaderTitle = 1104,          // l: text.
  TBM_GetRowHeaderTitle = 1105,          // l: the std::string to assign. Answers the length.
  TBM_GetRowHeaderTitleLength = 1106,    //
  TBM_SetLockedColumns = 1107,           // w: count.
  TBM_QueryLockedColumns = 1108,         //
  TBM_SetOverflowChar = 1109,            // * w: the character.
  TBM_QueryOverflowChar = 1110,          // *
  TBM_QueryHorzScroll = 1111,            // * w: TablePane. Answers x, y.
  TBM_QueryFocusRow = 1112,              // *
  TBM_SwitchSplitFocus = 1113,           // *
  TBM_QueryDynamicRange = 1114,          // *
  TBM_QueryColumnMaxLength = 1115,       // C+
  TBM_CountRows = 1116,                  // * Answers the last row.
  TBM_SetView = 1117,                    // * w: TableView.
  TBM_QueryView = 1118,                  //
  TBM_QueryValidateResult = 1119,        // *
  TBM_FetchTempRow = 1120,               // * l: a 32-bit row. Answers a FetchResult.
  TBM_ProcessDeferred = 1121,            // *
  TBM_DestroyColumns = 1122,             //
  TBM_SetColumnFormPos = 1123,           // * C+ l: x, y.
  TBM_QueryColumnFormPos = 1124,         // * C+ Answers x, y.
  TBM_QueryFormPosUnchanged = 1125,      // *
  TBM_DefineRadioButtonColumn = 1126,    // * w: column. Runs a dialog.
  TBM_DefineCheckBoxColumn = 1127,       // * w: column. Runs a dialog.
  TBM_QueryColumnButtonDataSize = 1128,  // * w: column.
  TBM_GetColumnButtonData = 1129,        // * w: column; l: TableButtonData.
  TBM_QueryColumnButtonCount = 1130,     // * w: column. Answers the default button.
  TBM_SetColumnButtonData = 1131,        // * w: column; l: TableButtonData.
  TBM_SwapRows = 1132,                   // * l: two positions.
  TBM_GetFocusChangeColumn = 1133,       // * w: TBN_SetFocus or TBN_KillFocus. Answers a window.
  TBM_QueryFocusChangeWindow = 1134,     // * Answers the other window of a change of focus.
  TBM_CreateRowStore = 1135,             // Gives a table that is not live room for sample rows.
  TBM_QueryClickOutsideRows = 1136,      // * Whether the double click is below the last row.
  TBM_PeekRowCellData = 1137,            // l: TableCell. Does not fetch the row.
  TBM_QuerySavedRow = 1138,              // * The row that the focus is leaving, else the context.
};

// Notifications, to TableHooks::notify or else as WM_COMMAND to the parent. The argument is the id
// of the column concerned, or kTblNoColumn, unless it is said to be a row.
enum TableNotification : uint16_t {
  TBN_SetFocus = 1792,
  TBN_KillFocus = 1793,
  TBN_CellEdit = 1794,
  TBN_CellChanged = 1795,
  TBN_OutOfMemory = 1796,
  TBN_OutOfRoom = 1799,  // The table sends none; its owner takes one as it takes the two beside it.
  TBN_Click = 1800,
  TBN_DoubleClick = 1801,
  TBN_Destroy = 1802,
  TBN_CacheFull = 1803,
  TBN_ColumnSized = 1804,
  TBN_ColumnMoved = 1805,
  TBN_ColumnSelected = 1806,
  TBN_TitleGrayToggled = 1809,
  TBN_ColumnDeselected = 1810,
  TBN_RowEdited = 1811,
  TBN_EndEdit = 1812,
  TBN_EditSelChange = 1813,
  TBN_CaptionDoubleClick = 1814,
  TBN_RowHeaderClick = 1815,
  TBN_RowHeaderDoubleClick = 1816,
  TBN_CornerClick = 1817,
  TBN_CornerDoubleClick = 1824,
  TBN_ColumnSelectClick = 1825,
  TBN_CaptionRightClick = 1826,
  TBN_RightClick = 1827,
  TBN_CornerRightClick = 1828,
  TBN_FieldDoubleClick = 1829,
  TBN_FocusRowChanged = 1830,  // The position of the new focus row.
  TBN_ColumnButtonsChanged = 1831,
  TBN_RowDataDropped = 1832,  // The position of the row.
};

struct TableColumnDesc {
  int width = 0;  // In pixels.
  int maxLength = 0;
  uint32_t flags = 0;
  CellType cellType = CellType::kText;
  std::string title{};
  POINT formPos{};           // With COL_HasFormPos.
  std::string buttonData{};  // See TableButtonData.
  int defaultButton = 0;
};

struct TableCell {
  int row = 0;  // Only for the messages with "Row" in their name; the others use the context row.
  ColumnId column = 0;
  std::string contents{};
  // A read gives at most this many bytes of data, or this many less one characters of text, as
  // a buffer of this size with its terminating zero would hold. 0 reads all.
  int maximum = 0;
};

struct TableRowSearch {
  int row = 0;          // Where to start, exclusive; then the row found.
  uint16_t wanted = 0;  // Any of these flags; 0 accepts every row.
  uint16_t refused = 0;
};

struct TableFocus {
  int row = 0;
  HWND column{};
  int selectionStart = -1;  // For TBM_SetFocusCell. An end before the start selects the rest.
  int selectionEnd = -1;
};

struct TableScrollState {
  int topRow = 0;
  int minRow = 0;
  int maxRow = 0;
  int horizontalPosition = 0;
};

struct TableRowRange {
  int first = 0;
  int last = 0;
};

struct TableMetrics {
  int headerHeight = 0;
  int rowHeight = 0;
  int charWidth = 0;
  int textHeight = 0;
  int lineWidth = 0;
  int lineHeight = 0;
  int cellLeftMargin = 0;
  int cellTopMargin = 0;
  int splitBarTop = 0;
  int splitBarHeight = 0;
  int lockedWidth = 0;
};

// How a column shows in the form views. `bytes` is a run of zero-terminated texts and one more
// zero: the group's label, then a label and a value for each radio button; or a check box's label,
// its On value and its Off value.
struct TableButtonData {
  std::string bytes{};
  uint32_t flags = 0;  // COL_RadioButtons, COL_CheckBox or COL_MultiLine, and COL_IgnoreCase.
  int defaultButton = 0;
};

// A move of the focus. A row of -1 with kTblNoColumn is outside the table, and kTblNoColumn alone
// is a whole row. Both columns are 0 when it is the row being left that is validated.
struct TableFocusMove {
  ColumnId fromColumn = 0;
  int fromRow = 0;
  ColumnId toColumn = 0;
  int toRow = 0;
};

// What the owner may take over. Any hook may reset or destroy the table, or throw.
struct TableHooks {
  // These see each message of the table and its columns first; an answer ends the handling.
  std::optional<LResult> (*liveFilter)(const MSG& message) = nullptr;
  std::optional<LResult> (*designFilter)(const MSG& message) = nullptr;
  std::optional<LResult> (*editorFilter)(HWND column, const MSG& toEditor) = nullptr;
  LResult (*defaultProc)(HWND table, Message, WParam, LParam) = nullptr;
  LResult (*notify)(HWND table, TableNotification code, uint16_t argument) = nullptr;

  // Fills the context row. Without it the parent gets WM_USER (w: the table's id; l: table, row).
  FetchResult (*fetchRow)(HWND table, int32_t row) = nullptr;
  bool (*deferFetch)() = nullptr;          // True puts a fetch off until it answers false.
  int (*countRows)(HWND table) = nullptr;  // Of a dynamic range; negative fetches them all.

  ValidateResult (*validate)(HWND table, const TableFocusMove& move) = nullptr;
  bool (*tabPastLastRow)(HWND table) = nullptr;  // False ends editing.
  void (*editorCreated)(HWND editor, ColumnId column, int row) = nullptr;
  void (*columnDestroyed)(HWND column) = nullptr;
  // A press on a column's edge with TBL_Flag_DesignSizing; `position` counts from 1, the row header
  // being 0. True takes the press. Without it the parent gets WM_USER + 1.
  bool (*columnHeader)(HWND table, int position) = nullptr;

  // May change the colours of `dc`. Answers the background brush, or null.
  HBRUSH (*colors)(HWND table, HDC dc) = nullptr;
  void (*drawRowHeader)(HWND table, HDC dc, int row, uint16_t rowFlags, const RECT& cell) = nullptr;
  void (*drawCell)(HWND table, int row, ColumnId column, HDC dc, const RECT& cell) = nullptr;
  void (*afterPaint)(HWND table, HDC dc) = nullptr;
  void (*paintIcon)(HWND table, WParam, LParam) = nullptr;
  // False keeps the pixels and child windows in `area` from being scrolled.
  bool (*beforeScroll)(HWND table, POINT distance, const RECT& area) = nullptr;
  // The unit by which columns are scaled when the font changes.
  int (*fontWidth)(HFONT font) = nullptr;

  void (*initMenuPopup)(HWND table, HMENU popup, int index, bool isSystemMenu) = nullptr;
  void (*menuSelect)(HWND table, HMENU menu, uint16_t item, uint16_t flags) = nullptr;
  bool (*sysCommand)(HWND table, WParam command) = nullptr;  // True takes the command.

  // Stand in for GlobalAlloc and GlobalReAlloc for every global block of the table: its row store,
  // gap lists and column button data. The null handle refuses the memory. The table frees what it
  // was given with GlobalFree.
  HGLOBAL (*globalAlloc)(uint16_t flags, uint32_t size) = nullptr;
  HGLOBAL (*globalReAlloc)(HGLOBAL block, uint32_t size, uint16_t flags) = nullptr;

  // Kept for the owner, and given back, but never called.
  using SpareHook = void (*)();
  SpareHook spare11 = nullptr;
  SpareHook spare15 = nullptr;
  SpareHook spare16 = nullptr;
};

// The creation parameter of a table window.
struct TableCreateParams {
  int rowsInMemory = 0;  // 0 means 100.
  TableView view = TableView::kColumns;
  uint32_t flags = 0;
  HFONT font{};
  uint16_t rowHeaderFlags = 0;
  int rowHeaderWidth = 0;
  ColumnId rowHeaderColumn = kTblNoColumn;
  std::string rowHeaderTitle{};
  std::vector<TableColumnDesc> columns{};
  // Only these three of the hooks can be given at creation.
  ValidateResult (*validate)(HWND table, const TableFocusMove& move) = nullptr;
  HGLOBAL (*globalAlloc)(uint16_t flags, uint32_t size) = nullptr;
  HGLOBAL (*globalReAlloc)(HGLOBAL block, uint32_t size, uint16_t flags) = nullptr;
};

// The hooks by number, as TBM_SetHook and TBM_GetHook name them. 13 and 14 name none, and
// TBM_GetHook answers 0 for them.
enum TableHookIndex : uint16_t {
  TBH_AfterPaint = 0,
  TBH_LiveFilter = 1,
  TBH_InitMenuPopup = 2,
  TBH_PaintIcon = 3,
  TBH_MenuSelect = 4,
  TBH_SysCommand = 5,
  TBH_DesignFilter = 6,
  TBH_ColumnDestroyed = 7,
  TBH_Colors = 8,
  TBH_FetchRow = 9,
  TBH_Notify = 10,
  TBH_Spare11 = 11,
  TBH_DefaultProc = 12,
  TBH_Spare15 = 15,
  TBH_Spare16 = 16,
  TBH_GlobalAlloc = 17,
  TBH_GlobalReAlloc = 18,
  TBH_ColumnHeader = 19,
  TBH_Validate = 20,
  TBH_View21 = 21,
  TBH_View22 = 22,
  TBH_TabPastLastRow = 23,
  TBH_CountRows = 24,
  TBH_EditorCreated = 25,
  TBH_FontMetrics = 26,
  TBH_DrawCell = 27,
  TBH_DeferFetch = 28,
  TBH_EditorFilter = 29,
};

// Registers a table class and its companions: its first ten characters and ":Column", and so on.
bool TblRegisterClasses(std::string_view className);

enum class TableWindowKind { kOther, kTable, kColumn };
TableWindowKind TblGetWindowKind(HWND window);

// The hooks of a table, to read or to set; null for any other window. Not to be kept.
TableHooks* TblHooks(HWND table);

// What a table without a defaultProc hook does with the messages that it does not know.
LResult TblDefWindowProc(HWND table, Message message, WParam wParam, LParam lParam);

}  // namespace parlotte
