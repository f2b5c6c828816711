// The commands of a picture's "Picture Contents" cascade that work on its object, and what the
// editor does when the object manager tells of an object.
#pragma once

#include <string_view>

#include "outline/handles.h"
#include "platform/user/handles.h"
#include "resources/editor/property_rows.h"
#include "support/objects/object_manager.h"

namespace parlotte {

// Whether the row's command can be given to the picture item now.
bool OleCanDo(HITEM picture, ObjectCommand command);
void OleRunCommand(HITEM picture, ObjectCommand command);

// Stores an object in the picture item and shows it in the item's window. False if the item did
// not take it; the object is then still the caller's.
bool OleStoreInItem(HITEM picture, ObjHandle object);

// A new object of the class for a window's item, which the item takes once the object's server has
// changed it. False when there is none.
bool AedOleInsertObject(HWND window, std::string_view className);
// Opens the object of a query table in its server.
void AedActivateObject(HWND window);

// What the client of the applications hears about an object.
void AedOleObjectNotify(ObjHandle object, ObjNotification notification);

// Before another application is opened: the objects that never reached their items.
void OleReleaseEditorObjects();
// Before the application is saved: asks whether objects that are open elsewhere are to be updated.
void OleUpdateBeforeSave();
// Before the program ends: an object that its program still has open would lose what that program
// saves later, so the user may stay. False when the user chooses to.
bool OleQueryEndWithOpenObjects();

}  // namespace parlotte
