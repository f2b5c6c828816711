// Editing the text of a button, group box or background text right on its form.
#pragma once

#include <string_view>

#include "outline/handles.h"
#include "platform/user/handles.h"
#include "resources/item_type.h"

namespace parlotte {

// Does nothing for an item of any other type. WndEndLabelEdit ends the edit.
void FedBeginTextEdit(HWND item, bool selectAll);

// Stores the text that was typed, and shows it.
void FedCommitLabel(HWND window, std::string_view text, int lines);

// Whether the open edit, if there is one, is of this attribute.
bool FedIsEditingLabel(HITEM item, ItemType attribute);

}  // namespace parlotte
