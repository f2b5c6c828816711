#include "windows/layer.h"

#include "outline/hooks.h"
#include "windows/classes.h"
#include "windows/destruction.h"
#include "windows/fonts.h"
#include "windows/identity.h"
#include "windows/layer_state.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

bool RebindWindow(HWND window, HITEM item) {
  if (!WndIsItemWindow(window)) return false;
  WndFindData(window)->item = item;
  WndFindData(WndOuterWindow(window))->item = item;
  return true;
}

}  // namespace

LayerState& Layer() {
  static LayerState state;
  return state;
}

WindowHooks& WndHooks() { return Layer().hooks; }

AppWindowState& WndAppState() { return Layer().app; }

bool WndStartup() {
  OutHooks().screenCell = [] { return WndGetFontCell(); };
  OutHooks().rebindWindow = RebindWindow;
  return WndRegisterClasses();
}

void WndShutdown() {
  WndDestroyAppWindows();
  Layer() = {};
}

}  // namespace parlotte
