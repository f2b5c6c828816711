// Files dropped on a window from the host's desktop, which WM_DROPFILES announces.
#pragma once

#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/user/handles.h"

namespace parlotte {

void DragAcceptFiles(HWND window, bool accept);
// The DOS paths.
std::vector<std::string> DragQueryFiles(HDROP drop);
// In the client coordinates of the window that got the message.
POINT DragQueryPoint(HDROP drop);
void DragFinish(HDROP drop);

}  // namespace parlotte
