// The values that an attribute can be given, as the user sees them, and giving it one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "outline/handles.h"
#include "resources/item_type.h"

namespace parlotte {

// The class's value if there is one, the fixed choices, and the fonts, sizes or formats on offer.
// An attribute that holds a free number lists that too.
std::vector<std::string> AttrValueListBuild(HITEM item, ItemType attribute);

// The attribute's value in the form of that list.
std::string AttrShownText(HITEM item, ItemType attribute);

// Stores what the user has chosen or typed, and makes the windows show it. A format or input mask
// that the application does not have yet is added to it. Beeps at a text that is no value.
void AttrApplyText(HITEM item, ItemType attribute, std::string_view text);

}  // namespace parlotte
