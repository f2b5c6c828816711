// What the window layer has to know of the editor's work on windows in design mode.
#pragma once

#include "platform/geometry.h"
#include "platform/user/handles.h"

namespace parlotte {

enum class DesignTool { kWindowGrabber, kObjectSelector };

// The editor keeps this up to date.
struct DesignState {
  DesignTool tool = DesignTool::kWindowGrabber;
  bool tabOrderMode = false;
  bool dragRunning = false;  // Items are being moved or sized, or a rubber band is drawn.

  HWND labelEditor{};  // The edit control of the in-place edit, if one is open.
  HWND labelItem{};    // The item whose text it edits.

  // What new design windows start with.
  bool useGrid = true;
  bool showGrid = true;
  bool showScrollBars = true;
  SIZE grid{2, 2};
};

DesignState& WndDesignState();

// Whether the layer is placing windows from the outline, so that their moves are not the user's.
bool WndIsApplyingAttributes();

// Whether a tab-order dialog is attached to the window, or to a container around it.
bool WndIsFormInTabOrder(HWND window);

// Tells the editor if a design window has been shown or hidden since it last heard.
void WndFollowVisibility(HWND window);

// A click on the face of an MDI window or table window selects it. False if a pending edit or the
// tab-order mode prevents that.
bool WndClickContainer(HWND window, uint16_t keys);

// Stores the text of the in-place edit, if one is open, closes it and selects its item.
void WndEndLabelEdit();

// The scroll target is what a change of the selection has added; it is then brought into view.
void FedClearScrollTarget();
void FedAddScrollTarget(HWND window);
void FedScrollSelectionIntoView(HWND window);

}  // namespace parlotte
