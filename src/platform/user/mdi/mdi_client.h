// What the MDI client, the frame and the children share.
#pragma once

#include <string>
#include <vector>

#include "platform/user/mdi.h"

namespace parlotte::user {

struct MdiClient {
  HMENU windowMenu{};
  uint16_t firstChildId = 0;
  HWND active{};
  HWND maximized{};
  std::optional<std::string> frameTitle;  // The frame's own, while it shows a child's too.
  int listedLines = 0;                    // At the end of the window menu.
  int childrenMade = 0;
  bool mayScroll = false;
  bool isAdjustingBars = false;
};

LResult MdiClientProc(HWND client, Message message, WParam wParam, LParam lParam);

// Makes a child the active one; null leaves none.
void ActivateMdiChild(HWND client, HWND child);

// Lists the visible children at the end of the window menu.
void RefreshWindowList(HWND client);
// Shows a maximised child's title, system box and restore button in the frame; null for none.
void ShowMaximizedChild(HWND client, HWND child);
LResult SetMdiMenus(HWND client, HMENU bar, HMENU windowMenu);

RECT CascadePlace(HWND client, int index);
void CascadeChildren(HWND client);
void TileChildren(HWND client, WParam how);
// Shows scroll bars as long as children stick out of the client.
void AdjustScrollBars(HWND client);
void ScrollChildren(HWND client, Message message, WParam request, int thumb);

}  // namespace parlotte::user
