// Finding and changing text in the application's windows: their titles, labels and menu entries.
// What to look for is in Editor().search.
#pragma once

#include <optional>

#include "editor/state.h"

namespace parlotte {

// The next match. A new search goes on from `from`, the place in the field that the user is
// editing, or else begins with the first window; it ends when it has come round to its start.
std::optional<SearchState::Place> SearchFind(std::optional<SearchState::Place> from = {});

// Opens the match's window, selects its item and, where a field edits the text, the characters.
void EdcShowFoundItem(SearchState::Place match);

enum class ChangeOutcome { kChanged, kNotFound, kRefused };

// Stops at a value that its item refuses, and shows that one.
ChangeOutcome SearchChangeAll();

}  // namespace parlotte
