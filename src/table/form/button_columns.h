// The radio buttons or check box that stand for a column in the form views.
#pragma once

#include "table/model/instance.h"

namespace parlotte::table {

// Makes a visible button column's controls, unless it has them in the table's font, and sizes its
// field to them. Any other column loses its controls.
void UpdateButtons(TableInstance& table, Column& column);
void DestroyButtons(Column& column);
void PlaceButtons(const Column& column, const RECT& field, const RECT& area);

// Checks what the focus row's cell says.
void ShowCellInButtons(TableInstance& table, const Column& column);
// Gives the focus to the check box, or to the checked radio button.
void FocusButtons(TableInstance& table, const Column& column);

// The messages that define button columns, or ask about them.
std::optional<LResult> HandleButtonMessage(TableInstance& table, const MSG& message);

}  // namespace parlotte::table
