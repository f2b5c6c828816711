// What the panel and the modeless tool dialogs have in common, and how they hear of changes.
#pragma once

#include "outline/handles.h"
#include "platform/user/dialog.h"
#include "resources/item_type.h"

namespace parlotte {

// Finishes the edit of a label on a design window, or of a field of the panel or a tool dialog.
// False if the user goes on editing; whatever wanted to happen next must then not.
bool AedCommitPendingEdit();

// The application, the edited window or whether it runs has changed.
void EdcNotifyToolWindows();
// The same when only the edited window has changed.
void EdcNotifyEditedWindow();

// Editor().currentItem has changed.
void EdcNotifyCurrentItem();

void EdcHookItemValueChanged(HITEM item, ItemType attribute);

// The tool dialogs float over the edited window. They must let go of it before it is destroyed;
// with the null window they belong to the main window.
void EdcSetToolDialogOwner(HWND designWindow);

bool EdcIsToolDialog(HWND window);
void EdcShowToolDialogs(bool show);
void EdcDestroyToolDialogs();

enum class ScreenCorner { kLowerLeft, kUpperRight };

// Activates the dialog whose handle is kept in `handle`, making it first if there is none.
void EdcOpenToolDialog(HWND& handle, const DialogTemplate& dialog, ScreenCorner corner,
                       DLGPROC procedure);

// The text of an item for a list; its name if it has no other.
std::string EdcItemLabel(HITEM item);

}  // namespace parlotte
