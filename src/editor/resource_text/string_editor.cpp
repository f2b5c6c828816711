// Edit Strings: the application's string constants in a table, where their texts can be changed.

#include "editor/resource_text/resource_text.h"
#include "editor/resource_text/resource_values.h"
#include "editor/state.h"
#include "outline/outlines.h"
#include "outline/strings.h"
#include "platform/user/user.h"
#include "resources/editor/dialogs.h"
#include "resources/string_id.h"
#include "services/dialogs.h"
#include "table/table.h"

namespace parlotte {
namespace {

constexpr ColumnId kNameColumn = kTblFirstColumnId;
constexpr ColumnId kTextColumn = kTblFirstColumnId + 1;

constexpr int kRowsInMemory = 6000;
constexpr int kColumnWidth = 200;
constexpr int kLongestName = 32;
constexpr int kLongestText = 1000;

// Attached to the table: the constant of each of its rows.
using Constants = std::vector<Symbol>;

// Taken once, when the dialog is set up. Row n of the table stands for element n from then on,
// both when a row is filled and when its text is stored, so the order must not change in between.
Constants FindConstants() {
  Constants constants;
  SymEnumAll([&](const Symbol& symbol) {
    if (resource_text::IsStringConstant(symbol)) constants.push_back(symbol);
    return true;
  });
  return constants;
}

TableColumnDesc Column(StringId title, int maxLength, uint32_t flags) {
  return {.width = kColumnWidth,
          .maxLength = maxLength,
          .flags = flags,
          .title = std::string(LoadString(title))};
}

FetchResult FillRow(HWND table, int32_t row) {
  const Constants& constants = *WindowAttachment<Constants>(table);
  // Rows are fetched on demand, and this answer tells the table that the constants have come to an
  // end.
  if (row >= std::ssize(constants)) return FetchResult::kNoRow;
  SendMessage(table, TBM_SetCellText, kNameColumn, constants[row].name);
  // The symbol holds only the handle of the text, so the text itself is looked up at each fetch.
  SendMessage(table, TBM_SetCellText, kTextColumn, StrText({constants[row].value}));
  return FetchResult::kFetched;
}

// The dialog hears nothing of the table: a row number sent as a command would read as OK or Cancel.
LResult IgnoreTable(HWND /*table*/, TableNotification /*code*/, uint16_t /*argument*/) {
  return {};
}

void SetUpTable(HWND table) {
  TableCreateParams params{
      .rowsInMemory = kRowsInMemory,
      .flags = TBL_Flag_Live | TBL_Flag_Refetchable | TBL_Flag_SizableCols | TBL_Flag_GrayedHeaders,
      .font = HFONT{SendMessage(GetParent(table), WM_GETFONT).low()},
      .columns = {Column(StringId::kStringIdColumn, kLongestName, COL_Visible),
                  Column(StringId::kStringTextColumn, kLongestText, COL_Visible | COL_Editable)},
  };
  if (!SendMessage(table, TBM_Recreate, 0, &params)) return;
  // FillRow uses the attached constants without a test, so they must be in place before the hook
  // is set and the first row is fetched.
  AttachToWindow<Constants>(table, FindConstants());
  TblHooks(table)->fetchRow = FillRow;
  TblHooks(table)->notify = IgnoreTable;
  SendMessage(table, TBM_SetDynamicRange);
  SendMessage(table, TBM_SetFocusRow, 0, 0);
  SendMessage(table, TBM_SetRowFlags, ROW_Selected, MakeLong(0, true));
}

void StoreEditedTexts(HWND table) {
  const AppWaitCursor hourglass;
  // Ends an edit that is still open in a cell before the edited rows are looked for.
  SendMessage(table, TBM_KillEdit);
  // The search begins before the first row so that row 0 is examined too. Each find leaves its row
  // in edited, where the next search goes on from.
  TableRowSearch edited{.row = kTblBeforeRows, .wanted = ROW_Edited};
  while (SendMessage(table, TBM_FindNextRow, 0, &edited)) {
    TableCell text{.row = edited.row, .column = kTextColumn};
    SendMessage(table, TBM_GetRowCellText, 0, &text);
    const Symbol& constant = WindowAttachment<Constants>(table)->at(edited.row);
    // The application counts as modified only if at least one text was really stored.
    if (StrSetText({constant.value}, text.contents)) AppMarkModified();
  }
}

LResult DLGSTREDITPROC(HWND dialog, Message message, WParam wParam, LParam /*lParam*/) {
  const HWND table = GetDlgItem(dialog, string_table_ids::kTable);
  if (message == WM_INITDIALOG) {
    SetUpTable(table);
    // For WM_INITDIALOG, true lets the system give the focus to the dialog's first control.
    return true;
  }
  // Commands other than OK and Cancel are left unhandled and do not close the dialog.
  if (message != WM_COMMAND || (wParam != IDOK && wParam != IDCANCEL)) return false;
  // The texts are stored before EndDialog, while the table and its attached constants still exist.
  // Cancel skips this, and since edits live only in the table until then, they are dropped with
  // it.
  if (wParam == IDOK) StoreEditedTexts(table);
  EndDialog(dialog, wParam == IDOK);
  return true;
}

}  // namespace

void EdcEditStrings() { AppDialogBox(kStringTableDialog, Editor().mainWindow, DLGSTREDITPROC); }

}  // namespace parlotte
