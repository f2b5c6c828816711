// What joins the objects of the object manager to the windows that show them: which object is
// whose, the flags that the layer keeps with each, and what happens when an object changes.
#pragma once

#include <cstdint>

#include "platform/user/handles.h"
#include "support/objects/object_manager.h"

namespace parlotte {

// The flags kept with each object.
enum : uint32_t {
  kObjectPending = 2,   // Made for a picture that has not yet taken it.
  kObjectOfEditor = 4,  // Made by the editor.
};

// What asks whether an object can be pasted.
enum : uint16_t { kPasteEmbedded = 1, kPasteLinked = 2 };

// Without a client every operation below does nothing and fails.
void WndSetOleClient(ObjClient client);
ObjClient WndOleClient();

bool WndCanPasteObject(uint16_t which);

void WndSetOleObjectFlags(ObjHandle object, uint32_t bits, bool set);
bool WndTestOleObjectFlags(ObjHandle object, uint32_t bits);
void WndTieObjectToWindow(ObjHandle object, HWND window);
HWND WndObjectWindow(ObjHandle object);

// The first object of the window whose flags hold all of `bits`; any of its objects for 0.
ObjHandle WndFindWindowObject(HWND window, uint32_t bits);
// Those still pending. True if there was one.
bool WndDeleteWindowObjects(HWND window);

// The layer's part in what the client hears about an object.
void WndObjectNotify(ObjNotification notification, ObjHandle object);
void WndRefreshObjectWindow(HWND window);

// The object line of a running form's menu, at `position`, for the object of the picture that has
// the focus; its verbs take the commands first to last.
void WndSetOleMenuState(HMENU menu, uint16_t position, uint16_t first, uint16_t last);
// Runs verb (command - first) of the object of the picture that has the focus.
bool WndDoFocusVerb(uint16_t command, uint16_t first);

bool WndHasLinkedObjects();
// Of the window or a window inside it; of any window for null.
bool WndHasActiveObject(HWND window);
void WndUpdateActiveObjects(HWND window);

}  // namespace parlotte
