#include "windows/layer.h"

#include "outline/hooks.h"
#include "windows/classes.h"
#include "windows/create/item_link.h"
#include "windows/destruction.h"
#include "windows/fonts.h"
#include "windows/form/palettes.h"
#include "windows/layer_state.h"
#include "windows/vbx/vbx_events.h"
#include "windows/vbx/vbx_host.h"

namespace parlotte {

LayerState& Layer() {
  static LayerState state;
  return state;
}

WindowHooks& WndHooks() { return Layer().hooks; }

AppWindowState& WndAppState() { return Layer().app; }

bool WndStartup() {
  OutHooks().screenCell = [] { return WndGetFontCell(); };
  OutHooks().rebindWindow = WndRebindWindow;
  OutHooks().outlineFreeing = WndUnloadControlLibraries;
  Layer().defaultPalette = Owned(WndMakeDefaultPalette());
  WndAddStandardVbxEventAtoms();
  return WndRegisterClasses() && WndRegisterVbxHostClass();
}

void WndShutdown() {
  WndDestroyAppWindows();
  Layer() = {};
}

}  // namespace parlotte
