#include "windows/create/placement.h"

#include <cstdlib>

#include "platform/user/user.h"
#include "windows/fonts.h"
#include "windows/hooks.h"
#include "windows/identity.h"

namespace parlotte {
namespace {

constexpr uint16_t kOnlyZOrder = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;

// A window that would run off the screen bounces back from its edge, so that a long cascade, or a
// position meant for a larger screen, stays within reach.
int FoldOntoScreen(int position, int length, int screen, int shift) {
  position %= 2 * screen;
  if (position + length > screen) position = 2 * (screen - length) - shift - position;
  return std::abs(position);
}

POINT FoldOntoScreen(const RECT& rect) {
  const SIZE cell = WndGetFontCell();
  return {FoldOntoScreen(rect.left, rect.width(), GetSystemMetrics(SM_CXSCREEN), cell.cx / 2),
          FoldOntoScreen(rect.top, rect.height(), GetSystemMetrics(SM_CYSCREEN), cell.cy / 4)};
}

bool IsPlacedByOwner(const ItemAttributes& item, const WndCreateParams& params) {
  return item.type() == ItemType::kDialogBox && !params.defaultPosition && !params.defaultSize &&
         !(params.style & WS_CHILD) && !item.IsYes(ItemType::kAbsoluteScreenLocation);
}

ShowCommand FirstShowCommand(uint32_t style, bool activate) {
  if (style & WS_MINIMIZE) return activate ? SW_SHOWMINIMIZED : SW_SHOWMINNOACTIVE;
  return activate ? SW_SHOW : SW_SHOWNA;
}

void ShowMdiChild(HWND child, uint32_t style) {
  const HWND client = GetParent(child);
  ShowWindow(child, FirstShowCommand(style, /*activate=*/false));
  SendMessage(client, WM_MDIACTIVATE, child);
  if (style & WS_MAXIMIZE) SendMessage(client, WM_MDIMAXIMIZE, child);
}

}  // namespace

SIZE WndCellForItem(const ItemAttributes& item, HWND parent) {
  const ItemType type = item.windowType();
  if (type == ItemType::kMdiWindow) return WndGetFontCell();
  if (!WndIsTopLevelType(type) && type != ItemType::kToolBar) return WndGetFormCell(parent);
  const auto font = WndFindItemFont(item.slot(), type, item.Font(), {});
  return font ? font->cell() : WndGetFontCell();
}

RECT WndPlaceTopLevel(const ItemAttributes& item, const WndCreateParams& params, HWND parent,
                      WindowMode mode, POINT cascade) {
  RECT rect = params.rect.Moved(cascade);
  if (parent && IsPlacedByOwner(item, params)) {
    rect = rect.Moved(GetWindowRect(WndOuterWindow(parent)).topLeft());
  }
  if (mode == WindowMode::kRun && !params.defaultPosition && !(params.style & WS_CHILD)) {
    rect = RECT::At(FoldOntoScreen(rect), rect.size());
  }
  if (item.type() == ItemType::kDialogBox) return rect;

  constexpr int kAny = CW_USEDEFAULT;
  return RECT::At(params.defaultPosition ? POINT{kAny, kAny} : rect.topLeft(),
                  params.defaultSize ? SIZE{kAny, kAny} : rect.size());
}

void WndShowNewWindow(HWND window, uint32_t style, bool activate) {
  if (WndIsMdiChild(window)) return ShowMdiChild(window, style);
  const HWND mainWindow = WndHooks().design.mainWindow();
  if (!WndIsLive(window) && mainWindow && !WndIsChildStyle(window)) {
    SetWindowPos(window, mainWindow, 0, 0, 0, 0, kOnlyZOrder);
  }
  ShowWindow(window, FirstShowCommand(style, activate));
}

}  // namespace parlotte
