// The object manager: the embedded, linked and static objects that pictures hold. An object is kept
// as the bytes that its item stores, with a picture that is drawn in its place. It can be copied to
// the clipboard and pasted back, but not edited or opened: no object server runs on this machine,
// so no class is registered, and every verb fails as it does for a class whose server is missing.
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
// The packager is a server too, so no file can be packaged.
ObjHandle ObjPackageFile(ObjClient client, std::string_view fileName);
// Nothing can be inserted without a server of the class.
ObjHandle ObjInsertObject(ObjClient client, std::string_view className);
void ObjDeleteObject(ObjHandle object);
bool ObjIsObject(ObjHandle object);

// The objects of a client, one after another from none; none at the end.
ObjHandle ObjEnumObjects(ObjClient client, ObjHandle previous);

uint32_t ObjGetLong(ObjHandle object, ObjLong which);
void ObjSetLong(ObjHandle object, ObjLong which, uint32_t value);

ByteVector ObjGetObjectBytes(ObjHandle object);
// In HIMETRIC units; empty for an object without a picture.
SIZE ObjQueryBounds(ObjHandle object);
std::string ObjGetDescription(ObjHandle object);
// A palette for the object's picture, which the caller deletes; null when it needs none.
HPALETTE ObjGetPaletteCopy(ObjHandle object);
bool ObjIsLinked(ObjHandle object);
bool ObjHasLinkedObjects(ObjClient client);
// Whether a server has the object open. None can here.
bool ObjIsActive(ObjHandle object);

// Stretches the picture over a rectangle. False when there is none that can be drawn.
bool ObjDraw(ObjHandle object, HDC dc, const RECT& destination);

// The servers that are registered, by description; the verbs of an object's class.
std::vector<std::string> ObjEnumServers();
std::vector<std::string> ObjEnumVerbs(ObjHandle object);
ObjError ObjDoVerb(ObjHandle object, int verb);
ObjError ObjUpdateObject(ObjHandle object);

// The clipboard: an object goes on it in the manager's own formats, beside its picture as a
// bitmap for other programs; a bitmap on it can be pasted as a static picture.
bool ObjCopy(ObjHandle object);
bool ObjCanPasteEmbedded();
bool ObjCanPasteLinked();
ObjHandle ObjPasteObject(ObjClient client);
ObjHandle ObjPasteLinkedObject(ObjClient client);

// The bytes that stand before a .BMP file to make it a static object; empty for a damaged file.
ByteVector ObjStaticObjectHeader(ConstBytes bitmapFile);

// The links dialog. Each of its commands needs the server of a link, so it has nothing to offer.
bool ObjLinkProperties(ObjClient client, HWND owner);

}  // namespace parlotte
