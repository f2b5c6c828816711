// The built-ins for drags between the application's windows, and for files dropped on them.

#include "builtins/binding.h"
#include "builtins/string_arrays.h"
#include "platform/user/dropped_files.h"
#include "platform/user/user.h"
#include "windows/app_state.h"
#include "windows/drag_mode.h"
#include "windows/identity.h"

namespace parlotte {
namespace {

bool VexDragDropStart(HWND source) {
  return WndIsAppDropTarget(source) && WndDragBegin(source, ScreenToClient(source, GetCursorPos()));
}

bool VexDragDropStop() { return WndDragEnd(); }

bool VexDragDropEnableDrop() { return FedSetDropAllowed(true); }

bool VexDragDropDisableDrop() { return FedSetDropAllowed(false); }

bool VexDragDropGetSource(HWND& window, int& x, int& y) {
  const std::optional<DragPlace> source = WndDragGetSource();
  if (!source) return false;
  window = source->window;
  x = source->point.x;
  y = source->point.y;
  return true;
}

bool VexDragDropGetTarget(HWND& window, int& x, int& y) {
  const std::optional<DragPlace> target = WndDragGetTarget();
  if (!target) {
    window = {};
    x = y = 0;
    return false;
  }
  window = WndIsItemWindow(target->window) ? target->window : HWND{};
  if (!WndIsAppDropTarget(window)) return false;
  x = target->point.x;
  y = target->point.y;
  return true;
}

bool VexDropFilesAcceptFiles(HWND window, bool accept) {
  if (!IsWindow(window)) return false;
  DragAcceptFiles(window, accept);
  return true;
}

// Null unless the window's VEM_DropFiles action is running.
HDROP DropOn(HWND window) {
  const std::optional<DroppedFiles>& dropped = WndAppState().drop;
  return dropped && dropped->window == window ? dropped->drop : HDROP{};
}

bool VexDropFilesQueryPoint(HWND window, int& x, int& y) {
  const HDROP drop = DropOn(window);
  if (!drop) return false;
  const POINT point = DragQueryPoint(drop);
  x = point.x;
  y = point.y;
  return true;
}

// An array that has to grow gets one element more than there are files.
int VexDropFilesQueryFiles(HWND window, HARRAY array) {
  const std::vector<std::string> paths = DragQueryFiles(DropOn(window));
  const auto count = static_cast<int32_t>(paths.size());
  if (count == 0 || !IsStringArray(array)) return 0;
  const ArrayInfo info = *ArrGetInfo(array);
  if (info.upper < count && !ArrSetBounds(array, info.lower, count)) return 0;
  return ArrStoreStrings(array, paths) ? count : 0;
}

}  // namespace

BuiltinFamily DraggingBuiltins() {
  return {
      PARLOTTE_BUILTIN(VexDragDropStart),        PARLOTTE_BUILTIN(VexDragDropStop),
      PARLOTTE_BUILTIN(VexDragDropEnableDrop),   PARLOTTE_BUILTIN(VexDragDropDisableDrop),
      PARLOTTE_BUILTIN(VexDragDropGetSource),    PARLOTTE_BUILTIN(VexDragDropGetTarget),
      PARLOTTE_BUILTIN(VexDropFilesAcceptFiles), PARLOTTE_BUILTIN(VexDropFilesQueryPoint),
      PARLOTTE_BUILTIN(VexDropFilesQueryFiles),
  };
}

}  // namespace parlotte
