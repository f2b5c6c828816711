// Child items in design mode: they paint and size themselves, and the editor gets their input.
#include "platform/controls/controls.h"
#include "platform/user/user.h"
#include "windows/design_state.h"
#include "windows/fonts.h"
#include "windows/form/scrolling.h"
#include "windows/geometry.h"
#include "windows/hooks.h"
#include "windows/identity.h"
#include "windows/procs/child_frame.h"
#include "windows/shapes/shape_window.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

// Kept with each window that a custom control has made inside itself.
struct CustomControlPart {
  WNDPROC baseProc = nullptr;
};

LResult FedCustomChildProc(HWND part, Message message, WParam wParam, LParam lParam) {
  const WNDPROC baseProc = WindowAttachment<CustomControlPart>(part)->baseProc;
  const HWND control = WndFindCustomControl(part);
  if (!control) return CallWindowProc(baseProc, part, message, wParam, lParam);
  return WndChildCommonProc(control, baseProc, {part, message, wParam, lParam});
}

// The window that takes the keys for a design item: its top-level window or MDI child.
HWND KeyboardWindow(HWND window) {
  while (!WndIsMdiChild(window) && WndIsChildStyle(window) && WndIsItemWindow(GetParent(window))) {
    window = GetParent(window);
  }
  return window;
}

// Only the edge of such an item can be grabbed; a click inside goes to what lies behind.
int HitTestEdge(HWND item, POINT point, int captionHeight) {
  RECT inside =
      GetWindowRect(item).Inflated(-GetSystemMetrics(SM_CXFRAME), -GetSystemMetrics(SM_CYFRAME));
  inside.top += captionHeight;
  return inside.Contains(point) ? HTTRANSPARENT : HTCLIENT;
}

// A background item does not clip its siblings, so it paints over those that cross its edge.
void RestoreWindowsAbove(HWND item) {
  const RECT rect = GetWindowRect(item);
  for (HWND above = item; (above = GetWindow(above, GW_HWNDPREV));) {
    if (!WndIsBackgroundItem(above) && rect.Intersects(GetWindowRect(above))) RedrawWindow(above);
  }
}

class DesignChild {
 public:
  DesignChild(HWND item, WNDPROC baseProc, const MSG& message)
      : item_(item), type_(WndGetItemType(item)), baseProc_(baseProc), message_(message) {}

  LResult Handle() const {
    switch (message_.message) {
      case WM_NCCREATE: return isItself() ? ClipSiblings() : CallBase();
      case WM_CREATE: return isItself() ? Create() : CallBase();
      case WM_NCDESTROY: return isItself() ? Deselect() : CallBase();
      case WM_MOVE: return isItself() && isCombo() ? MoveCombo() : CallBase();
      case WM_SETFONT: return isItself() && isCombo() ? SetComboFont() : CallBase();
      case WM_SETFOCUS: return PassFocusOn();
      case WM_PAINT: return Paint();
      case WM_SETCURSOR: return SetHitCursor();
      case WM_NCHITTEST: return HitTest();
      case WM_KEYDOWN: return ScrollByKey();
      case WM_MOUSEMOVE:
      case WM_LBUTTONDOWN:
      case WM_LBUTTONUP:
      case WM_LBUTTONDBLCLK:
      case WM_RBUTTONDOWN:
      case WM_RBUTTONUP:
      case WM_RBUTTONDBLCLK:
      case WM_MBUTTONDOWN: return Gesture();
      default: return CallBase();
    }
  }

 private:
  bool isItself() const { return message_.hwnd == item_; }
  bool isCombo() const { return type_ == ItemType::kComboBox; }

  LResult CallBase() const {
    return CallWindowProc(baseProc_, message_.hwnd, message_.message, message_.wParam,
                          message_.lParam);
  }

  // Items may overlap while they are arranged; those that lie behind others must not hide them.
  LResult ClipSiblings() const {
    if (type_ != ItemType::kGroupBox && !WndData(item_).custom.hollow) {
      SetWindowStyle(item_, GetWindowStyle(item_) | WS_CLIPSIBLINGS);
    }
    return CallBase();
  }

  LResult Create() const {
    const LResult result = CallBase();
    if (type_ != ItemType::kCustomControl) return result;
    for (HWND part : DescendantWindows(item_)) {
      AttachToWindow<CustomControlPart>(part)->baseProc = SetWindowProc(part, FedCustomChildProc);
    }
    return result;
  }

  LResult Deselect() const {
    design_.setSelected(item_, false, SelectionChange::kDestroyed);
    return CallBase();
  }

  LResult MoveCombo() const {
    const LResult result = CallBase();
    design_.placeComboList(item_);
    return result;
  }

  LResult SetComboFont() const {
    const bool dropped = WndComboDropHeight(item_) > 0;
    if (dropped) SendMessage(item_, CB_SHOWDROPDOWN, false);
    const LResult result = CallBase();
    if (dropped) design_.showComboList(item_, true);
    return result;
  }

  LResult PassFocusOn() const {
    SetFocus(KeyboardWindow(item_));
    return 0;
  }

  LResult Paint() const {
    const LResult result = CallBase();
    if (WndIsShapeType(type_)) return result;  // The form has painted it, with its marks.
    design_.drawSelection(item_, {});
    if (WndIsFormInTabOrder(item_)) design_.drawTabNumber(item_);
    if (WndIsBackgroundItem(item_)) RestoreWindowsAbove(item_);
    return result;
  }

  LResult SetHitCursor() const {
    design_.setItemCursor(item_, ScreenToClient(item_, GetCursorPos()));
    return true;
  }

  LResult HitTest() const {
    const POINT point = message_.lParam.point();
    if (WndIsShapeType(type_)) {
      const bool borderOnly = WndDesignState().tool == DesignTool::kObjectSelector;
      return WndShapeContains(item_, point, borderOnly) ? HTCLIENT : HTTRANSPARENT;
    }
    if (type_ == ItemType::kGroupBox) return HitTestEdge(item_, point, WndGetFontCell().cy);
    if (WndData(item_).custom.hollow) return HitTestEdge(item_, point, 0);
    if (type_ == ItemType::kBackgroundText || type_ == ItemType::kCustomControl) return HTCLIENT;

    const int code = CallBase().number();
    return code == HTTRANSPARENT || code == HTERROR ? code : HTCLIENT;
  }

  LResult ScrollByKey() const {
    if (IsPageKey(message_)) WndScrollFormByKey(GetParent(item_), message_.wParam);
    return 0;
  }

  LResult Gesture() const {
    const POINT point = WndMapPoint(message_.hwnd, item_, message_.lParam.point());
    return design_.childGesture({item_, message_.message, message_.wParam, point}).value_or(0);
  }

  const DesignHooks& design_ = WndHooks().design;
  HWND item_;
  ItemType type_;
  WNDPROC baseProc_;
  const MSG& message_;
};

}  // namespace

LResult WndChildCommonProc(HWND item, WNDPROC baseProc, const MSG& message) {
  const LResult result = DesignChild(item, baseProc ? baseProc : DefWindowProc, message).Handle();
  if (message.hwnd == item && message.message != WM_NCDESTROY) WndFollowVisibility(item);
  return result;
}

}  // namespace parlotte
