/*
 * Gives the application's actions the first chance at a window's messages. WndRtPreMessage sorts
 * out inquiries, design windows and DDE, and most of what remains for a live window goes through
 * OfferLiveMessage to Offer, which runs the actions. The MDI client and the cell editors have
 * entry points of their own that end in Offer too. An action may destroy the window it runs for,
 * so IsWindow is asked again after sending.
 */
#include "runtime/message_offer.h"

#include "base/scope.h"
#include "builtins/dde/dde_window.h"
#include "language/interpreter/pump.h"
#include "platform/user/dde.h"
#include "platform/user/dropped_files.h"
#include "platform/user/user.h"
#include "windows/app_state.h"
#include "windows/columns.h"
#include "windows/focus.h"
#include "windows/geometry.h"
#include "windows/hooks.h"
#include "windows/identity.h"
#include "windows/inquiry.h"
#include "windows/messaging.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

bool InRange(Message message, Message first, Message last) {
  return message >= first && message <= last;
}

// `message.hwnd` is the window that the message is to, and `item` the one whose actions get it.
std::optional<LResult> Offer(HWND item, const MSG& message) {
  const std::optional<int32_t> result =
      WndSendAppMessage(item, message.message, message.wParam, message.lParam);
  if (result) return *result;
  // With no answer the message goes on, unless its window is gone: then 0 counts as handled, and
  // nothing more runs on a dead handle. The test is on message.hwnd and not on `item`, since that
  // is the window due to process it next.
  return IsWindow(message.hwnd) ? std::nullopt : std::optional<LResult>(0);
}

// A picture goes on to load the file itself.
std::optional<LResult> OfferDroppedFiles(HWND item, const MSG& message) {
  const HDROP drop{message.wParam};
  // Read before the actions run, as they may destroy the item.
  const bool keepsDrop = WndGetItemType(item) == ItemType::kPicture;
  const ScopedValue published(WndAppState().drop, DroppedFiles{item, drop});
  ScopeExit finish([drop] { DragFinish(drop); });
  const std::optional<LResult> result = Offer(item, message);
  // The drop is released on return except for a picture whose actions gave no result, which still
  // needs the handle. If the actions destroyed the window, the result is 0 and the drop is
  // released after all.
  if (keepsDrop && !result) finish.Cancel();
  return result;
}

// An accessory frame speaks for the window inside it.
std::optional<LResult> OfferLiveMessage(const MSG& message) {
  const HWND item = WndInnerWindow(message.hwnd);
  // WM_PARENTNOTIFY at an accessory frame is about the frame's own children, so the window inside
  // does not hear of it.
  if (!item || (item != message.hwnd && message.message == WM_PARENTNOTIFY)) return std::nullopt;
  switch (message.message) {
    case kMsgSetFocus: WndSetAppFocus(HWND{message.wParam}); return 0;
    case kMsgSetFocusCell: WndFocusWaitingCell(HWND{message.wParam}); return 0;
    case WM_DROPFILES: return OfferDroppedFiles(item, message);
    default: return Offer(item, message);
  }
}

// An initiate goes to the windows inside first, since any of them may serve it. A top-level window
// passes it on to all of them at once, so that it also reaches the forms of an MDI window.
std::optional<LResult> TakeDdeMessage(const MSG& message) {
  const HWND window = message.hwnd;
  // Child windows do not pass it on, or a nested window would get the same initiate once from each
  // level above it.
  if (message.message == WM_DDE_INITIATE && !(GetWindowStyle(window) & WS_CHILD)) {
    for (const HWND inside : DescendantWindows(window)) {
      SendMessage(inside, message.message, message.wParam, message.lParam);
    }
    // Serving the initiate may have destroyed this window, so it is checked before it takes its
    // own turn.
    if (!IsWindow(window)) return 0;
  }
  AppWindowDde(window, message.message, message.wParam, message.lParam);
  return IsWindow(window) ? OfferLiveMessage(message) : 0;
}

std::optional<LResult> GuardDesignWindow(const MSG& message) {
  const HWND window = message.hwnd;
  if (message.message == WM_LBUTTONDOWN && WndIsChildOfForm(window) &&
      WndHooks().design.preClick(window)) {
    return 0;
  }
  // A window in design mode cannot be closed during a run; the 0 swallows the message.
  if (message.message == WM_CLOSE && WndHooks().runtime.isRunning()) return 0;
  return std::nullopt;
}

}  // namespace

bool MessagesAreStopped() { return YieldIsPumping() && !YieldGetMessageWindow(); }

std::optional<LResult> WndRtPreMessage(const MSG& message) {
  if (MessagesAreStopped() || message.message == WM_GETMINMAXINFO) return std::nullopt;
  // Comes before the tests for item and live windows, so inquiries are answered for other windows
  // too.
  if (message.message == kMsgInquire) return WndAnswerInquiry(message);
  if (!WndIsItemWindow(message.hwnd)) return std::nullopt;
  if (!WndIsLive(message.hwnd)) return GuardDesignWindow(message);
  return IsDdeMessage(message.message) ? TakeDdeMessage(message) : OfferLiveMessage(message);
}

std::optional<LResult> WndRtMdiClientMessage(const MSG& message) {
  const HWND client = message.hwnd;
  if (!InRange(message.message, WM_MOUSEFIRST, WM_MOUSELAST) || !WndIsLive(client)) {
    return std::nullopt;
  }
  const HWND frame = GetParent(client);
  // Mouse positions are relative to the client, so they are converted for the frame's actions. The
  // message keeps the client as its window, which is the one that Offer checks afterwards.
  const POINT point = WndMapPoint(client, frame, message.lParam.point());
  return Offer(frame, {client, message.message, message.wParam, point});
}

std::optional<LResult> WndRtEditChildMessage(HWND column, const MSG& message) {
  const Message number = message.message;
  // WM_CUT to WM_UNDO also takes in copy, paste and clear, whose numbers lie between them.
  const bool offered =
      InRange(number, WM_KEYFIRST, WM_KEYLAST) || InRange(number, WM_MOUSEFIRST, WM_MOUSELAST) ||
      InRange(number, WM_CUT, WM_UNDO) || number == WM_SETCURSOR || number >= WM_USER;
  return offered && WndHasItem(column) ? Offer(column, message) : std::nullopt;
}

}  // namespace parlotte
