/*
 * Turns files dropped from the host into a posted WM_DROPFILES, whose parameter is the handle of a
 * stored Drop with the paths and the point. The receiver reads it with DragQueryFiles and
 * DragQueryPoint, and then gives it up with DragFinish.
 */
#include "platform/user/dropped_files.h"

#include "base/code_page.h"
#include "platform/kernel/paths.h"
#include "platform/user/input/input_queue.h"

namespace parlotte {

using user::GetState;

void user::DeliverDroppedFiles(POINT pointer, const std::vector<std::string>& hostPaths) {
  // The nearest window up the parent chain that accepts files gets them; if none does, the drop is
  // ignored.
  const Window* window = Find(WindowFromPoint(pointer));
  while (window && !(window->exStyle & WS_EX_ACCEPTFILES)) window = window->parent;
  if (!window) return;

  Drop drop{.point = ScreenToClient(window->handle, pointer)};
  for (const std::string& hostPath : hostPaths) {
    // A path that FullPath cannot resolve is left out, so the list may be shorter than what was
    // dropped.
    if (auto path = FullPath(Utf8ToAnsi(hostPath))) drop.paths.push_back(std::move(*path));
  }
  PostMessage(window->handle, WM_DROPFILES, GetState().drops.Emplace(std::move(drop)));
}

void DragAcceptFiles(HWND window, bool accept) {
  const uint32_t others = GetWindowExStyle(window) & ~WS_EX_ACCEPTFILES;
  SetWindowExStyle(window, others | (accept ? WS_EX_ACCEPTFILES : 0));
}

std::vector<std::string> DragQueryFiles(HDROP handle) {
  const user::Drop* drop = GetState().drops.Find(handle);
  // An unknown or finished handle gives an empty list.
  return drop ? drop->paths : std::vector<std::string>();
}

POINT DragQueryPoint(HDROP handle) {
  const user::Drop* drop = GetState().drops.Find(handle);
  return drop ? drop->point : POINT{};
}

void DragFinish(HDROP drop) { GetState().drops.Remove(drop); }

}  // namespace parlotte
