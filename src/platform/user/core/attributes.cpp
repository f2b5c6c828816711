// A window's procedure, styles, id, text and attachments.

#include "platform/user/core/state.h"
#include "platform/user/paint/device_contexts.h"

namespace parlotte {

using user::Find;
using user::Window;

namespace {

// A stale handle reads as the field type's zero value, so callers cannot tell it from a field that
// is really zero.
template <typename T>
T Get(HWND handle, T Window::*field) {
  const Window* window = Find(handle);
  return window ? window->*field : T{};
}

// Returns the earlier value.
template <typename T>
T Set(HWND handle, T Window::*field, T value) {
  Window* window = Find(handle);
  return window ? std::exchange(window->*field, value) : T{};
}

}  // namespace

WNDPROC GetWindowProc(HWND window) { return Get(window, &Window::procedure); }

// A null procedure is refused and the present one stays, so a window is not left without a
// procedure by this call.
WNDPROC SetWindowProc(HWND window, WNDPROC procedure) {
  return procedure ? Set(window, &Window::procedure, procedure) : nullptr;
}

// The hold lasts for the whole call, so the window's state is still there if the procedure
// destroys the window.
LResult CallWindowProc(WNDPROC procedure, HWND window, Message message, WParam wParam,
                       LParam lParam) {
  const user::HeldWindow held = user::Hold(window);
  return held && procedure ? procedure(window, message, wParam, lParam) : LResult{};
}

uint32_t GetWindowStyle(HWND window) { return Get(window, &Window::style); }

// Stores the bits without sending a message. Device contexts that are already open are refreshed
// to go with the new style, which a change of the extended style does not do.
void SetWindowStyle(HWND window, uint32_t style) {
  Set(window, &Window::style, style);
  user::RefreshOpenDCs();
}

uint32_t GetWindowExStyle(HWND window) { return Get(window, &Window::exStyle); }
void SetWindowExStyle(HWND window, uint32_t exStyle) { Set(window, &Window::exStyle, exStyle); }
uint16_t GetDlgCtrlID(HWND window) { return Get(window, &Window::id); }
void SetDlgCtrlID(HWND window, uint16_t id) { Set(window, &Window::id, id); }

// Goes through the window's procedure, so a control that keeps its text elsewhere can answer for
// itself.
std::string GetWindowText(HWND window) {
  std::string text;
  SendMessage(window, WM_GETTEXT, UINT16_MAX, &text);
  return text;
}

int GetWindowTextLength(HWND window) { return SendMessage(window, WM_GETTEXTLENGTH).number(); }

void SetWindowText(HWND window, std::string_view text) { SendMessage(window, WM_SETTEXT, 0, text); }

bool IsWindowEnabled(HWND window) {
  return IsWindow(window) && !(GetWindowStyle(window) & WS_DISABLED);
}

// Returns whether the window was disabled before, not whether the call succeeded.
bool EnableWindow(HWND handle, bool enable) {
  const user::HeldWindow window = user::Hold(handle);
  if (!window || window->isDesktop()) return false;
  const bool wasDisabled = window->Has(WS_DISABLED);
  // Nothing changes when the state is already the wanted one: disabled (true) with enable false,
  // or enabled (false) with enable true. No message is sent then.
  if (wasDisabled != enable) return wasDisabled;

  // Sent while the window is still enabled, so that it can end a drag or a menu first. Its handler
  // may destroy the window, which the hold above allows for.
  if (!enable) SendMessage(handle, WM_CANCELMODE);
  window->SetStyleBits(WS_DISABLED, !enable);
  if (!enable && user::IsWithin(handle, GetCapture())) ReleaseCapture();
  // Only focus on the window itself is taken away; the capture test above goes by containment
  // instead.
  if (!enable && GetFocus() == handle) SetFocus({});
  SendMessage(handle, WM_ENABLE, enable);
  return wasDisabled;
}

// The control's id travels in wParam; its handle is the low word of lParam and the notification
// the high word.
LResult NotifyParent(HWND control, uint16_t notification) {
  return SendMessage(GetParent(control), WM_COMMAND, GetDlgCtrlID(control),
                     MakeLong(control, notification));
}

void* user::FindAttachment(HWND handle, const void* key) {
  const Window* window = Find(handle);
  if (!window) return nullptr;
  for (const Attachment& attachment : window->attachments) {
    if (attachment.key == key) return attachment.object.get();
  }
  return nullptr;
}

// Returns the new object's address, or null for a stale handle. Storing null detaches: the entry
// stays, but FindAttachment then gives null for its key.
void* user::StoreAttachment(HWND handle, const void* key, std::shared_ptr<void> object) {
  Window* window = Find(handle);
  if (!window) return nullptr;
  void* stored = object.get();
  const auto found = std::ranges::find(window->attachments, key, &Attachment::key);
  if (found == window->attachments.end()) {
    window->attachments.push_back({key, std::move(object)});
  } else {
    // After the swap the earlier object is held by the parameter, so it is released only once the
    // window's entry already holds the new one.
    found->object.swap(object);
  }
  return stored;
}

}  // namespace parlotte
