// How every installer dialog is run and placed, and filled with values from the INF; the
// installer's message boxes and its hourglass.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "install/installer/dialogs.h"
#include "install/installer/strings.h"
#include "platform/user/dialog.h"

namespace parlotte {

// A modal dialog over `owner` (null: the main window); the progress dialog, when open, is disabled
// meanwhile. The dialog's result, or -1 when it could not be made.
int WsDialogBox(WsDialog dialog, DLGPROC procedure, HWND owner = {});

// For WM_INITDIALOG: centred across, a third of the way down, and its texts filled in.
void WsCenterDialog(HWND dialog);

// Replaces a window's text, and its children's, where it names an INF value as section.key.
void WsSubstituteTexts(HWND window);
std::string WsSubstitute(std::string_view text);

// Yes or No, with No the default, under "Install Error". True for Yes.
bool WsConfirm(WsString message);

// A message box under the installer's caption; without an owner when `owner` is null.
int WsMessageBox(std::string_view text, uint16_t style, HWND owner = {});

void WsHourglass(bool isOn);

}  // namespace parlotte
