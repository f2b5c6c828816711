// Walks over the windows, objects, functions and menus of the current outline. A visitor returns
// false to end the walk, which then returns false. It may delete the item that it is given.
#pragma once

#include <functional>
#include <vector>

#include "outline/handles.h"

namespace parlotte {

using ItemVisitor = std::function<bool(HITEM)>;

struct ObjectWalk {
  bool deep = false;     // Also the objects of child tables and other containers.
  bool toolBar = false;  // Also the objects of the tool bar.
};

// The objects of a window, tool bar or window class; of an MDI window, only its tool bar's.
bool ItemWalkWindowTree(HITEM item, const ItemVisitor& visit, ObjectWalk options = {});
std::vector<HITEM> ItemCollectWindowObjects(HITEM item, ObjectWalk options = {});

struct WindowWalk {
  bool objects = false;      // After each window its objects, deep and with its tool bar's.
  bool mdiChildren = false;  // Also the windows inside MDI windows.
};

// The top-level forms, table windows and dialog boxes.
bool OutEnumWindows(const ItemVisitor& visit, WindowWalk options = {});

struct MdiWalk {
  bool windows = true;    // The MDI windows themselves.
  bool toolBars = false;  // The objects of their tool bars,
  bool deep = false;      // and the objects inside those.
};
bool OutWalkMdiWindows(const ItemVisitor& visit, MdiWalk options = {});

// The named menus that an item can see: its window's, the enclosing window's, the application's.
bool OutEnumNamedMenus(HITEM item, const ItemVisitor& visit);

bool ItemWalkChildren(HITEM item, const ItemVisitor& visit);

// The children of an item, or of Internal Functions for the null item.
bool OutEnumInternalFunctions(HITEM item, const ItemVisitor& visit);
// The first library under External Functions and those after it.
bool OutEnumLibraries(const ItemVisitor& visit);
// The functions of every library.
bool OutEnumExternalFunctions(const ItemVisitor& visit);
bool OutEnumResources(const ItemVisitor& visit);

}  // namespace parlotte
