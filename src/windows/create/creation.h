// Builds the window of an outline item, and those of all the items inside it.
#pragma once

#include <functional>

#include "windows/window_data.h"

namespace parlotte {

struct CreateOptions {
  // Added to the position, so that a further instance of a window does not hide the others.
  POINT cascade{};
  // Whether a design window is activated when it is shown.
  bool activate = false;
  // Fills the Window Parameters of a live window, before any of its actions runs.
  std::function<void(FarPtr instanceVars)> storeParameters{};
};

// `parent` is the container of a child, the MDI window of an MDI child, or else the owner. Null if
// the creation failed, which has been reported, if an action destroyed the window meanwhile, and
// for an item that gets no window of its own.
HWND WndCreateItemWindow(OutlineSlot slot, HITEM item, HWND parent, WindowMode mode,
                         const CreateOptions& options = {});

// Whether the item is a form, dialog box or table window with a tool bar and a status bar.
bool WndHasAccessories(OutlineSlot slot, HITEM item);

// Replaces a design window after a change that its window cannot follow.
HWND WndRecreateItemWindow(HWND window);

}  // namespace parlotte
