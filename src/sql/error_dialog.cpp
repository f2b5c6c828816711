/*
 * Shows a database error with its statement, number, position and explanation, and lets the user
 * continue or halt. The dialog procedure fills the controls once at the start, then turns the
 * buttons into the result that SqlShowErrorDialog returns. SqlErrorDetails builds the explanation
 * from the error table and can be used without the dialog.
 */
#include "sql/error_dialog.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "base/words.h"
#include "platform/controls/edit.h"
#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "resources/dialogs/sql_error.h"
#include "resources/string_id.h"
#include "services/dialogs.h"

namespace parlotte {
namespace {

using namespace sql_error_dialog;

// Pairs are reduced to "\n" first; otherwise an existing "\r\n" would become "\r\r\n".
std::string WithCrLf(std::string_view text) {
  return ReplaceAll(ReplaceAll(text, "\r\n", "\n"), "\n", "\r\n");
}

void SelectOffendingWord(HWND dialog, std::string_view statement, size_t position) {
  const std::string shown = WithCrLf(statement);
  // The position counts characters of the original statement, so the part before it is converted
  // too: in "a\nbc", position 2 becomes 3.
  const size_t start = WithCrLf(statement.substr(0, position)).size();
  // The selection runs to the first character that is not alphanumeric, and is empty if that is
  // the one at the start.
  const auto end = std::find_if_not(shown.begin() + start, shown.end(), IsCharAlphaNumeric);
  // EM_SETSEL takes the start in the low word and the end in the high word.
  SendDlgItemMessage(
      dialog, kStatement, EM_SETSEL, 0,
      MakeLong(static_cast<uint16_t>(start), static_cast<uint16_t>(end - shown.begin())));
}

void Fill(HWND dialog, const DatabaseError& error, std::string_view statement) {
  SetDlgItemText(dialog, kStatement, WithCrLf(statement));
  SetDlgItemText(dialog, kNumber,
                 error.rolledBack ? Format(LoadString(StringId::kSqlErrorRolledBack), -error.number)
                                  : Format("%d", error.number));
  if (error.position != 0) SetDlgItemText(dialog, kPosition, Format("%d", error.position));
  SetDlgItemText(dialog, kText, WithCrLf(error.text));
  SendDlgItemMessage(dialog, kDetails, WM_SETFONT, Raw(GetStockObject(ANSI_FIXED_FONT)));
  SetDlgItemText(dialog, kDetails,
                 SqlErrorDetails(error.number, {SqlErrorDetail::kReason, SqlErrorDetail::kRemedy}));
  // Comes after the statement is set, since the selection applies to the text in the control.
  SelectOffendingWord(dialog, statement, error.position);
}

bool HandleCommand(HWND dialog, uint16_t command) {
  switch (command) {
    case IDOK: EndDialog(dialog, Raw(SqlErrorChoice::kContinue)); return true;
    case kHalt: EndDialog(dialog, Raw(SqlErrorChoice::kHalt)); return true;
    // WM_COPY copies just the selection, which at first is the offending word.
    case kCopy: SendDlgItemMessage(dialog, kStatement, WM_COPY); return true;
    default: return false;
  }
}

}  // namespace

SqlErrorChoice SqlShowErrorDialog(const DatabaseError& error, std::string_view statement) {
  const auto procedure = [&](HWND dialog, Message message, WParam wParam, LParam) -> LResult {
    switch (message) {
      case WM_INITDIALOG: Fill(dialog, error, statement); return true;
      case WM_COMMAND: return HandleCommand(dialog, wParam);
      default: return false;
    }
  };
  const int result = AppDialogBox(kTemplate, GetActiveWindow(), procedure);
  // Anything but a halt continues, including the 0 that AppDialogBox gives when the dialog could
  // not be shown.
  return result == Raw(SqlErrorChoice::kHalt) ? SqlErrorChoice::kHalt : SqlErrorChoice::kContinue;
}

std::string SqlErrorDetails(int number, Flags<SqlErrorDetail> details) {
  const DbErrorEntry* entry = FindDbErrorEntry(number);
  // A number that the table does not list has no explanation.
  if (!entry) return "";
  std::string text;
  if (details.Has(SqlErrorDetail::kReason)) {
    text = Format(LoadString(StringId::kSqlReason), entry->reason);
  }
  if (details.Has(SqlErrorDetail::kRemedy)) {
    // The line break is added only when a reason stands before the remedy.
    text += (text.empty() ? "" : "\r\n") + Format(LoadString(StringId::kSqlRemedy), entry->remedy);
  }
  return text;
}

}  // namespace parlotte
