/*
 * Ties the object manager's objects to windows through values stored in the objects themselves, so
 * a search walks the client's list and compares the stored window. An inserted object waits with
 * kObjectPending set until WndObjectNotify hears that it changed or was saved; then the picture
 * takes it. For an object that is not pending, the same notice refreshes its window. The client
 * lives in the shared layer state and must be set before an object can be found.
 */
#include "windows/pictures/ole_objects.h"

#include "platform/user/user.h"
#include "windows/identity.h"
#include "windows/layer_state.h"
#include "windows/pictures/picture_window.h"

namespace parlotte {
namespace {

// The following handle is fetched before the visit, so a visit may delete the object it is given
// but not the one after it, whose handle is already held.
template <typename Visit>
void ForEachObject(Visit visit) {
  const ObjClient client = WndOleClient();
  if (client == ObjClient::kNone) return;
  for (ObjHandle object = ObjEnumObjects(client, {}); object != ObjHandle::kNone;) {
    const ObjHandle next = ObjEnumObjects(client, object);  // The visit may delete it.
    visit(object);
    object = next;
  }
}

bool BelongsTo(ObjHandle object, HWND window) {
  const HWND owner = WndObjectWindow(object);
  return !window || owner == window || IsChild(window, owner);
}

}  // namespace

void WndSetOleClient(ObjClient client) { Layer().oleClient = client; }

ObjClient WndOleClient() { return Layer().oleClient; }

bool WndCanPasteObject(uint16_t which) {
  if (WndOleClient() == ObjClient::kNone) return false;
  if ((which & kPasteEmbedded) && ObjCanPasteEmbedded()) return true;
  return (which & kPasteLinked) && ObjCanPasteLinked();
}

// The other flags stay as they are: clearing 2 in flags 6 leaves 4.
void WndSetOleObjectFlags(ObjHandle object, uint32_t bits, bool set) {
  const uint32_t flags = ObjGetLong(object, ObjLong::kFlags);
  ObjSetLong(object, ObjLong::kFlags, set ? flags | bits : flags & ~bits);
}

// All the bits must be set: flags 4 tested for 6 give false. Zero bits give true, which lets
// WndFindWindowObject accept any object.
bool WndTestOleObjectFlags(ObjHandle object, uint32_t bits) {
  return (ObjGetLong(object, ObjLong::kFlags) & bits) == bits;
}

void WndTieObjectToWindow(ObjHandle object, HWND window) {
  ObjSetLong(object, ObjLong::kWindow, Raw(window));
}

HWND WndObjectWindow(ObjHandle object) {
  return HWND{static_cast<uint16_t>(ObjGetLong(object, ObjLong::kWindow))};
}

ObjHandle WndFindWindowObject(HWND window, uint32_t bits) {
  ObjHandle found{};
  ForEachObject([&](ObjHandle object) {
    if (found == ObjHandle::kNone && WndObjectWindow(object) == window &&
        WndTestOleObjectFlags(object, bits)) {
      found = object;
    }
  });
  return found;
}

// An object without the pending flag is spared, since a picture that has taken it deletes it.
bool WndDeleteWindowObjects(HWND window) {
  bool deleted = false;
  ForEachObject([&](ObjHandle object) {
    if (WndObjectWindow(object) != window || !WndTestOleObjectFlags(object, kObjectPending)) return;
    ObjDeleteObject(object);
    deleted = true;
  });
  return deleted;
}

void WndObjectNotify(ObjNotification notification, ObjHandle object) {
  if (notification != ObjNotification::kChanged && notification != ObjNotification::kSaved) return;
  const HWND window = WndObjectWindow(object);
  if (!WndTestOleObjectFlags(object, kObjectPending)) return WndRefreshObjectWindow(window);
  // Cleared before the picture takes the object, so that the next notice refreshes the window and
  // WndDeleteWindowObjects passes over what the picture owns.
  WndSetOleObjectFlags(object, kObjectPending, false);
  if (!IsWindow(window) || !WndSetPictureObject(window, object, /*repaint=*/false)) return;
  SendMessage(window, kMsgInvalidatePicture, 1);
  NotifyParent(window, PN_Changed);
}

void WndRefreshObjectWindow(HWND window) {
  if (!IsWindow(window)) return;
  SendMessage(window, kMsgTakeObjectBounds);
  SendMessage(window, kMsgInvalidatePicture, 1);
  UpdateWindow(GetParent(window));
  // Painting the parent can run code that destroys the window, so it is looked at again before
  // more is sent to it.
  if (!WndIsLive(window)) return;
  SendMessage(window, kMsgMarkChanged, 1);
  NotifyParent(window, PN_Changed);
}

void WndSetOleMenuState(HMENU menu, uint16_t position, uint16_t first, uint16_t last) {
  const HWND focus = GetFocus();
  const bool showsObject =
      WndOleClient() != ObjClient::kNone && WndGetItemType(focus) == ItemType::kPicture;
  const ObjHandle object = showsObject ? WndGetPictureObject(focus) : ObjHandle{};
  // Both ends count: commands 100 to 109 make room for 10 verbs.
  ObjSetMenuState(menu, position, object, first, static_cast<uint16_t>(last - first + 1));
}

bool WndDoFocusVerb(uint16_t command, uint16_t first) {
  const HWND focus = GetFocus();
  if (WndGetItemType(focus) != ItemType::kPicture || WndOleClient() == ObjClient::kNone)
    return false;
  return WndPictureDoVerb(focus, command - first);
}

bool WndHasLinkedObjects() {
  return WndOleClient() != ObjClient::kNone && ObjHasLinkedObjects(WndOleClient());
}

bool WndHasActiveObject(HWND window) {
  bool active = false;
  ForEachObject([&](ObjHandle object) {
    active = active || (ObjIsActive(object) && BelongsTo(object, window));
  });
  return active;
}

void WndUpdateActiveObjects(HWND window) {
  ForEachObject([&](ObjHandle object) {
    if (ObjIsActive(object) && BelongsTo(object, window)) ObjUpdateObject(object);
  });
}

}  // namespace parlotte
