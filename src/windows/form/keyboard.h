// The keyboard interface of live forms: that of a dialog box, with the mnemonics of labels that
// have no window and those of the tool bars around the form.
#pragma once

#include "platform/user/messages.h"

namespace parlotte {

// The main loop's IsDialogMessage for item windows. True if the message needs no dispatching.
bool WndTranslateFormKeys(HWND container, const MSG& message);

}  // namespace parlotte
