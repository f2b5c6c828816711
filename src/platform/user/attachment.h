// Typed state kept with a window: at most one object of each type, so a control, its superclass
// and its subclasses each keep their own without agreeing on a layout.
//
// Attachments go after WM_NCDESTROY, but their memory lasts until every message that the window is
// handling has returned. A window procedure may therefore keep a reference to its own state across
// a call that destroys the window; IsWindow tells it whether that happened.
#pragma once

#include <memory>
#include <utility>

#include "platform/user/handles.h"

namespace parlotte {
namespace user {

// Only its address matters: one for each type.
template <typename T>
inline char attachmentKey;

void* FindAttachment(HWND window, const void* key);
void* StoreAttachment(HWND window, const void* key, std::shared_ptr<void> object);

}  // namespace user

// Makes the window's T, in place of any earlier one. Null for a stale handle.
template <typename T, typename... Arguments>
T* AttachToWindow(HWND window, Arguments&&... arguments) {
  return static_cast<T*>(user::StoreAttachment(
      window, &user::attachmentKey<T>, std::make_shared<T>(std::forward<Arguments>(arguments)...)));
}

// The window's T, or null if it has none.
template <typename T>
T* WindowAttachment(HWND window) {
  return static_cast<T*>(user::FindAttachment(window, &user::attachmentKey<T>));
}

// The window's T, made now if it has none. Null for a stale handle.
template <typename T>
T* EnsureWindowAttachment(HWND window) {
  T* existing = WindowAttachment<T>(window);
  return existing ? existing : AttachToWindow<T>(window);
}

template <typename T>
void DetachFromWindow(HWND window) {
  user::StoreAttachment(window, &user::attachmentKey<T>, nullptr);
}

}  // namespace parlotte
