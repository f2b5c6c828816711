// Forms, dialog boxes, tool bars, accessory frames, MDI windows and their clients.
#include "platform/user/dialog.h"
#include "platform/user/mdi.h"
#include "platform/user/user.h"
#include "windows/classes.h"
#include "windows/design_state.h"
#include "windows/frames.h"
#include "windows/hooks.h"
#include "windows/identity.h"
#include "windows/procs/form_common.h"
#include "windows/procs/procedures.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

// The MDI client numbers its children upward from here, and DefFrameProc takes a WM_COMMAND in
// that range for a child to activate, so the frame's own command ids must stay clear of it.
constexpr uint16_t kFirstMdiChildId = 0x7F00;

LResult Call(WNDPROC procedure, const MSG& message) {
  return procedure(message.hwnd, message.message, message.wParam, message.lParam);
}

// Zero in wParam is read as losing the activation for both messages; for WM_ACTIVATE it is
// WA_INACTIVE.
bool IsDeactivation(const MSG& message) {
  return (message.message == WM_ACTIVATE || message.message == WM_MDIACTIVATE) && !message.wParam;
}

// The system keeps the low bits of a WM_SYSCOMMAND's wParam for its own use, so a bare comparison
// with SC_MINIMIZE could miss the command.
bool IsMinimizeCommand(const MSG& message) {
  return message.message == WM_SYSCOMMAND && (message.wParam & kSystemCommandMask) == SC_MINIMIZE;
}

// The dialog manager notes which control has the focus when it hears of a deactivation, which a
// form inside another window never does by itself.
void RememberFocus(HWND form) {
  // This works only while the focus is still inside the form; once it has moved on, IsChild fails
  // and nothing is noted.
  if (WndIsFormClass(form) && WndIsLive(form) && IsChild(form, GetFocus())) {
    DefDlgProc(form, WM_ACTIVATE, WA_INACTIVE, {});
  }
}

// WM_SETFOCUS, which DefMDIChildProc needs as well, is left out because the callers pair it with
// focus handling of their own.
bool IsForMdiChildProc(const MSG& message) {
  switch (message.message) {
    case WM_MOVE:
    case WM_SIZE:
    case WM_SETTEXT:
    case WM_CHILDACTIVATE:
    case WM_GETMINMAXINFO:
    case WM_MENUCHAR:
    case WM_SYSCOMMAND: return WndIsMdiChild(message.hwnd);
    default: return false;
  }
}

HWND WndCreateMdiClient(HWND frame) {
  // A local is enough here, since the client reads it during its creation, before CreateWindow
  // returns.
  CLIENTCREATESTRUCT client{.idFirstChild = kFirstMdiChildId};
  return CreateWindow({.className = kItemMdiClientClass,
                       .style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN |
                                WS_BORDER | WS_VSCROLL | WS_HSCROLL | MDIS_ALLCHILDSTYLES,
                       .parent = frame,
                       .id = kClientId,
                       .param = &client});
}

// A double click on the system menu of a maximised child, which then sits in the menu bar.
bool WndMdiCloseBoxHit(HWND frame, const MSG& message) {
  if (message.message != WM_NCLBUTTONDBLCLK || message.wParam != HTMENU) return false;
  // The menu bar starts below the frame and the caption: with a window top of 100, a frame of 4
  // and a caption of 19, the box starts at y = 123. These are screen coordinates, like those in
  // the message.
  const POINT corner{
      ClientToScreen(frame, POINT{}).x,
      GetWindowRect(frame).top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION)};
  const RECT box = RECT::At(corner, {GetSystemMetrics(SM_CXSIZE), GetSystemMetrics(SM_CYSIZE)});
  return IsZoomed(WndGetActiveMdiChild(frame)) && box.Contains(message.lParam.point());
}

// The selection is drawn over the client's own picture, so scrolling or sizing would leave its
// marks in the wrong place unless the client is repainted.
void InvalidateSelectionBand(HWND client) {
  if (!WndData(GetParent(client)).marks.selected) return;
  InvalidateRect(client);
}

// To the designer, the client is the face of its MDI window.
LResult HandleDesignClientMessage(const MSG& message, WNDPROC baseProc) {
  const HWND client = message.hwnd;
  const HWND frame = GetParent(client);
  const DesignHooks& design = WndHooks().design;
  switch (message.message) {
    case WM_LBUTTONDOWN: WndClickContainer(frame, message.wParam); return 0;
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN: design.showPropertyMenu(frame, message.message); return 0;
    default: break;
  }

  // The base procedure goes first, or its painting would cover the selection drawn below.
  const LResult result = Call(baseProc, message);
  switch (message.message) {
    case WM_PAINT: design.drawSelection(frame, {}); break;
    case WM_SIZE:
    case WM_HSCROLL:
    case WM_VSCROLL: InvalidateSelectionBand(client); break;
    default: break;
  }
  return result;
}

}  // namespace

LResult FORMWNDPROC(HWND form, Message message, WParam wParam, LParam lParam) {
  const MSG msg{form, message, wParam, lParam};
  if (const auto result = WndFormProcCommon(msg)) return *result;

  // A WM_ACTIVATE needs no help here, because for a live form it reaches DefDlgProc in the last
  // line.
  if ((message == WM_MDIACTIVATE && IsDeactivation(msg)) || IsMinimizeCommand(msg)) {
    RememberFocus(form);
  }
  if (IsForMdiChildProc(msg)) return Call(DefMDIChildProc, msg);
  // Both procedures need this message: DefMDIChildProc to activate the child, then DefDlgProc to
  // put the focus back on a control.
  if (message == WM_SETFOCUS && WndIsMdiChild(form)) Call(DefMDIChildProc, msg);
  return Call(WndData(form).isLive() ? DefDlgProc : DefWindowProc, msg);
}

LResult WndAccFrameProc(HWND frame, Message message, WParam wParam, LParam lParam) {
  const MSG msg{frame, message, wParam, lParam};
  // Unlike in FORMWNDPROC, this comes before the common handling, so the focus is noted even when
  // that handling ends the message.
  if (IsDeactivation(msg) || IsMinimizeCommand(msg)) RememberFocus(WndGetClientChild(frame));
  if (const auto result = WndFormProcCommon(msg)) return *result;

  if (message == WM_SIZE && wParam != SIZE_MINIMIZED) WndLayoutAccessories(frame);
  if (message == WM_SETFOCUS) {
    if (WndIsMdiChild(frame)) Call(DefMDIChildProc, msg);
    // A minimised frame keeps the focus itself, as its form is not on show.
    if (const HWND form = WndGetClientChild(frame); form && !IsIconic(frame)) SetFocus(form);
    return 0;
  }
  return Call(IsForMdiChildProc(msg) ? DefMDIChildProc : DefWindowProc, msg);
}

LResult WndMdiFrameProc(HWND frame, Message message, WParam wParam, LParam lParam) {
  const MSG msg{frame, message, wParam, lParam};
  if (IsDeactivation(msg)) RememberFocus(WndInnerWindow(WndGetActiveMdiChild(frame)));
  if (const auto result = WndFormProcCommon(msg)) return *result;

  // DefFrameProc below needs the client, so it is made with the first messages of the frame.
  // Answering WM_NCCREATE with false makes the frame's creation fail.
  if (message == WM_NCCREATE && !WndGetClientChild(frame) && !WndCreateMdiClient(frame))
    return false;
  // DefFrameProc would stretch the client over the whole frame and undo this layout, so it doesn't
  // get the message.
  if (message == WM_SIZE && wParam != SIZE_MINIMIZED) {
    WndLayoutAccessories(frame);
    return 0;
  }
  if (WndMdiCloseBoxHit(frame, msg)) {
    return SendMessage(WndGetActiveMdiChild(frame), WM_SYSCOMMAND, SC_CLOSE);
  }
  return DefFrameProc(frame, WndGetClientChild(frame), message, wParam, lParam);
}

// The hook sees each message first, in design mode too; what it leaves goes to the procedure of
// the class this one was built on.
LResult WndMdiClientProc(HWND client, Message message, WParam wParam, LParam lParam) {
  const MSG msg{client, message, wParam, lParam};
  const WNDPROC baseProc = ClassData<ItemClass>(client)->baseProc;
  if (const auto result = WndHooks().runtime.mdiClientMessage(msg)) return *result;
  return WndIsLive(client) ? Call(baseProc, msg) : HandleDesignClientMessage(msg, baseProc);
}

}  // namespace parlotte
