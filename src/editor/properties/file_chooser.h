// Choosing the file of an icon or a picture.
#pragma once

#include <optional>
#include <string>

#include "editor/properties/property.h"

namespace parlotte {

// The name to store, with its path if the user wants that; empty for no file. Nothing on Cancel.
std::optional<std::string> ChoosePropertyFile(const Property& property);

}  // namespace parlotte
