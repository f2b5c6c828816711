// The editor's main window: the menu, over the panel that lists the application's windows.
#pragma once

#include "editor/state.h"

namespace parlotte {

// Makes the main window, still hidden, and switches design mode on.
bool EdcStartup(EditorOptions options);
void EdcShutdown();

void EdcActivateMainWindow();

// Shows the name of the application's file.
void EdcSetTitle();

// The editor's accelerators, for a message to the main window or a design window.
bool EdcTranslateAccelerator(const MSG& message);

// To be called when the outline's marks have changed. The tool dialogs follow a little later.
void EdcMarksChanged();

}  // namespace parlotte
