// Finding and changing text in the application's windows: their titles, labels and menu entries.
// What to look for is in Editor().search.
#pragma once

#include <optional>

#include "editor/state.h"

namespace parlotte {

// The next match. A search starts at the edited window, and ends when it has come round to there.
std::optional<SearchState::Place> SearchFind();

// Opens the match's window, selects its item and, where a field edits the text, the characters.
void EdcShowFoundItem(SearchState::Place match);

enum class ChangeOutcome { kChanged, kNotFound, kRefused };

// Stops at a value that its item refuses, and shows that one.
ChangeOutcome SearchChangeAll();

}  // namespace parlotte
