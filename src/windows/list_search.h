// The search by which the lists of running applications find a line from the start of its text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/user/handles.h"

namespace parlotte {

enum class ListKind { kListBox, kComboBox };

// Looks from `start` itself to the last line, and then once round from the first line to `start`,
// for a line that begins with `text` in any case. Selects it if `select` is set. -1 if none does.
int WndListSearch(HWND list, int start, std::string_view text, bool select, ListKind kind);

// A line as far as the search reads it (511 characters); none when there is no such line.
std::optional<std::string> WndReadSearchLine(HWND list, int index, ListKind kind);

}  // namespace parlotte
