// The type of a parameter or result of a built-in or external function.
#pragma once

#include "resources/external_type.h"
#include "resources/item_type.h"

namespace parlotte {

struct TypePair {
  ItemType declared{};      // What application code sees: "Number:", "Receive String:", ...
  ExternalType external{};  // The form in which the function gets it.

  constexpr bool operator==(const TypePair&) const = default;

  // Whether the function can change the caller's variable.
  constexpr bool isReceive() const {
    return declared >= ItemType::kExternalReceiveBoolean &&
           declared <= ItemType::kExternalReceiveWindowHandle;
  }
};

}  // namespace parlotte
