// The text of items, which compiled code names by a container and a control id.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/user/handles.h"

namespace parlotte {

struct ItemRef {
  HWND container{};
  uint16_t id = 0;  // 0 is the container itself.
};

// Nothing for a stale handle.
std::optional<ItemRef> WndSplitItemRef(HWND window);
// The window that a reference names: a child, a column, or a child of a tool bar.
HWND WndGetItemWindow(ItemRef item);

// A column answers for its cell in the table's context row, a top-level window with its caption.
std::string WndGetItemText(HWND window);
// A string is cut to the field's maximum data length.
bool WndSetItemText(HWND window, std::string_view text);

}  // namespace parlotte
