// Input on its way from the host to the windows. An event becomes a message only when it is
// fetched, since the messages before it decide which window gets it.
#pragma once

#include "platform/user/core/state.h"
#include "platform/user/modal_loop.h"

namespace parlotte::user {

bool Matches(const MessageRange& range, const MSG& message);

void PollHost();
std::optional<MSG> FetchInput(PeekMode mode, const MessageRange& range);
// Puts the input message that was removed last back at the head of the queue.
void UnfetchInput();

// The message for a key, with no window if there is none to get it.
MSG KeyMessage(const QueuedInput& input, const KeyChanged& key);

// A mouse event with the window and the part of it that it falls on.
struct MouseInput {
  MSG message;                          // With no window if none can get it.
  Message plainMessage = WM_MOUSEMOVE;  // As in a client area that knows no double clicks.
  HWND window{};
  int part = HTCLIENT;
  bool isCaptured = false;
};

MouseInput RouteMouse(const QueuedInput& input);
// Tells parents, activates, and sets the cursor. Returns whether the window is to get the message.
bool AnnounceMouse(const QueuedInput& input, const MouseInput& mouse);
// Has the window under the pointer set the cursor, if it may be another than before.
void RefreshCursor();

void ScrollByWheel(POINT pointer, int notches);
void DeliverDroppedFiles(POINT pointer, const std::vector<std::string>& hostPaths);

// The next key or mouse message for a window that tracks the mouse; all others are dispatched.
// Nothing once the window has lost the capture or the program is to quit.
std::optional<MSG> NextTrackingMessage(
    HWND window, MessageFilterCode code,
    const std::function<void(const MSG&)>& dispatch = DispatchMessage);

}  // namespace parlotte::user
