// What the dialog manager keeps for a window, and the rules for its focus and default button.
#pragma once

#include "platform/gdi/guards.h"
#include "platform/user/dialog.h"

namespace parlotte::user {

struct DialogState {
  DLGPROC procedure;
  Owned<HFONT> font;
  std::optional<SIZE> baseUnits;  // Only dialogs made from a template have their own.
  HWND savedFocus{};
  bool hasHadFocus = false;
  std::optional<uint16_t> defaultId;
  HWND borrowedDefault{};  // The button that the dialog manager last gave the heavy border.
  std::optional<int> result;
};

uint16_t DialogCode(HWND control, const MSG* message = nullptr);

// The id that Enter stands for, unless a push button has the focus; 0 if there is none.
uint16_t DefaultButtonId(HWND dialog);
// Gives the heavy border to `focused` if that is a push button, else to the default button.
void ShowDefaultButton(HWND dialog, HWND focused);
// Focuses a control as Tab does, selecting an edit control's text.
void MoveDialogFocus(HWND dialog, HWND control);

}  // namespace parlotte::user
