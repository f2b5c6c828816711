// The built-ins that send and post messages, set timers and work scroll bars.

#include "builtins/binding.h"
#include "platform/user/queue.h"
#include "platform/user/scroll_bar.h"
#include "platform/user/window.h"
#include "windows/identity.h"
#include "windows/item_state.h"
#include "windows/messaging.h"

namespace parlotte {
namespace {

// An action may pass on the lParam of the message that it is handling, even if that is a pointer.
int32_t VexSendMsg(HWND window, Message message, WParam wParam, uint32_t lParam) {
  return SendMessage(window, message, wParam, MessageToken::Resolve(lParam)).number();
}

// Older compiled code reaches two commands of a window by number alone. No window of ours answers
// them, so a window that writes nothing gives 0.
enum : uint16_t { kQueryCommand890 = 222, kSetCommand891 = 223 };
enum : WParam { kQueryCommand = 890, kSetCommand = 891 };

uint16_t WndQueryCommand890(HWND window) {
  uint16_t number = 0;
  SendMessage(window, WM_COMMAND, kQueryCommand, &number);
  return number;
}

bool WndSetCommand891(HWND window, uint32_t number) {
  VexSendMsg(window, WM_COMMAND, kSetCommand, number);
  return true;
}

bool VexPostMsg(HWND window, Message message, WParam wParam, uint32_t lParam) {
  return window && PostMessage(window, message, wParam, lParam);
}

// Straight to their actions. Those on the window's tool bar come last, and decide the result.
bool VexSendMsgToChildren(HWND window, Message message, WParam wParam, uint32_t lParam) {
  if (!IsWindow(window)) return false;
  const auto sendInto = [&](HWND container) {
    return WndBroadcastAppMessage(container, message, wParam, lParam, Reach::kChildren);
  };
  const bool hadChildren = sendInto(window);
  const HWND toolBar = WndGetToolBar(window);
  return toolBar ? sendInto(toolBar) : hadChildren;
}

bool VexTimerSet(HWND window, uint16_t id, uint16_t milliseconds) {
  return IsWindow(window) && SetTimer(window, id, milliseconds);
}

bool VexTimerKill(HWND window, uint16_t id) { return IsWindow(window) && KillTimer(window, id); }

bool VexScrollGetPos(HWND bar, int& position) {
  if (!IsWindow(bar)) return false;
  position = GetScrollPos(bar, SB_CTL);
  return true;
}

constexpr auto VexScrollSetPos = WndSetScrollBarPos;

bool VexScrollGetRange(HWND bar, int& min, int& max, int& line, int& page) {
  if (!IsWindow(bar)) return false;
  const ScrollBarRange range = WndGetScrollBarRange(bar);
  min = range.min;
  max = range.max;
  line = range.line;
  page = range.page;
  return true;
}

bool VexScrollSetRange(HWND bar, int min, int max, int line, int page) {
  return WndSetScrollBarRange(bar, {min, max, line, page});
}

}  // namespace

BuiltinFamily MessageBuiltins() {
  return {
      PARLOTTE_BUILTIN(VexSendMsg),
      PARLOTTE_BUILTIN(VexPostMsg),
      PARLOTTE_BUILTIN(VexSendMsgToChildren),
      PARLOTTE_BUILTIN(VexTimerSet),
      PARLOTTE_BUILTIN(VexTimerKill),
      PARLOTTE_BUILTIN(VexScrollGetPos),
      PARLOTTE_BUILTIN(VexScrollSetPos),
      PARLOTTE_BUILTIN(VexScrollGetRange),
      PARLOTTE_BUILTIN(VexScrollSetRange),
      {BuiltinId{kQueryCommand890}, binding::Entry<WndQueryCommand890>},
      {BuiltinId{kSetCommand891}, binding::Entry<WndSetCommand891>},
  };
}

}  // namespace parlotte
