/*
 * Runs the clipboard and object commands on pictures and keeps the window's contents, the item's
 * blob and its attributes in step. A pasted object is stored in its item at once. An inserted one
 * is first tied to the item as pending, and AedOleObjectNotify stores it when its server reports a
 * change or a save, or deletes it if the server closes before that. Adopted objects carry their
 * item and the application's slot, by which the notification handler and the sweeps recognise
 * them. OleStoreInItem does the storing for both ways, for query tables as well as pictures.
 */
#include "editor/properties/object_commands.h"

#include "base/words.h"
#include "editor/design/design.h"
#include "editor/state.h"
#include "outline/attributes.h"
#include "outline/blob_store.h"
#include "outline/inheritance.h"
#include "outline/item_data.h"
#include "outline/outlines.h"
#include "outline/predicates.h"
#include "platform/kernel/paths.h"
#include "platform/user/input.h"
#include "resources/choice_list.h"
#include "resources/string_id.h"
#include "services/dialogs.h"
#include "services/message_box.h"
#include "windows/identity.h"
#include "windows/pictures/ole_objects.h"
#include "windows/pictures/picture_window.h"
#include "windows/query/query_objects.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

using enum ObjectCommand;

constexpr ItemType kContents = ItemType::kPictureFileName;

// Null unless the item's window is that of a picture; OleCanDo and OleStoreInItem rely on this to
// turn other items away.
HWND WindowOf(HITEM picture) {
  const HWND window = AedWindowOfItem(picture);
  return WndGetItemType(window) == ItemType::kPicture ? window : HWND{};
}

// The window of a picture or a query table, the items that hold objects.
HWND ObjectWindowOf(HITEM item) {
  return ItemIsQueryTable(item) ? AedWindowOfItem(item) : WindowOf(item);
}

// The description stands in the item as the name of its contents. A picture that took its
// contents from its class has an object of its own now.
void UpdateDescription(HITEM picture, ObjHandle object) {
  AttrSetText(picture, kContents, ObjGetDescription(object));
  // With kNone, as after a clear, just the description is written; inheritance and storage stay as
  // they are.
  if (object != ObjHandle::kNone && ClassAttrIsInherited(picture, kContents)) {
    ClassStopFollowing(picture, kContents);
  }
  // The contents now lie in the item itself, so the storage must say internal. It is written only
  // if it says something else.
  if (object != ObjHandle::kNone && AttrGetList(picture, ItemType::kStorage) != choice::kInternal) {
    AttrSetNumber(picture, ItemType::kStorage, DataCode::kList, choice::kInternal);
  }
}

// The editor hears about the object from now on, as the item's.
void AdoptObject(HITEM picture, ObjHandle object) {
  // AedOleObjectNotify handles an object itself only if this flag and the item are set, and
  // ForEachAppObject compares the slot. An object lacking them would be passed by.
  WndSetOleObjectFlags(object, kObjectOfEditor, true);
  ObjSetLong(object, ObjLong::kItem, Raw(picture));
  ObjSetLong(object, ObjLong::kSlot, Raw(OutApplicationSlot()));
}

// Takes charge of the object: if it cannot be stored, it is deleted here.
void PlaceInItem(HITEM picture, ObjHandle object) {
  if (object == ObjHandle::kNone) return;
  WndSetOleObjectFlags(object, kObjectOfEditor, true);
  if (!OleStoreInItem(picture, object)) return ObjDeleteObject(object);
  AdoptObject(picture, object);
}

// A new object reaches its item only once its server has changed or saved it.
void PlacePending(HITEM picture, ObjHandle object) {
  if (object == ObjHandle::kNone) return;
  // An item has at most one pending object, so one still waiting from an earlier insertion gives
  // way to the new one.
  const auto isEarlierPending = [&](ObjHandle each) {
    return each != object && ObjGetLong(each, ObjLong::kItem) == Raw(picture) &&
           WndTestOleObjectFlags(each, kObjectPending);
  };
  for (ObjHandle each = ObjEnumObjects(WndOleClient(), {}); each != ObjHandle::kNone;) {
    // Fetched before the deletion, because the enumeration continues from a handle that would then
    // be gone.
    const ObjHandle next = ObjEnumObjects(WndOleClient(), each);
    if (isEarlierPending(each)) ObjDeleteObject(each);
    each = next;
  }
  AdoptObject(picture, object);
  // The item may be a query table here, so the window is not looked up with WindowOf.
  WndTieObjectToWindow(object, ObjectWindowOf(picture));
  WndSetOleObjectFlags(object, kObjectPending, true);
  AppMarkModified(picture);
}

void OpenObject(HITEM picture) {
  const HWND window = WindowOf(picture);
  const ObjHandle object = WndGetPictureObject(window);
  // Adopted before the verb starts the server, so that what the server reports already finds its
  // item.
  AdoptObject(picture, object);
  AppMarkModified(picture);
  WndPictureDoVerb(window, 0);
}

ObjHandle PasteFromClipboard(uint16_t which) {
  // An embedded object is preferred; a link is tried when embedding was not asked for or is not on
  // the clipboard.
  if ((which & kPasteEmbedded) && WndCanPasteObject(kPasteEmbedded)) {
    return ObjPasteObject(WndOleClient());
  }
  return WndCanPasteObject(which & kPasteLinked) ? ObjPasteLinkedObject(WndOleClient())
                                                 : ObjHandle::kNone;
}

void Clear(HITEM picture) {
  // The window, the blob and the description are emptied together, since a blob left behind would
  // still be in the item after the picture had gone.
  WndSetPictureFile(WindowOf(picture), "", /*repaint=*/true);
  ItemClearBlob(picture, kContents);
  AppMarkModified(picture);
  UpdateDescription(picture, ObjHandle::kNone);
}

bool HoldsOtherObject(HITEM picture, ObjHandle object) {
  const HWND window = WindowOf(picture);
  return WndGetPictureKind(window) == PictureKind::kObject && WndGetPictureObject(window) != object;
}

// The objects of the application's client whose flags hold all of `bits`.
template <typename Visit>
void ForEachAppObject(uint32_t bits, Visit visit) {
  const ObjClient client = WndOleClient();
  if (client == ObjClient::kNone) return;
  for (ObjHandle object = ObjEnumObjects(client, {}); object != ObjHandle::kNone;) {
    // Fetched before the visit, which may delete the object.
    const ObjHandle next = ObjEnumObjects(client, object);
    // The client can also hold objects that have no item or belong to another slot; these are
    // skipped.
    const bool isApplications = ObjGetLong(object, ObjLong::kItem) != 0 &&
                                ObjGetLong(object, ObjLong::kSlot) == Raw(OutApplicationSlot());
    if (isApplications && WndTestOleObjectFlags(object, bits)) visit(object);
    object = next;
  }
}

}  // namespace

bool OleCanDo(HITEM picture, ObjectCommand command) {
  // An item that is not a picture, or has no window, allows no command, and neither does a missing
  // client.
  const HWND window = WindowOf(picture);
  if (!window || WndOleClient() == ObjClient::kNone) return false;
  const PictureKind kind = WndGetPictureKind(window);
  switch (command) {
    // A bitmap is copied as a static picture.
    case kCut:
    case kCopy: return kind == PictureKind::kObject || kind == PictureKind::kBitmap;
    case kClear: return kind != PictureKind::kEmpty;
    case kPaste: return WndCanPasteObject(kPasteEmbedded | kPasteLinked);
    case kPasteLink: return WndCanPasteObject(kPasteLinked);
    case kPasteSpecial: return ObjCanPasteSpecial();
    case kPrimaryVerb:
      // An object whose server offers no verbs cannot be opened.
      return kind == PictureKind::kObject && !ObjEnumVerbs(WndGetPictureObject(window)).empty();
    case kPasteFrom:
    case kInsertObject: return true;
    case kNone: break;
  }
  return false;
}

void OleRunCommand(HITEM picture, ObjectCommand command) {
  // Asked again at this point, so a command that is not possible does nothing, and the cases below
  // can count on a picture window and a client.
  if (!OleCanDo(picture, command)) return;
  const ObjClient client = WndOleClient();
  const HWND owner = GetActiveWindow();
  switch (command) {
    case kCopy: WndCopyPictureContents(WindowOf(picture)); break;
    case kCut:
      // The picture is cleared only once the copy has succeeded, or its contents would be lost.
      if (WndCopyPictureContents(WindowOf(picture))) Clear(picture);
      break;
    case kClear: Clear(picture); break;
    case kPaste: PlaceInItem(picture, PasteFromClipboard(kPasteEmbedded | kPasteLinked)); break;
    case kPasteLink: PlaceInItem(picture, PasteFromClipboard(kPasteLinked)); break;
    case kPasteSpecial: PlaceInItem(picture, ObjPasteSpecial(client, owner)); break;
    case kPasteFrom: PlaceInItem(picture, ObjPasteFrom(client, owner, {})); break;
    case kInsertObject: {
      const AppWaitCursor hourglass;
      PlacePending(picture, ObjInsertObject(client, {}, owner));
      break;
    }
    case kPrimaryVerb: OpenObject(picture); break;
    case kNone: break;
  }
}

namespace {

// A query table takes its query from the object.
bool StoreInQueryTable(HITEM item, ObjHandle object) {
  const HWND table = AedWindowOfItem(item);
  if (object == ObjHandle::kNone || !table) return false;
  // The object goes to the table's window, and the query is then taken from it; unlike a picture,
  // no blob is written here.
  WndSetOleObject(table, object);
  QryUpdateFromObject(table, /*copy=*/true);
  AppMarkModified(item);
  return true;
}

}  // namespace

bool OleStoreInItem(HITEM picture, ObjHandle object) {
  // Must come first: WindowOf gives null for a query table, which would end in failure below.
  if (ItemIsQueryTable(picture)) return StoreInQueryTable(picture, object);
  const HWND window = WindowOf(picture);
  if (object == ObjHandle::kNone || !window) return false;
  // The blob is made before the window changes, so running out of memory leaves the picture on
  // show as it was. On failure the object is not deleted here; that is left to the caller.
  const BlobId blob =
      ItemSetBlob(picture, kContents, "", BlobKind::kOleData, ObjGetObjectBytes(object));
  if (blob == BlobId::kNone) {
    ErrorBox(StringId::kNoMemoryToSaveObject);
    return false;
  }
  BlobSetLong(blob, Raw(PictureKind::kObject));
  // If the window does not accept the object, the blob is taken out again, so that the item does
  // not hold contents its window does not show.
  if (!WndSetPictureObject(window, object, /*repaint=*/true)) {
    ItemClearBlob(picture, kContents);
    return false;
  }
  AppMarkModified(picture);
  UpdateDescription(picture, object);
  return true;
}

void AedOleObjectNotify(ObjHandle object, ObjNotification notification) {
  const HITEM item{.value = ObjGetLong(object, ObjLong::kItem)};
  // Objects that were not adopted for an item are left to the general handler.
  if (!WndTestOleObjectFlags(object, kObjectOfEditor) || !item) {
    return WndObjectNotify(notification, object);
  }
  // Read before the flag is cleared below, because the steps after that still depend on it.
  const bool isPending = WndTestOleObjectFlags(object, kObjectPending);
  switch (notification) {
    case ObjNotification::kChanged:
    case ObjNotification::kSaved:
      WndSetOleObjectFlags(object, kObjectPending, false);
      // The user sees which picture loses its object.
      if (isPending && HoldsOtherObject(item, object)) AedMarkItem(item);
      // After a failure only an object that was still pending is deleted; one already in place is
      // kept.
      if (!OleStoreInItem(item, object) && isPending) ObjDeleteObject(object);
      break;
    case ObjNotification::kClosed:
      // Closed with no change or save before it, a pending object never reached its item and has
      // no further use. One already stored stays.
      if (isPending) ObjDeleteObject(object);
      break;
    case ObjNotification::kRenamed:
      // The item does not yet show a pending object, so its description must not change.
      if (!isPending) UpdateDescription(item, object);
      break;
  }
}

bool AedOleInsertObject(HWND window, std::string_view className) {
  const AppWaitCursor hourglass;
  const ObjHandle object = ObjInsertObject(WndOleClient(), className, GetActiveWindow());
  if (object == ObjHandle::kNone) return false;
  PlacePending(WndGetItem(window), object);
  // True means that the object exists and is pending, not that the item holds it yet.
  return true;
}

void AedActivateObject(HWND window) {
  const HITEM item = WndGetItem(window);
  const ObjHandle object = WndGetOleObject(window);
  if (object == ObjHandle::kNone) return;
  // As in OpenObject, the object is adopted before its server starts. Here it comes from the
  // window itself, which need not be a picture's.
  AdoptObject(item, object);
  AppMarkModified(item);
  ObjDoVerb(object, 0);
}

void OleReleaseEditorObjects() {
  // Pending objects are not stored in an item, so nothing there has to be undone.
  ForEachAppObject(kObjectPending, [](ObjHandle object) { ObjDeleteObject(object); });
}

bool OleQueryEndWithOpenObjects() {
  bool isAnyOpen = false;
  // No flag bits are asked for, so pending and stored objects both count.
  ForEachAppObject(0, [&](ObjHandle object) { isAnyOpen = isAnyOpen || ObjIsActive(object); });
  if (!isAnyOpen) return true;
  // The second button, No, is the default, so pressing Enter by habit does not end the program
  // with objects open.
  return MessageBoxId(Editor().mainWindow, StringId::kObjectsOpenAtEnd,
                      MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2,
                      FileNamePart(Editor().filePath)) == IDYES;
}

void OleUpdateBeforeSave() {
  // Gathered first, so that one question covers them all and none is asked when no object is
  // active.
  std::vector<ObjHandle> active;
  ForEachAppObject(0, [&](ObjHandle object) {
    if (ObjIsActive(object)) active.push_back(object);
  });
  if (active.empty()) return;
  const int answer = MessageBoxId(Editor().mainWindow, StringId::kUpdateObjectsBeforeSave,
                                  MB_YESNO | MB_ICONQUESTION, FileNamePart(Editor().filePath));
  if (answer != IDYES) return;
  for (const ObjHandle object : active) ObjUpdateObject(object);
}

}  // namespace parlotte
