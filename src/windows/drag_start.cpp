/*
 * Tells a click from a drag by holding back the left press until something decides. HoldPress
 * keeps it in Layer().heldPress and starts a timer; moving away or letting go replays the press to
 * its window, while a timer that runs out with the button down and the mouse still near begins the
 * drag through WndDragBegin. The press is taken back through TakeHeldPress, so that it and its
 * timer go together. The rest chooses the cursor of a window, from those the application gave it
 * or the standard ones.
 */
#include "windows/drag_start.h"

#include <array>
#include <cstdlib>
#include <utility>

#include "base/scope.h"
#include "platform/controls/controls.h"
#include "platform/user/user.h"
#include "resources/window_art.h"
#include "windows/identity.h"
#include "windows/layer_state.h"
#include "windows/messaging.h"
#include "windows/type_defaults.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

constexpr uint16_t kPressTimer = 0xF123;

// The cursors that the application has given a window.
class WindowCursors {
 public:
  WindowCursors() = default;
  WindowCursors(const WindowCursors&) = delete;
  WindowCursors& operator=(const WindowCursors&) = delete;
  ~WindowCursors() {
    for (Entry& entry : entries_) Release(entry);
  }

  HCURSOR Get(CursorRole role) const { return entries_[IndexOf(role)].cursor; }

  void Set(CursorRole role, HCURSOR cursor, bool owned) {
    Release(std::exchange(entries_[IndexOf(role)], {cursor, owned}));
  }

 private:
  struct Entry {
    HCURSOR cursor{};
    bool owned = false;
  };

  // Roles count from 1, so kDropRefused, which is 3, has index 2.
  static size_t IndexOf(CursorRole role) { return Raw(role) - Raw(CursorRole::kWindow); }
  static void Release(const Entry& entry) {
    if (entry.owned) DestroyCursor(entry.cursor);
  }

  std::array<Entry, 3> entries_{};
};

HCURSOR StandardCursor(HWND window, CursorRole role) {
  if (role == CursorRole::kDropAllowed) return LoadCursor(kDropAllowedCursor);
  if (role == CursorRole::kDropRefused) return LoadCursor(kDropRefusedCursor);
  const WindowData& data = WndData(window);
  const bool readOnly = data.type == ItemType::kDataField && !data.field.editable;
  return readOnly ? LoadCursor(IDC_ARROW) : WndTypeCursor(data.type);
}

bool IsNearPress(const HeldPress& held, POINT point) {
  const POINT distance = point - held.press.lParam.point();
  // With borders 1 pixel wide, a move from (10, 10) to (12, 8) is still near and one to (13, 10)
  // is not.
  return std::abs(distance.x) <= 2 * GetSystemMetrics(SM_CXBORDER) &&
         std::abs(distance.y) <= 2 * GetSystemMetrics(SM_CYBORDER);
}

std::optional<HeldPress> TakeHeldPress() {
  std::optional<HeldPress> held = std::exchange(Layer().heldPress, std::nullopt);
  if (held) KillTimer(held->press.hwnd, kPressTimer);
  return held;
}

void Replay(const MSG& press) {
  // Without this mark HoldPress could take the replayed press for a new one and hold it again.
  const ScopedValue replaying(Layer().replayedPress, press.hwnd);
  SendMessage(press.hwnd, press.message, press.wParam, press.lParam);
}

std::optional<int> WndListItemFromPoint(HWND list, int y) {
  const int count = SendMessage(list, LB_GETCOUNT).number();
  for (int line = SendMessage(list, LB_GETTOPINDEX).number(); line < count; ++line) {
    RECT rect;
    SendMessage(list, LB_GETITEMRECT, line, &rect);
    if (rect.bottom > y) return line;
  }
  return std::nullopt;
}

// The line under the press is the one that is dragged.
void WndSelectDragItem(const HeldPress& held) {
  const HWND list = held.press.hwnd;
  const bool isComboList = list == WndGetComboList(held.item);
  const bool isListBox = WndGetItemType(list) == ItemType::kListBox;
  // The press was held back, so the list has not selected the line by itself. A list box with
  // multiple selection keeps what is selected.
  if (!isComboList && (!isListBox || (GetWindowStyle(list) & LBS_MULTIPLESEL))) return;
  if (const std::optional<int> line = WndListItemFromPoint(list, held.press.lParam.point().y)) {
    SendMessage(held.item, isComboList ? Message{CB_SETCURSEL} : Message{LB_SETCURSEL}, *line);
  }
}

void FEDDRAGDROPTIMERPROC(HWND /*window*/, uint16_t /*id*/) {
  const std::optional<HeldPress> held = TakeHeldPress();
  if (!held || !IsKeyDown(VK_LBUTTON)) return;
  const HWND pressed = held->press.hwnd;
  if (!IsNearPress(*held, ScreenToClient(pressed, GetCursorPos()))) return Replay(held->press);
  WndSelectDragItem(*held);
  WndDragBegin(held->item,
               ScreenToClient(held->item, ClientToScreen(pressed, held->press.lParam.point())));
}

bool HoldPress(HWND item, const MSG& press) {
  if (Layer().replayedPress == press.hwnd ||
      !WndSendAppMessage(item, VEM_DragCanAutoStart).value_or(0)) {
    return false;
  }
  TakeHeldPress();
  // Without a timer the press could not become a drag, so it is not held at all.
  if (!SetTimer(press.hwnd, kPressTimer, GetDoubleClickTime(), FEDDRAGDROPTIMERPROC)) return false;
  Layer().heldPress = HeldPress{item, press};
  return true;
}

}  // namespace

std::optional<LResult> FedDragDetect(HWND item, const MSG& message) {
  if (message.message == WM_LBUTTONDOWN) {
    return HoldPress(item, message) ? std::optional<LResult>(0) : std::nullopt;
  }
  const std::optional<HeldPress> held = Layer().heldPress;
  if (!held || held->press.hwnd != message.hwnd) return std::nullopt;

  const bool movedAway =
      message.message == WM_MOUSEMOVE && !IsNearPress(*held, message.lParam.point());
  const bool released = message.message == WM_LBUTTONUP;
  // The press of a window that is being destroyed is discarded without a replay. On a release the
  // replay comes first and the release is then passed on, so that the window sees a whole click.
  if (movedAway || released || message.message == WM_DESTROY) TakeHeldPress();
  if (released || (movedAway && (message.wParam & MK_LBUTTON))) Replay(held->press);
  return std::nullopt;
}

void FedSetWindowCursor(HWND window) {
  CursorRole role = CursorRole::kWindow;
  if (const std::optional<DragPlace> source = WndDragGetSource()) {
    // During a drag each call shows the source's cursor, whichever window was asked for.
    window = source->window;
    role = WndDragCanDrop() ? CursorRole::kDropAllowed : CursorRole::kDropRefused;
  }
  const auto* own = WindowAttachment<WindowCursors>(window);
  SetCursor(own && own->Get(role) ? own->Get(role) : StandardCursor(window, role));
}

bool FedSetDragCursor(HWND window, CursorRole role, HCURSOR cursor, bool owned) {
  // The range check keeps the index within the three entries. On a refusal the cursor is not taken
  // over, so even an owned one stays with the caller.
  if (role < CursorRole::kWindow || role > CursorRole::kDropRefused || !IsWindow(window))
    return false;
  EnsureWindowAttachment<WindowCursors>(window)->Set(role, cursor, owned);
  const bool underMouse = !GetCapture() && WindowFromPoint(GetCursorPos()) == window;
  if (underMouse || WndIsDragSource(window)) FedSetWindowCursor(window);
  return true;
}

}  // namespace parlotte
