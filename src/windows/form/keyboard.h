// The keyboard interface of live forms: that of a dialog box, with the mnemonics of labels that
// have no window and those of the tool bars around the form.
#pragma once

#include <string_view>

#include "platform/user/messages.h"

namespace parlotte {

// Whether the key follows the first "&" of the text, in either case.
bool TextHasMnemonic(std::string_view text, char key);

// The main loop's IsDialogMessage for item windows. True if the message needs no dispatching.
bool WndTranslateFormKeys(HWND container, const MSG& message);

}  // namespace parlotte
