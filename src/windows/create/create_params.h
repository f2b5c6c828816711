// The place and the styles that an item's attributes give its window.
#pragma once

#include <cstdint>

#include "outline/handles.h"
#include "platform/geometry.h"

namespace parlotte {

// In the order of "Type of Dialog:".
enum class DialogKind { kModal, kModeless, kSystemModal };

struct WndCreateParams {
  RECT rect{};  // For a line, its two end points.
  bool defaultPosition = false;
  bool defaultSize = false;
  uint32_t style = 0;
  uint32_t exStyle = 0;
};

// `cell` is that of the font by which the item is measured: its form's, or a top-level window's
// own.
WndCreateParams WndGetCreateParams(OutlineSlot slot, HITEM item, bool mdiChild, SIZE cell);
// The same without the place, which takes longer to work out.
WndCreateParams WndGetCreateStyles(OutlineSlot slot, HITEM item, bool mdiChild);

DialogKind WndGetDialogKind(OutlineSlot slot, HITEM dialog);

// Whether the item joins the radio buttons next to it in a group.
bool WndIsRadioGroupMember(OutlineSlot slot, HITEM item);

}  // namespace parlotte
