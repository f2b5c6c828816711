/*
 * Puts a message into the common frame text, cuts the whole to 299 bytes, so that a long message
 * loses its end, and shows it.
 */
#include "language/model/item_error.h"

#include "services/message_box.h"
#include "services/services.h"

namespace parlotte {

void ErrBoxItemText(std::string_view message) {
  constexpr size_t kLongestText = 299;
  const std::string text =
      Format(LoadString(StringId::kItemErrorFrame), message).substr(0, kLongestText);
  AppMessageBox(kNoOwner, text, Services().programName, MB_ICONEXCLAMATION);
}

}  // namespace parlotte
