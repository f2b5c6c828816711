// The program-wide state of design mode that the window layer has no need to know.
#pragma once

#include "platform/user/handles.h"

namespace parlotte {

struct DesignerState {
  bool showsSampleText = false;
  HWND tabOrderDialog{};
};

DesignerState& Designer();

}  // namespace parlotte
