// What the outline store tells, or asks of, the windows and the editor. An item is one of the
// current outline. The defaults suit a program without windows.
#pragma once

#include <functional>

#include "outline/handles.h"
#include "platform/geometry.h"
#include "platform/user/handles.h"
#include "resources/item_type.h"

namespace parlotte {

struct OutlineHooks {
  // The character cell of the system font.
  std::function<SIZE()> screenCell = [] { return SIZE{8, 16}; };

  // Finishes the in-place edit, if it is of this attribute. False when the edit stays open.
  std::function<bool(HITEM, ItemType attribute)> commitPendingEdit = [](HITEM, ItemType) {
    return true;
  };
  // AttrSetIfChanged has changed an attribute while no application runs.
  std::function<void(HITEM, ItemType attribute, bool notify)> attributeChanged = [](HITEM, ItemType,
                                                                                    bool) {};

  // An item has taken the changed value of its class; a window that shows it must follow.
  std::function<void(HITEM, ItemType attribute)> inheritedValueChanged = [](HITEM, ItemType) {};
  // A custom control has taken the settings of its class.
  std::function<void(HITEM)> controlSettingsChanged = [](HITEM) {};
  // A class child is about to be deleted, since its class no longer has the member.
  std::function<void(HITEM)> removingClassChild = [](HITEM) {};
  // An object has gained or lost class children.
  std::function<void(HITEM)> membersChanged = [](HITEM) {};

  // An outline is about to be freed.
  std::function<void(OutlineSlot)> outlineFreeing = [](OutlineSlot) {};

  // A live window now shows a copy of its item, which was moved. False if the window is gone.
  std::function<bool(HWND, HITEM copy)> rebindWindow = [](HWND, HITEM) { return false; };
};

OutlineHooks& OutHooks();

}  // namespace parlotte
