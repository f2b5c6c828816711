#include "windows/procs/form_common.h"

#include <algorithm>

#include "platform/controls/controls.h"
#include "platform/user/dialog.h"
#include "platform/user/menu.h"
#include "platform/user/user.h"
#include "services/dialogs.h"
#include "windows/buttons/button_face.h"
#include "windows/colors.h"
#include "windows/create/item_link.h"
#include "windows/drag_start.h"
#include "windows/fonts.h"
#include "windows/form/painting.h"
#include "windows/form/palettes.h"
#include "windows/form/scrolling.h"
#include "windows/frames.h"
#include "windows/geometry.h"
#include "windows/identity.h"
#include "windows/item_state.h"
#include "windows/layer_state.h"
#include "windows/procs/control_notify.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

// A held scroll arrow speeds up until each step is this part of the client width.
constexpr int kFastestScrollDivisor = 3;

bool IsLiveForm(HWND window) { return WndIsFormClass(window) && WndData(window).isLive(); }
bool IsToolBar(HWND window) { return WndGetItemType(window) == ItemType::kToolBar; }

void SetModeless(HWND window, bool modeless) {
  if (modeless && IsLiveForm(window)) {
    AppAddModelessDialog(window);
  } else {
    AppRemoveModelessDialog(window);
  }
}

void CloseComboLists(HWND form) {
  if (!IsLiveForm(form)) return;
  for (HWND child : ChildWindows(form)) {
    if (WndComboDropHeight(child) > 0) SendMessage(child, CB_SHOWDROPDOWN, false);
  }
}

void FollowSize(HWND form, WParam kind) {
  if (!WndIsFormClass(form)) return;
  if (kind == SIZE_RESTORED || kind == SIZE_MAXIMIZED) {
    WndSetFormScrollRanges(form);
    for (HWND child : ChildWindows(form)) {
      if (!WndIsTransparent(child)) continue;
      WndPlaceItem(child, GetClientRect(form));
      InvalidateRect(form);
    }
  }
  SetModeless(form, kind != SIZE_MINIMIZED);
}

std::optional<LResult> Paint(HWND window) {
  if (WndIsFormClass(window)) WndApplyWaitingPalette(window);
  if (IsIconic(window)) {
    const PaintDC dc(window);
    WndPaintIconic(window, dc);
    return 0;
  }
  if (!WndIsFormClass(window)) return std::nullopt;
  const PaintDC dc(window);
  WndPaintForm(window, dc, dc.rect());
  return 0;
}

std::optional<LResult> ColorControl(HWND form, HDC dc, HWND control, uint16_t kind) {
  if (!WndIsFormClass(form)) return std::nullopt;
  if (kind == CTLCOLOR_STATIC && WndGetComboList(control)) control = form;  // Beside its parts.
  if (!WndIsLive(form) && control == WndDesignState().labelEditor) {
    control = WndDesignState().labelItem;
  }
  const HBRUSH brush = WndPrepareChildColors(control, dc);
  return brush ? std::optional<LResult>(brush) : std::nullopt;
}

std::optional<LResult> SetLiveCursor(HWND window, HWND underCursor, int hitCode) {
  if (!WndData(window).isLive()) return std::nullopt;
  if (WndHooks().runtime.waitCursor(window, hitCode)) return true;
  if (underCursor != window) return false;
  if (hitCode != HTCLIENT) return std::nullopt;
  FedSetWindowCursor(window);
  return true;
}

LResult DrawButton(const DRAWITEMSTRUCT* draw) {
  if (draw && draw->hwndItem != Layer().undrawnButton) WndDrawOwnerButton(*draw);
  return true;
}

LResult CalcToolBarClient(HWND toolBar, RECT* rect) {
  const SIZE edge = WndGetFrameBorders(toolBar);
  if (rect) *rect = rect->Inflated(-edge.cx, -edge.cy);
  return 0;
}

void ScrollSideways(HWND form, uint16_t code, int thumb) {
  const int repeats = ++Layer().lineScrolls;
  if (code != SB_LINEUP && code != SB_LINEDOWN) return WndScrollForm(form, SB_HORZ, code, thumb);
  const int fastest = GetClientRect(form).width() / kFastestScrollDivisor / WndGetFormCell(form).cx;
  const int step = std::max(1, std::min(repeats, fastest));
  WndScrollFormBy(form, SB_HORZ, code == SB_LINEUP ? -step : step);
  UpdateWindow(form);
}

void Scroll(const MSG& message) {
  const HWND form = message.hwnd;
  const HWND control{message.lParam.high()};
  const int thumb = message.lParam.point().x;
  if (!WndIsFormClass(form)) return;
  if (control) {
    if (IsLiveForm(form)) PostMessage(control, message.message, message.wParam, message.lParam);
  } else if (message.message == WM_HSCROLL) {
    ScrollSideways(form, message.wParam, thumb);
  } else {
    WndScrollForm(form, SB_VERT, message.wParam, thumb);
  }
}

// The messages that only have side effects; they go on to the hook and the default procedure.
void Observe(const MSG& message) {
  const HWND window = message.hwnd;
  switch (message.message) {
    case WM_CREATE: SetModeless(window, true); break;
    case WM_DESTROY: SetModeless(window, false); break;
    case WM_NCLBUTTONDOWN: Layer().lineScrolls = 0; [[fallthrough]];
    case WM_MOVE:
    case WM_LBUTTONDOWN:
    case WM_MENUSELECT: CloseComboLists(window); break;
    case WM_SIZE: FollowSize(window, message.wParam); break;
    case WM_HSCROLL:
    case WM_VSCROLL: Scroll(message); break;
    case WM_ACTIVATE:
    case WM_MDIACTIVATE: WndHandlePalette(message); break;
    default: break;
  }
}

std::optional<LResult> Answer(const MSG& message) {
  const HWND window = message.hwnd;
  switch (message.message) {
    case WM_PAINT: return Paint(window);
    case WM_ERASEBKGND:
      if (WndIsFormClass(window)) WndEraseItemBackground(window, HDC{message.wParam});
      return WndIsFormClass(window);
    case WM_CTLCOLOR:
      return ColorControl(window, HDC{message.wParam}, HWND{message.lParam.low()},
                          message.lParam.high());
    case WM_SETCURSOR: return SetLiveCursor(window, HWND{message.wParam}, message.lParam.point().x);
    case WM_DRAWITEM: return DrawButton(message.lParam.Get<const DRAWITEMSTRUCT>());
    case WM_QUERYDRAGICON: return WndQueryDragIcon(window);
    case WM_QUERYENDSESSION: WndHooks().runtime.stopRun(); return true;
    case WM_GETFONT: return WndData(window).form.font;
    case WM_SETFONT:
      if (WndIsFormClass(window)) {
        WndChangeFormFont(window, HFONT{message.wParam}, static_cast<bool>(message.lParam));
      }
      return 0;
    case WM_NCCALCSIZE:
      if (!IsToolBar(window)) break;
      return CalcToolBarClient(window, message.lParam.Get<RECT>());
    case WM_NCPAINT:
      if (!IsToolBar(window)) break;
      FedPaintToolBarEdge(window);
      return 0;
    case WM_QUERYNEWPALETTE:
    case WM_PALETTECHANGED:
    case kMsgApplyPalette: return WndHandlePalette(message);
    case WM_KEYDOWN:
      if (message.wParam != VK_PRIOR && message.wParam != VK_NEXT) break;
      WndScrollFormByKey(window, message.wParam);
      return 0;
    case WM_COMMAND:
      if (!WndData(window).isLive() || message.wParam >= SC_SIZE) break;
      if (WndControlNotify(Command::Unpack(message.wParam, message.lParam))) return 0;
      break;
    default: break;
  }
  return std::nullopt;
}

bool IsOwnTextChange(const MSG& message) {
  const Command command = Command::Unpack(message.wParam, message.lParam);
  return message.message == WM_COMMAND && command.notification == EN_CHANGE &&
         Layer().fieldSettingText && command.control == Layer().fieldSettingText;
}

std::optional<LResult> HandleInput(const MSG& message) {
  if (!WndData(message.hwnd).isLive()) return WndHooks().design.formMessage(message);
  if (const auto result = WndDragTrack(message)) return result;
  if (const auto result = FedDragDetect(message.hwnd, message)) return result;
  if (message.message == WM_GETDLGCODE) return DLGC_WANTALLKEYS;
  return std::nullopt;
}

std::optional<LResult> Handle(const MSG& message) {
  const RuntimeHooks& runtime = WndHooks().runtime;
  if (const auto result = runtime.preMessage(message)) return result;
  if (const auto result = HandleInput(message)) return result;
  Observe(message);
  if (const auto result = Answer(message)) return result;
  if (!IsWindow(message.hwnd)) return 0;
  return runtime.postMessage(message);
}

}  // namespace

std::optional<LResult> WndFormProcCommon(const MSG& message) {
  if (message.message == WM_NCCREATE && !WndAdoptNewWindow(message)) return false;
  if (!WndIsItemWindow(message.hwnd)) return std::nullopt;  // WM_GETMINMAXINFO comes first of all.
  if (IsOwnTextChange(message)) return 0;

  const std::optional<LResult> result = Handle(message);
  if (message.message == WM_NCDESTROY) {
    SetModeless(message.hwnd, false);
    WndFreeItemData(message.hwnd);
  }
  if (!result && !IsWindow(message.hwnd)) return 0;
  return result;
}

}  // namespace parlotte
