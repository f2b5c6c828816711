// The edit controls of the panel and the Menu Item dialog, each of which edits one text of an item.
#pragma once

#include "editor/state.h"

namespace parlotte {

// A name whose file cannot be read leaves the old name and the old icon.
bool AedStoreIconFile(HITEM window, const std::string& name);

// Where the text that an item shows for itself is kept: a named menu has it in a child.
ItemText AedViewCarrier(HITEM item);

// Ties a control to a text, and shows that text unless the user is in the middle of changing it.
void AedFieldFill(HWND control, ItemText text);

// Stores what the user has typed into the edited field. If that is refused and the user wants to
// correct it, the field takes the focus again and the answer is false.
bool AedCommitField();

// The same, and the field is then no longer the edited one.
bool AedFinishFieldEdit();

// The text of the field that is being edited, at the end of its selection; nothing if there is
// none.
std::optional<SearchState::Place> AedEditedFieldPlace();

// Steps a field through the choices of its attribute, wrapping at both ends.
void AedSpinValue(HWND control, int delta);

}  // namespace parlotte
