// The commands of the editor's menu, and which of them can be chosen when.
#pragma once

#include "platform/user/handles.h"
#include "resources/editor/commands.h"

namespace parlotte {

HMENU EdcCreateMenu();

// Greys and checks the menu's lines for the state that the editor is in.
void EdcMenuInit();

// Does nothing for a command that cannot be chosen now.
void EdcCommand(EditorCommand command);

}  // namespace parlotte
