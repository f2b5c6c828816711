#include "support/controls3d/borders.h"

#include "platform/gdi/gdi.h"
#include "platform/user/user.h"

namespace parlotte {

void Draw3dBorder(HWND control) {
  if (!IsWindowVisible(control)) return;
  const RECT rect = GetWindowRectInParent(control);
  DrawBevel(ClientDC(GetParent(control)), rect.Inflated(1, 1), GetSysColor(COLOR_BTNSHADOW),
            GetSysColor(COLOR_BTNHIGHLIGHT));
  DrawBevel(WindowDC(control), RECT::At({}, rect.size()), GetSysColor(COLOR_WINDOWFRAME),
            GetSysColor(COLOR_BTNFACE));
}

void Erase3dBorder(HWND control) {
  if (!IsWindowVisible(control)) return;
  InvalidateRect(GetParent(control), GetWindowRectInParent(control).Inflated(1, 1));
}

}  // namespace parlotte
