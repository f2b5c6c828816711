/*
 * Shows a modal box owned by the main window; its procedure puts the program's icon in place as
 * the box opens and ends it on whatever command comes first, so OK and Escape close it alike.
 */
#include "editor/dialogs/about.h"

#include "editor/state.h"
#include "platform/controls/static.h"
#include "platform/user/cursor.h"
#include "resources/editor/dialogs.h"
#include "resources/editor/pictures.h"
#include "services/dialogs.h"

namespace parlotte {
namespace {

LResult EDCDLGFNABOUT(HWND dialog, Message message, WParam /*wParam*/, LParam /*lParam*/) {
  switch (message) {
    case WM_INITDIALOG:
      SendDlgItemMessage(dialog, about_ids::kIcon, STM_SETICON, LoadIcon(kProgramIcon));
      return true;
    case WM_COMMAND: EndDialog(dialog, IDOK); return true;
    default: return false;
  }
}

}  // namespace

void EdcShowAboutBox() { AppDialogBox(kAboutDialog, Editor().mainWindow, EDCDLGFNABOUT); }

}  // namespace parlotte
