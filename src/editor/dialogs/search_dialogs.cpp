/*
 * Runs the Find and the Change dialog with one procedure and one set of settings in
 * Editor().search. ReadSettings stores what has been entered before a find or a change starts, so
 * EdcRepeatFind needs nothing from the dialog's fields. A find either shows its match or, at the
 * end of the round, reports whether there was one.
 */
#include "editor/dialogs/search_dialogs.h"

#include "base/scope.h"
#include "editor/commands.h"
#include "editor/dialogs/fields.h"
#include "editor/dialogs/search.h"
#include "editor/dialogs/tool_dialogs.h"
#include "platform/controls/edit.h"
#include "platform/user/message_box.h"
#include "platform/user/user.h"
#include "resources/editor/dialogs.h"
#include "resources/string_id.h"
#include "services/message_box.h"

namespace parlotte {
namespace {

using namespace search_ids;

constexpr WParam kLongestSearchText = 100;

void ShowSettings(HWND dialog) {
  const SearchState& search = Editor().search;
  for (uint16_t field : {kFindText, kChangeText}) {
    SendDlgItemMessage(dialog, field, EM_LIMITTEXT, kLongestSearchText);
  }
  // Setting this text makes the control send its change command, on which Obey enables or disables
  // the buttons.
  SetDlgItemText(dialog, kFindText, search.findText);
  SetDlgItemText(dialog, kChangeText, search.changeText);
  CheckDlgButton(dialog, kCaseSensitive, search.isCaseSensitive);
}

// Looking for something else is a new search.
void ReadSettings(HWND dialog) {
  SearchState& search = Editor().search;
  const std::string text = GetDlgItemText(dialog, kFindText);
  const bool isCaseSensitive = IsDlgButtonChecked(dialog, kCaseSensitive);
  // Another change text does not end the search under way, as it has no say in what matches.
  if (text != search.findText || isCaseSensitive != search.isCaseSensitive) search.start.reset();
  search.findText = text;
  search.isCaseSensitive = isCaseSensitive;
  // The Find dialog has no such field, and reading it there would lose the stored text.
  if (GetDlgItem(dialog, kChangeText)) search.changeText = GetDlgItemText(dialog, kChangeText);
  EdcMenuInit();
}

// The window that the dialog belongs to waits for the answer too, as a modal box's owner does.
void SearchEndMessage(HWND dialog) {
  // The flag is cleared as it is read, so that the next round reports only its own matches.
  const bool hasFound = std::exchange(Editor().search.hasFound, false);
  const HWND parent = GetParent(dialog);
  // A parent that was already disabled is left so afterwards, since whoever disabled it still
  // counts on that.
  const bool blocksParent = IsWindowEnabled(parent);
  if (blocksParent) EnableWindow(parent, false);
  const ScopeExit unblock([&] {
    if (blocksParent) EnableWindow(parent, true);
  });
  MessageBoxId(dialog, hasFound ? StringId::kSearchCompleted : StringId::kSearchTextNotFound,
               MB_ICONINFORMATION);
}

void ChangeAll(HWND dialog) {
  // The change works on stored values, so typing that is still in a field has to be stored first;
  // if that fails, nothing is changed.
  if (!AedCommitPendingEdit()) return;
  switch (SearchChangeAll()) {
    case ChangeOutcome::kNotFound:
      MessageBoxId(dialog, StringId::kSearchTextNotFound, MB_ICONINFORMATION);
      break;
    case ChangeOutcome::kRefused: ErrorBox(dialog, StringId::kItemValueNotAllowed); break;
    case ChangeOutcome::kChanged: break;
  }
  // Needed after a refusal too, because earlier texts may have been changed by then.
  EdcNotifyToolWindows();
}

void Obey(HWND dialog, uint16_t id) {
  const bool hasText = GetWindowTextLength(GetDlgItem(dialog, kFindText)) > 0;
  if (id == IDCANCEL) {
    DestroyWindow(dialog);
  } else if (id == kFindText) {
    EnableWindow(GetDlgItem(dialog, IDOK), hasText);
    EnableWindow(GetDlgItem(dialog, kChangeAll), hasText);
  } else if (hasText && (id == IDOK || id == kChangeAll)) {
    ReadSettings(dialog);
    id == IDOK ? EdcRepeatFind(dialog) : ChangeAll(dialog);
  }
}

LResult EDCDLGFNSEARCH(HWND dialog, Message message, WParam wParam, LParam /*lParam*/) {
  switch (message) {
    case WM_INITDIALOG: ShowSettings(dialog); return true;
    case WM_COMMAND: Obey(dialog, wParam); return true;
    default: return false;
  }
}

}  // namespace

void EdcOpenFindDialog() {
  EdcOpenToolDialog(Editor().findDialog, kFindDialog, kSearchDialogPlace, EDCDLGFNSEARCH);
}

void EdcOpenChangeDialog() {
  EdcOpenToolDialog(Editor().changeDialog, kChangeDialog, kSearchDialogPlace, EDCDLGFNSEARCH);
}

void EdcRepeatFind(HWND dialog) {
  // Taken before the commit, which may put other text into the field and so lose the selection
  // that the search goes on from.
  const std::optional<SearchState::Place> from = AedEditedFieldPlace();
  if (!AedCommitPendingEdit()) return;
  if (const std::optional<SearchState::Place> match = SearchFind(from)) {
    return EdcShowFoundItem(*match);
  }
  SearchEndMessage(dialog);
}

}  // namespace parlotte
