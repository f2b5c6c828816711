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

// Where a tool dialog first shows: its distance in pixels from one side of the screen, the left or
// the right, and from the bottom.
struct ScreenPlace {
  bool fromRight = false;
  int side = 0;
  int bottom = 0;
};
inline constexpr ScreenPlace kSearchDialogPlace{.side = 10, .bottom = 5};
inline constexpr ScreenPlace kHiddenItemsPlace{.side = 5, .bottom = 5};
inline constexpr ScreenPlace kMenuItemPlace{.fromRight = true, .side = 5, .bottom = 5};

// Activates the dialog whose handle is kept in `handle`, making it first if there is none.
void EdcOpenToolDialog(HWND& handle, const DialogTemplate& dialog, ScreenPlace place,
                       DLGPROC procedure);

// The text of an item for a list; its name if it has no other.
std::string EdcItemLabel(HITEM item);

}  // namespace parlotte
