// The start and the end of a session, and the application frame.

#include "platform/user/core/session.h"

#include <algorithm>

#include "base/scope.h"
#include "platform/controls/controls.h"
#include "platform/gdi/gdi.h"
#include "platform/user/application.h"
#include "platform/user/core/position.h"
#include "platform/user/core/state.h"
#include "platform/user/dialog.h"
#include "platform/user/frame/scroll_bar_parts.h"
#include "platform/user/mdi/mdi_client.h"
#include "platform/user/menus/popup_window.h"
#include "platform/user/paint/device_contexts.h"
#include "platform/user/paint/update.h"

namespace parlotte {

using user::GetState;

namespace {

void RegisterSystemClass(std::string_view name, WNDPROC procedure, HBRUSH background,
                         uint16_t style = 0) {
  RegisterClass({.name = std::string(name),
                 .procedure = procedure,
                 .style = style,
                 .background = background,
                 .cursor = LoadCursor(IDC_ARROW)});
}

void RegisterSystemClasses() {
  RegisterSystemClass(kDesktopClass, DefWindowProc, GetSysColorBrush(COLOR_BACKGROUND));
  RegisterSystemClass(kMenuClass, user::PopupWindowProc, GetSysColorBrush(COLOR_MENU));
  RegisterSystemClass(kDialogClass, DefDlgProc, {}, CS_DBLCLKS);
  RegisterSystemClass(kMdiClientClass, user::MdiClientProc, GetSysColorBrush(COLOR_APPWORKSPACE));
  RegisterSystemClass(kScrollBarClass, user::ScrollBarControlProc, {}, CS_DBLCLKS);
  RegisterControlClasses();
}

// A screen that shrank can cut into a window's title bar, where then no click reaches all of it.
// Such a window comes back, whole where it fits, and one that can be sized is made to fit across
// and down; a window whose title bar is all on the screen stays where the user put it.
void BringIntoReach(HWND handle, SIZE screen) {
  const user::HeldWindow window = user::Hold(handle);
  if (!window || !window->Has(WS_VISIBLE) || window->Has(WS_MINIMIZE) || window->Has(WS_MAXIMIZE))
    return;
  const RECT rect = window->rect;
  const int caption = GetSystemMetrics(SM_CYCAPTION);
  if (rect.left >= 0 && rect.top >= 0 && rect.right <= screen.cx && rect.top + caption <= screen.cy)
    return;
  const bool isSizable = window->Has(WS_THICKFRAME);
  const int width = isSizable ? std::min(rect.width(), screen.cx) : rect.width();
  const int height = isSizable ? std::min(rect.height(), screen.cy) : rect.height();
  SetWindowPos(handle, {}, std::max(0, std::min(rect.left, screen.cx - width)),
               std::max(0, std::min(rect.top, screen.cy - height)), width, height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

void user::ResizeScreen(SIZE size) {
  Screen().Resize(size);
  Window& desktop = *Find(GetDesktopWindow());
  desktop.rect = desktop.client = RECT::At({}, size);
  RefreshOpenDCs();
  InvalidateWhole(desktop);
  for (HWND window : TopLevelWindows()) {
    RefitMaximized(window);
    BringIntoReach(window, size);
  }
  ArrangeIconicWindows(desktop.handle);
}

WindowSession::WindowSession(Host& host) {
  GetState() = {};
  GetState().host = &host;
  RegisterSystemClasses();
  const user::HeldWindow desktop = user::NewWindow(user::FindClass(kDesktopClass));
  desktop->style = WS_VISIBLE | WS_CLIPCHILDREN;
  GetState().desktop = desktop->handle;
  user::ResizeScreen(host.screenSize());
  SetCursor(LoadCursor(IDC_ARROW));
  user::ObserveSystemPalette();
}

WindowSession::~WindowSession() {
  user::DropWindow(GetDesktopWindow());
  // What the old state owns may still call in as it goes, and must then find a valid one.
  std::exchange(GetState(), {});
  ResetGdi();
}

bool ExitWindows() {
  if (GetState().isAskingToEnd) return false;
  const ScopedValue asking(GetState().isAskingToEnd, true);
  std::vector<HWND> asked;
  const bool allAgree = EnumWindows([&](HWND window) {
    asked.push_back(window);
    return SendMessage(window, WM_QUERYENDSESSION) || !IsWindow(window);
  });
  for (HWND window : asked) SendMessage(window, WM_ENDSESSION, allAgree);
  if (allAgree) throw SessionEnded();
  return false;
}

int CWinApp::Main() {
  try {
    if (!InitInstance()) return EXIT_FAILURE;
    Run();
    return ExitInstance();
  } catch (const SessionEnded&) {
    return EXIT_SUCCESS;
  }
}

void CWinApp::Run() {
  for (;;) {
    while (!PeekMessage(PM_NOREMOVE) && OnIdle()) continue;
    const MSG message = GetMessage();
    if (message.message == WM_QUIT) return;
    TranslateMessage(message);
    DispatchMessage(message);
  }
}

}  // namespace parlotte
