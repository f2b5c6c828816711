/*
 * Queues the host's events and turns them into messages when they are fetched. PollHost stores
 * each event with the time, pointer and keys as they were on its arrival. FetchInput then goes
 * through the queue by serial number, routing keys and mouse events to windows and acting on the
 * other events itself. Take removes an event for its reader and brings the key state that
 * GetKeyState reports up to that event, so a program sees the keys as of its last message and not
 * as they are now. NextTrackingMessage serves loops that hold the capture.
 */
#include "platform/user/input/input_queue.h"

#include "platform/gdi/surface.h"
#include "platform/kernel/clock.h"
#include "platform/user/application.h"
#include "platform/user/core/session.h"
#include "platform/user/menu.h"

namespace parlotte {
namespace user {
namespace {

InputState& Input() { return GetState().input; }

template <typename... Events>
bool IsOneOf(const HostEvent& event) {
  return (std::holds_alternative<Events>(event) || ...);
}

void Enqueue(HostEvent event) {
  InputState& input = Input();
  bool isRepeat = false;
  if (const auto* moved = std::get_if<PointerMoved>(&event)) {
    input.pointer = moved->position;
    // Only the latest of several moves in a row matters.
    if (!input.queue.empty() && IsOneOf<PointerMoved>(input.queue.back().event)) {
      input.queue.pop_back();
    }
  } else if (const auto* button = std::get_if<ButtonChanged>(&event)) {
    input.keysNow.Change(button->button, button->isDown);
  } else if (const auto* key = std::get_if<KeyChanged>(&event)) {
    // Read before Change overwrites it. A release is marked as well, since its key was down until
    // then.
    isRepeat = input.keysNow.Get(key->key).isDown;
    input.keysNow.Change(key->key, key->isDown);
  }
  input.queue.push_back({input.nextSerial++, std::move(event), GetTickCount(), input.pointer,
                         input.keysNow, isRepeat});
  GetState().queue.hasNews = true;
}

// Returns false if a handler, fetching for itself, has taken it meanwhile.
bool Take(const QueuedInput& taken) {
  InputState& input = Input();
  // Found by serial number, since handlers may have shifted or emptied the queue since `taken` was
  // copied.
  const auto isIt = [&](const QueuedInput& queued) { return queued.serial == taken.serial; };
  if (std::erase_if(input.queue, isIt) == 0) return false;
  input.lastTaken = taken;
  input.keysAtLastMessage = taken.keys;
  if (const auto* key = std::get_if<KeyChanged>(&taken.event)) {
    // Holds while Alt or F10 is the latest key pressed: Alt sets it, F pressed after it clears it,
    // and so does a mouse button. Repeats of a held key are skipped, and releases leave it as it
    // was.
    if (key->isDown && !taken.isRepeat) {
      input.isMenuKeyAlone = key->key == VK_MENU || key->key == VK_F10;
    }
  } else if (IsOneOf<ButtonChanged>(taken.event)) {
    input.isMenuKeyAlone = false;
  }
  return true;
}

// The events that are not messages themselves.
void ActOn(const QueuedInput& input) {
  if (const auto* wheel = std::get_if<WheelTurned>(&input.event)) {
    ScrollByWheel(input.pointer, wheel->notches);
  } else if (const auto* dropped = std::get_if<FilesDropped>(&input.event)) {
    DeliverDroppedFiles(input.pointer, dropped->hostPaths);
  } else if (const auto* resized = std::get_if<ScreenResized>(&input.event)) {
    ResizeScreen(resized->size);
  } else {
    EndMenu();
    if (IsOneOf<CloseRequested>(input.event)) ExitWindows();
  }
}

std::optional<MSG> FetchKey(const QueuedInput& input, PeekMode mode, const MessageRange& range) {
  const MSG message = KeyMessage(input, std::get<KeyChanged>(input.event));
  if (message.hwnd && !Matches(range, message)) return std::nullopt;
  // A key that no window can get is taken and dropped even when only peeking, or it would stay in
  // the queue. One that the range excludes stays for a later fetch.
  if (!message.hwnd || mode == PM_REMOVE) Take(input);
  return message.hwnd ? std::optional(message) : std::nullopt;
}

std::optional<MSG> FetchMouse(const QueuedInput& input, PeekMode mode, const MessageRange& range) {
  const MouseInput mouse = RouteMouse(input);
  if (mouse.message.hwnd) {
    if (!Matches(range, mouse.message)) return std::nullopt;
    // Peeking returns before AnnounceMouse, so it neither activates a window nor sets the cursor.
    if (mode == PM_NOREMOVE) return mouse.message;
  }
  // Routing may have run a handler that fetched this very event; Take then fails and the event is
  // not delivered twice.
  if (!Take(input) || !AnnounceMouse(input, mouse)) return std::nullopt;
  return mouse.message;
}

}  // namespace

void Keyboard::Change(uint16_t key, bool isDown) {
  // Keeps any key code within the tables.
  key %= kKeyCount;
  // Flips only on the change from up to down, so holding Caps Lock does not switch it back and
  // forth.
  if (isDown && !down[key]) toggled.flip(key);
  down[key] = isDown;
}

void PollHost() {
  if (!GetState().host) return;
  for (HostEvent& event : GetState().host->Poll()) Enqueue(std::move(event));
}

std::optional<MSG> FetchInput(PeekMode mode, const MessageRange& range) {
  // Routing sends messages, whose handlers may change the queue; serial numbers keep the place.
  for (uint64_t seen = 0;;) {
    // Finds the first event after the last one seen, whether or not that one is still queued. With
    // 4, 5 and 7 queued and 5 seen, 7 is next even if a handler has removed 5.
    const auto next = std::ranges::upper_bound(Input().queue, seen, {}, &QueuedInput::serial);
    if (next == Input().queue.end()) return std::nullopt;
    // A copy, because a handler may change the queue while the event is being routed.
    const QueuedInput input = *next;
    seen = input.serial;

    std::optional<MSG> message;
    if (IsOneOf<KeyChanged>(input.event)) {
      message = FetchKey(input, mode, range);
    } else if (IsOneOf<PointerMoved, ButtonChanged>(input.event)) {
      message = FetchMouse(input, mode, range);
    } else if (Matches(range, {.message = WM_QUERYENDSESSION}) && Take(input)) {
      // Such events are taken and acted on even when peeking, but only if the range admits
      // WM_QUERYENDSESSION; a narrower fetch leaves them queued.
      ActOn(input);
    }
    if (message) return message;
  }
}

void UnfetchInput() {
  InputState& input = Input();
  const uint64_t serial = input.lastTaken.serial;
  // The serial number restores the order: event 6 goes back before 7, ahead of whatever has
  // arrived since.
  input.queue.insert(std::ranges::upper_bound(input.queue, serial, {}, &QueuedInput::serial),
                     input.lastTaken);
  // Otherwise a press that is fetched a second time could count as the second half of a double
  // click.
  input.lastClick = {};
  GetState().queue.hasNews = true;
}

std::optional<MSG> NextTrackingMessage(HWND window, MessageFilterCode code,
                                       const std::function<void(const MSG&)>& dispatch) {
  // Asked before each fetch, since a dispatched handler may have released the capture or given it
  // to another window.
  while (GetCapture() == window) {
    MSG message = GetMessage();
    if (message.message == WM_QUIT) {
      // Posted again, so that the loop outside this one also learns of the quit.
      PostQuitMessage(message.wParam);
      break;
    }
    if (CallMsgFilter(message, code)) continue;
    if (IsKeyMessage(message.message) || IsMouseMessage(message.message)) return message;
    dispatch(message);
  }
  return std::nullopt;
}

}  // namespace user

using user::Input;

KeyState GetKeyState(uint16_t key) { return Input().keysAtLastMessage.Get(key); }

POINT GetCursorPos() { return Input().pointer; }

void SetCursorPos(POINT point) {
  const SIZE screen = Screen().size();
  // On a screen 640 wide, x is kept between 0 and 639.
  point = {std::clamp(point.x, 0, screen.cx - 1), std::clamp(point.y, 0, screen.cy - 1)};
  if (point == Input().pointer) return;
  if (Host* host = user::GetState().host) host->MovePointer(point);
  // Enqueue also updates the pointer, so GetCursorPos gives the new place at once.
  user::Enqueue(PointerMoved{point});
}

}  // namespace parlotte
