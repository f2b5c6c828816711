// Focus validation: before the focus leaves an edited field, the application may refuse.
//
// The focus owner is the field that last took the focus and has not been validated since.
#pragma once

#include <cstdint>

#include "platform/user/handles.h"

namespace parlotte {

struct FocusOwner {
  HWND window{};
  int32_t row = 0;  // Of a column's cell.

  bool operator==(const FocusOwner&) const = default;
};

// Validates the previous owner and makes a field the new one. False if the previous one refused; it
// then has the focus again.
bool WndSetFocusItem(HWND field, int32_t row = 0);

enum class AfterValidation { kKeepOwner, kForgetOwner };

// Validates the owner, unless it is known to be valid, before `next` acts or takes the focus.
bool WndValidateFocusItem(HWND next, AfterValidation after);
// Validates the owner in any case.
bool WndValidateFocusOwner(HWND next);

// Shows a Number or Date/Time in the field's format, if its text is one. That is no edit.
void WndReformatField(HWND field);

FocusOwner WndGetFocusOwner();
bool WndFocusOwnerNeedsValidation();
void WndClearFocusOwner();
// Forgets the owner if it is this window or lies inside it.
void WndForgetFocusOwnerIn(HWND window);

// The field whose validation is in progress; the innermost, if there are several.
HWND WndValidationWindow();
inline bool WndValidationActive() { return WndValidationWindow(); }
bool WndIsOnValidationStack(HWND window);

// Notes that an item has lost the focus, so that a click that a message box interrupted can end.
void WndNoteFocusLost();

// Gives a visible window the focus as application code asks for it, and returns the window that had
// it. During a validation the change is put off until that is over.
HWND WndSetAppFocus(HWND window);

// Whether a change of focus that application code asks for has to wait for a validation to end.
bool WndMustDeferFocus();

// Whether a child is visible, enabled and reached by Tab.
bool WndIsTabStop(HWND child);
HWND WndFirstTabStopChild(HWND window);

}  // namespace parlotte
