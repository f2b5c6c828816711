// Keeps what is typed, pasted or set into a live field within the field's input mask.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/user/messages.h"

namespace parlotte {

// The text with the literals of the field's mask. One that does not suit the mask stays as it is.
std::string WndApplyInputMask(HWND field, std::string_view text);

// `message` is to an edit control: the field itself, or the editor of a combo box or column. Gives
// nothing for a field without a mask, and for a message that does not change the text.
std::optional<LResult> WndInputMaskFilter(HWND field, const MSG& message);

}  // namespace parlotte
