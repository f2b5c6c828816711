// Query objects: the object of the query server that a query table holds in design mode, the panel
// over the table whose buttons insert that object or open it, and the copy of the object's query
// and column settings into the table's item, from which the table is built.
#pragma once

#include <cstdint>
#include <string_view>

#include "outline/handles.h"
#include "platform/user/handles.h"
#include "platform/user/messages.h"
#include "support/objects/object_manager.h"

namespace parlotte {

inline constexpr uint16_t kQueryPanelId = 0x7000;
inline constexpr std::string_view kQueryPanelClass = "Corvat:FennickPanel";

// The panel's buttons. Without an object it shows the two that insert one; with one, the one that
// opens it, by the kind of object.
enum class QueryButton : uint16_t {
  kNone = 0,
  kQuery = 1,
  kTable = 2,
  kInsertQuery = 3,
  kInsertTable = 4
};

bool QryRegisterPanelClass();
LResult QryPanelWndProc(HWND panel, Message message, WParam wParam, LParam lParam);

// Makes the panel of a query table in design mode, when it has none yet, lays it out in the
// table's corner and repaints it.
void WndRefreshQueryPanel(HWND table);

// What a button of the panel does: inserts the table's object, or opens the one it has.
void QryActivateObject(HWND panel, QueryButton button);

// The object of a query table in design mode; a different earlier object is deleted.
void WndSetOleObject(HWND window, ObjHandle object);
ObjHandle WndGetOleObject(HWND window);
// Gives a design query table the object that its item's query was made with, when it has one.
void QryRestoreObject(HWND table);

// Copies the query and the column settings that the object's server holds into the item. False
// when the server gave either of them not, or the item would not take them.
bool QryCopyObjectData(HITEM item, ObjHandle object);
// Refreshes the panel, copies the object's data into the item when asked, and rebuilds the table.
void QryUpdateFromObject(HWND table, bool copy);

}  // namespace parlotte
