// The object manager: the embedded, linked and static objects that pictures hold. An object is kept
// as the bytes that its item stores, with a picture that is drawn in its place.
//
// The servers of objects are host programs that edit a file (server_classes.h), or the program's
// own query server (query_server.h). Opening an object
// writes its data to a scratch file and starts its class's program on it; while that runs, the
// manager looks at the file a few times a second, and tells the object's client when it changed
// and when the program ended. A linked object is a file of the host's, which the manager follows
// in the same way for as long as the object lives, through a rename too.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "platform/gdi/handles.h"
#include "platform/geometry.h"
#include "platform/user/clipboard.h"
#include "platform/user/handles.h"

namespace parlotte {

enum class ObjClient : uint32_t { kNone = 0 };
enum class ObjHandle : uint32_t { kNone = 0 };

// The long values that the manager keeps for the owner of each object, by offset.
enum class ObjLong : uint16_t { kWindow = 0, kFlags = 4, kItem = 8, kSlot = 12 };

// What a client hears about its objects.
enum class ObjNotification : uint16_t { kChanged = 0, kSaved = 1, kClosed = 2, kRenamed = 3 };

using ObjNotifier = std::function<void(ObjHandle, ObjNotification)>;

// Why a verb or an update did not happen.
enum class ObjError : uint16_t { kNone, kNoObject, kNoServer, kStatic };

ObjClient ObjRegisterClient(std::string_view documentName, ObjNotifier notifier);

// Told when a window of the program's own servers opens or closes, so that the program can give
// it the keyboard of a dialog.
using ObjServerWindowHook = std::function<void(HWND window, bool isOpen)>;
void ObjSetServerWindowHook(ObjServerWindowHook hook);
void ObjUnregisterClient(ObjClient client);  // Deletes its objects.
void ObjRenameClient(ObjClient client, std::string_view documentName);

// From the bytes that an item stores; none for bytes that are not an object.
ObjHandle ObjCreateObject(ObjClient client, ConstBytes bytes);
// A static picture of a device-independent bitmap, given as a .BMP file.
ObjHandle ObjCreateStaticPicture(ObjClient client, ConstBytes bitmapFile);
// A file becomes an object only if it is a bitmap; any other needs a server. Without a name the
// user is asked for one.
ObjHandle ObjPasteFrom(ObjClient client, HWND owner, std::string_view fileName);
// Writes the picture of an object as a bitmap file that the user names.
bool ObjCopyToFile(ObjHandle object, HWND owner);
// A package that carries a copy of the file; none when the file cannot be read.
ObjHandle ObjPackageFile(ObjClient client, std::string_view fileName);
// A new object of the class, opened in its server at once. Without a class the user chooses one.
// None when there is no such class or its program does not start.
ObjHandle ObjInsertObject(ObjClient client, std::string_view className, HWND owner = {});
std::optional<std::string> ObjClassNameOfServerDescription(std::string_view description);
// An embedded object of the class that holds the data; none when no server serves the class.
ObjHandle ObjCreateEmbeddedObject(ObjClient client, std::string_view className, ConstBytes native);
void ObjDeleteObject(ObjHandle object);
bool ObjIsObject(ObjHandle object);

// The objects of a client, one after another from none; none at the end.
ObjHandle ObjEnumObjects(ObjClient client, ObjHandle previous);

uint32_t ObjGetLong(ObjHandle object, ObjLong which);
void ObjSetLong(ObjHandle object, ObjLong which, uint32_t value);

ByteVector ObjGetObjectBytes(ObjHandle object);
// The data of an object in a registered format. For an object that the program's own server has
// open, the format named after its class gives the server's window as one word.
std::optional<ByteVector> ObjGetData(ObjHandle object, ClipboardFormat format);
// In HIMETRIC units; empty for an object without a picture.
SIZE ObjQueryBounds(ObjHandle object);
std::string ObjGetDescription(ObjHandle object);
std::string ObjGetClassName(ObjHandle object);
// A palette for the object's picture, which the caller deletes; null when it needs none.
HPALETTE ObjGetPaletteCopy(ObjHandle object);
bool ObjIsLinked(ObjHandle object);
bool ObjHasLinkedObjects(ObjClient client);
// Whether a server has the object open.
bool ObjIsActive(ObjHandle object);
// Looks at the files of open and linked objects now, as the manager does by itself a few times a
// second, and tells the clients what changed.
void ObjPollFiles();

// Stretches the picture over a rectangle. False when there is none that can be drawn.
bool ObjDraw(ObjHandle object, HDC dc, const RECT& destination);

// The servers that are registered, by description; the verbs of an object's class. A host program
// has one: it edits the file.
std::vector<std::string> ObjEnumServers();
std::vector<std::string> ObjEnumVerbs(ObjHandle object);
// Fills the object line of a menu, at `position`: "&Object", grayed, without an object; else its
// verb and its class, such as "Edit Bitmap &Object", with the command `first`.
void ObjSetMenuState(HMENU menu, uint16_t position, ObjHandle object, uint16_t first,
                     uint16_t count);
// Opens the object in its server.
ObjError ObjDoVerb(ObjHandle object, int verb);
// Takes what the object's file holds now: a link even when its file has not changed.
ObjError ObjUpdateObject(ObjHandle object);

// The clipboard: an object goes on it in the manager's own formats, beside its picture as a
// bitmap for other programs; a bitmap on it can be pasted as a static picture. A file that the
// desktop copied (a list of file URIs in the clipboard's text) can be pasted as a link.
bool ObjCopy(ObjHandle object);
bool ObjCanPasteEmbedded();
bool ObjCanPasteLinked();
ObjHandle ObjPasteObject(ObjClient client);
ObjHandle ObjPasteLinkedObject(ObjClient client);
// The user chooses between what the clipboard offers: the object or picture, or a link to a file.
bool ObjCanPasteSpecial();
ObjHandle ObjPasteSpecial(ObjClient client, HWND owner);

// The bytes that stand before a .BMP file to make it a static object; empty for a damaged file.
ByteVector ObjStaticObjectHeader(ConstBytes bitmapFile);

// The links dialog, for the client's links that the window or its children show: it lists each
// with its file and class, updates one now, or points it at another file. False when there are
// none.
bool ObjLinkProperties(ObjClient client, HWND owner);

struct ObjLink {
  std::string file;
  std::string className;
};
// Nothing for an object that is no link.
std::optional<ObjLink> ObjGetLink(ObjHandle object);
// The link follows the other file from now on and takes what it holds, as a change.
bool ObjChangeLinkSource(ObjHandle object, std::string_view file);

}  // namespace parlotte
