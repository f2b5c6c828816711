// Design mode, as the rest of the editor uses it. Items are those of the current outline.
#pragma once

#include "outline/handles.h"
#include "resources/item_type.h"
#include "windows/design_state.h"

namespace parlotte {

// Fills the design hooks of the window layer and of the outline store, and undoes that.
void WndInstallDesignHooks();
void FedShutdown();

void FedSetTool(DesignTool tool);

// Makes the design windows follow the grid and scroll-bar settings of WndDesignState.
void EdcSetDesignFlags();

bool FedShowsSampleText();
void FedShowSampleText(bool show);
// While sample text is shown: works it out again for a window and all inside it.
void FedApplySampleText(HWND window);

// What can be done to the selected items together.
enum class Arrangement {
  kAlignLeft = 1,
  kAlignCenter,
  kAlignRight,
  kAlignTop,
  kAlignMiddle,
  kAlignBottom,
  kSpaceAcross,
  kSpaceDown,
  kAlignToGrid,
  kEqualWidth,
  kEqualHeight,
  kEqualSize,
};

bool FedCanArrange(Arrangement arrangement);
void FedArrange(Arrangement arrangement);

// The tab-order box, which is null while it is closed. Closing it applies the order.
HWND FedTabOrderDialog();
void FedOpenTabOrder(HWND designWindow);
void FedCloseTabOrder();

// Makes an item the only marked one, and selects its window if it has one.
void AedMarkItem(HITEM item);
void EdcClearMarks();

// The window of the nearest window object at or above an item; null if it has none.
HWND AedWindowOfItem(HITEM item);

// Makes the design windows show a changed attribute, or with kSelf the item's changed value.
void AedApplyItemChange(HITEM item, ItemType attribute);

// Replaces a design window after a change that it cannot follow, and gives the new one.
HWND AedRecreateWindow(HWND window);

}  // namespace parlotte
