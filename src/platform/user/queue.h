// The message queue: sending, posting and fetching messages, timers, and the message filter hook.
// Fetching yields posted messages first, then WM_QUIT, input, WM_PAINT and WM_TIMER.
#pragma once

#include <functional>
#include <optional>

#include "platform/user/messages.h"

namespace parlotte {

// Gives 0 for a stale handle.
LResult SendMessage(HWND window, Message message, WParam wParam = 0, LParam lParam = {});
// A null window posts to the program. Fails for a stale handle, a full queue, or a pointer, which
// might be gone before the message is read.
bool PostMessage(HWND window, Message message, WParam wParam = 0, LParam lParam = {});
void PostQuitMessage(int exitCode);

// Which messages to fetch; the others stay queued in order. GetMessage gives WM_QUIT whatever
// the range.
struct MessageRange {
  HWND window{};  // This window and its descendants; null for all.
  Message first = 0;
  Message last = 0xFFFF;
};

enum PeekMode { PM_NOREMOVE, PM_REMOVE };

// Polls the host and never waits. WM_PAINT stays pending until the window is validated.
std::optional<MSG> PeekMessage(PeekMode mode, MessageRange range = {});
// Waits for a message and removes it. The caller looks out for WM_QUIT.
MSG GetMessage(MessageRange range = {});
// Sleeps until something that the last fetch did not see may have arrived.
void WaitMessage();

// Posts the character that a key-down types. Returns whether this is a key message.
bool TranslateMessage(const MSG& message);
LResult DispatchMessage(const MSG& message);

// The time and cursor position of the message fetched last.
uint32_t GetMessageTime();
POINT GetMessagePos();

using TIMERPROC = std::function<void(HWND window, uint16_t id)>;

// Starts or restarts a timer. For a window the id is the caller's and may be 0; without one the id
// is made up. Returns the id. DispatchMessage gives WM_TIMER to `procedure` if there is one.
std::optional<uint16_t> SetTimer(HWND window, uint16_t id, uint32_t milliseconds,
                                 TIMERPROC procedure = {});
bool KillTimer(HWND window, uint16_t id);

// The modal loop that is showing a message to the filters.
enum MessageFilterCode : int {
  MSGF_DIALOGBOX = 0,
  MSGF_MENU = 2,
  MSGF_MOVE = 3,
  MSGF_SIZE = 4,
  MSGF_SCROLLBAR = 5,
};

// Returns true to swallow the message, false to pass it to the next older filter and the loop. In
// the menu loop a mouse message's lParam is a screen point.
using MessageFilter = std::function<bool(MessageFilterCode code, MSG& message)>;

HHOOK SetWindowsHook(MessageFilter filter);
bool UnhookWindowsHook(HHOOK hook);
bool CallMsgFilter(MSG& message, MessageFilterCode code);

}  // namespace parlotte
