// The program-wide state of the window layer. Only the layer itself includes this.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/gdi/guards.h"
#include "platform/user/placement.h"
#include "support/objects/object_manager.h"
#include "windows/app_state.h"
#include "windows/create/control_libraries.h"
#include "windows/design_state.h"
#include "windows/drag_mode.h"
#include "windows/focus.h"
#include "windows/hooks.h"
#include "windows/item_look.h"
#include "windows/query/query_objects.h"
#include "windows/vbx/event_record.h"

namespace parlotte {

class SharedFont;

struct ColorTableEntry {
  ColorPair colors{};
  Owned<HBRUSH> brush{};  // Null unless the background is an RGB value.
};

struct FocusState {
  FocusOwner owner{};
  std::vector<HWND> validating{};
  bool focusLost = false;  // See WndNoteFocusLost.

  // A button that is letting go of the focus, and taking it again, around a validation.
  HWND quietButton{};
  // The tool bar button that is being pressed, and must not keep the focus.
  HWND pressedToolButton{};
};

struct Drag {
  DragPlace source{};
  DragPlace target{};
  HWND container{};  // It has the capture.
  bool dropAllowed = true;
  bool ending = false;
};

// A press that may yet turn out to begin a drag.
struct HeldPress {
  HWND item{};
  MSG press{};
};

// The last change of selection in a list box or a combo box.
struct SelectionRecord {
  HWND list{};
  int index = 0;
  uint32_t time = 0;
};

struct ScrollTarget {
  RECT rect{};
  HWND firstColumn{};
};

// A button of a query panel that the mouse holds down.
struct QueryPanelPress {
  HWND panel{};
  QueryButton button{};
  bool inside = false;  // The pointer is on it, so that it shows pressed.
};

struct LayerState {
  WindowHooks hooks{};
  AppWindowState app{};
  DesignState design{};
  ScrollTarget scrollTarget{};

  std::vector<ColorTableEntry> colors{};
  std::map<COLORREF, Owned<HBRUSH>> defaultBrushes{};  // For the colours of Window Defaults.
  std::vector<std::weak_ptr<const SharedFont>> fonts{};
  std::optional<SIZE> defaultCell{};

  WindowPosBatch deferred{};
  int deferDepth = 0;

  int appWindowCount = 0;
  bool destroyingAppWindows = false;
  uint16_t lastDesignId = 0;
  bool applyingAttributes = false;

  FocusState focus{};
  std::vector<VbxEventRecord> vbxEvents{};  // Innermost last.
  uint32_t lastVbxEventBlock = 0;
  std::optional<Drag> drag{};
  std::optional<HeldPress> heldPress{};
  QueryPanelPress queryPanelPress{};
  HWND replayedPress{};  // The window that is being given its press after all.
  SelectionRecord lastSelection{};
  HWND fieldSettingText{};  // Its EN_CHANGE is not the user's doing.
  HWND undrawnButton{};     // It is about to change state, so drawing it now would only flicker.
  int lineScrolls = 0;      // Since the user took hold of a form's horizontal scroll bar.

  Owned<HPALETTE> defaultPalette{};  // Stands in for the palettes of several pictures.
  ObjClient oleClient{};             // The applications' one client of the object manager.
  std::vector<ControlLibraryEntry> controlLibraries{};
  std::vector<CustomClassEntry> customClasses{};
};

LayerState& Layer();

}  // namespace parlotte
