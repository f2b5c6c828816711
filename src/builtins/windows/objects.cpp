// The built-ins for the objects of pictures, and for VBX controls.

#include <algorithm>

#include "base/text.h"
#include "builtins/binding.h"
#include "builtins/string_arrays.h"
#include "platform/kernel/files.h"
#include "platform/user/user.h"
#include "windows/identity.h"
#include "windows/pictures/ole_objects.h"
#include "windows/pictures/picture_window.h"
#include "windows/vbx/vbx_services.h"

namespace parlotte {
namespace {

// The wParam carries the number of the verb, and an answer other than 0 counts as success.
constexpr Message kMsgDoVerb = 1584;

bool IsPicture(HWND window) { return WndGetItemType(window) == ItemType::kPicture; }

// A window that is no picture gives kNone as well, so callers need a single test before they use
// the object.
ObjHandle ObjectOf(HWND picture) {
  return IsPicture(picture) ? WndGetPictureObject(picture) : ObjHandle::kNone;
}

// The array takes the texts from index 0, its upper bound raised to their count if need be.
int FillArray(HARRAY array, std::span<const std::string> texts) {
  const auto count = static_cast<int32_t>(texts.size());
  // A result of 0 stands for no texts as well as for an array that could not be resized or filled,
  // and callers cannot tell these apart.
  if (count == 0 || !IsStringArray(array)) return 0;
  const ArrayInfo info = *ArrGetInfo(array);
  // The lower bound is kept and the array never shrinks. With 3 texts, bounds of 0 to 1 become 0
  // to 3, while bounds of 0 to 9 stay.
  if (info.upper < count && !ArrSetBounds(array, info.lower, count)) return 0;
  return ArrStoreStrings(array, texts) ? count : 0;
}

bool VexOLEAnyLinked() { return WndHasLinkedObjects(); }

bool VexOLELinkProperties(HWND window) {
  return IsWindow(window) && ObjLinkProperties(WndOleClient(), window);
}

bool VexOLEAnyActive(HWND window) { return WndHasActiveObject(window); }

// The result is true whatever the update does, so it says nothing about success.
bool VexOLEUpdateActive(HWND window) {
  WndUpdateActiveObjects(window);
  return true;
}

int VexOLEGetServers(HARRAY array) {
  // FillArray makes the same test, but only after its argument has been worked out. Testing here
  // avoids listing the servers for an array that cannot take them.
  if (!IsStringArray(array)) return 0;
  return FillArray(array, ObjEnumServers());
}

// The caller passes the description of a server, which is first turned into a class name. A
// description without one inserts nothing and gives false.
bool VexOLEServerInsert(HWND picture, std::string_view server) {
  if (!IsPicture(picture)) return false;
  const std::optional<std::string> className = ObjClassNameOfServerDescription(server);
  return className && WndInsertPendingObject(picture, *className);
}

int VexOLEGetVerbs(HWND picture, HARRAY array) {
  const ObjHandle object = ObjectOf(picture);
  if (object == ObjHandle::kNone || !IsStringArray(array)) return 0;
  return FillArray(array, ObjEnumVerbs(object));
}

// A verb is sent as its position in the object's list, and its name is compared without regard to
// case. If the list is Edit, Open, then "open" sends 1, an empty name sends 0 and "Play" gives
// false without sending.
bool VexOLEDoVerb(HWND picture, std::string_view name) {
  const ObjHandle object = ObjectOf(picture);
  if (object == ObjHandle::kNone) return false;
  const std::vector<std::string> verbs = ObjEnumVerbs(object);
  const auto verb = std::ranges::find_if(
      verbs, [name](const std::string& each) { return EqualsIgnoringCase(each, name); });
  if (!name.empty() && verb == verbs.end()) return false;
  // With an empty name the iterator may be at the end of the list, so the number must not be taken
  // from it.
  const WParam number = name.empty() ? 0 : static_cast<WParam>(verb - verbs.begin());
  return SendMessage(picture, kMsgDoVerb, number).bits() != 0;
}

// The object made from the file belongs to this function until the picture accepts it.
bool VexOLEFileInsert(HWND picture, std::string_view file) {
  if (!IsPicture(picture) || !FileExists(file)) return false;
  const ObjHandle object = ObjPackageFile(WndOleClient(), file);
  if (object == ObjHandle::kNone) return false;
  if (WndSetPictureObject(picture, object, /*repaint=*/true)) return true;
  // The picture has refused the object, so nothing else would delete it.
  ObjDeleteObject(object);
  return false;
}

// Each VBX built-in first asks whether the window hosts a control: any other window gives false,
// and what it would receive stays as it was.
bool VexVBXSetProp(HWND host, std::string_view name, std::string_view text, int index) {
  return WndVbxSetProperty(host, name, text, index);
}

// The text is read into a local first, so a property that cannot be read also leaves the caller's
// variable alone.
bool VexVBXGetProp(HWND host, StringRef& receive, std::string_view name, int index) {
  const std::optional<std::string> text = WndVbxGetProperty(host, name, index);
  if (!text) return false;
  receive = StringRef(*text);
  return true;
}

bool VexVBXAddItem(HWND host, std::string_view text, int32_t index) {
  return WndVbxAddItem(host, text, index);
}

bool VexVBXRemoveItem(HWND host, int32_t index) { return WndVbxRemoveItem(host, index); }

bool VexVBXRefresh(HWND host) { return WndVbxRefresh(host); }

bool VexVBXSetPicture(HWND host, std::string_view name, int index, HWND source,
                      std::string_view sourceName, int sourceIndex) {
  return WndVbxCopyPicture(host, name, index, source, sourceName, sourceIndex);
}

bool VexVBXOpenChannel(HWND host, std::string_view fileName, uint16_t channel) {
  return WndVbxOpenChannel(host, fileName, channel);
}

bool VexVBXCloseChannel(HWND host, uint16_t channel) { return WndVbxCloseChannel(host, channel); }

// Only a missing value gives false. An error number of 0 is still stored and gives true.
bool VexVBXGetError(HWND host, uint16_t& receive) {
  const std::optional<int> error = WndVbxGetError(host);
  if (!error) return false;
  receive = static_cast<uint16_t>(*error);
  return true;
}

// An event or block of 0 is refused before the host is asked. The block arrives as a signed number
// and is passed on with the same bits, unsigned.
bool VexVBXGetNumParam(HWND host, uint16_t event, int32_t block, uint16_t& receive, int index) {
  if (event == 0 || block == 0) return false;
  const std::optional<int32_t> value =
      WndVbxGetNumParam(host, event, static_cast<uint32_t>(block), index);
  if (!value) return false;
  // Only the low 16 bits are kept: -1 is received as 65535, and 65537 as 1.
  receive = static_cast<uint16_t>(*value);
  return true;
}

// Takes the same steps as VexVBXGetNumParam, with the same refusal of 0, but the text is handed
// over at its full length.
bool VexVBXGetStringParam(HWND host, uint16_t event, int32_t block, StringRef& receive, int index) {
  if (event == 0 || block == 0) return false;
  const std::optional<std::string> text =
      WndVbxGetStringParam(host, event, static_cast<uint32_t>(block), index);
  if (!text) return false;
  receive = StringRef(*text);
  return true;
}

}  // namespace

// The functions above are local to this file, so this list is the only way for the rest of the
// program to reach them. A new built-in needs its entry here.
BuiltinFamily ObjectBuiltins() {
  return {
      PARLOTTE_BUILTIN(VexOLEAnyLinked),    PARLOTTE_BUILTIN(VexOLELinkProperties),
      PARLOTTE_BUILTIN(VexOLEAnyActive),    PARLOTTE_BUILTIN(VexOLEUpdateActive),
      PARLOTTE_BUILTIN(VexOLEGetServers),   PARLOTTE_BUILTIN(VexOLEServerInsert),
      PARLOTTE_BUILTIN(VexOLEGetVerbs),     PARLOTTE_BUILTIN(VexOLEDoVerb),
      PARLOTTE_BUILTIN(VexOLEFileInsert),   PARLOTTE_BUILTIN(VexVBXSetProp),
      PARLOTTE_BUILTIN(VexVBXGetProp),      PARLOTTE_BUILTIN(VexVBXAddItem),
      PARLOTTE_BUILTIN(VexVBXRemoveItem),   PARLOTTE_BUILTIN(VexVBXRefresh),
      PARLOTTE_BUILTIN(VexVBXSetPicture),   PARLOTTE_BUILTIN(VexVBXOpenChannel),
      PARLOTTE_BUILTIN(VexVBXCloseChannel), PARLOTTE_BUILTIN(VexVBXGetError),
      PARLOTTE_BUILTIN(VexVBXGetNumParam),  PARLOTTE_BUILTIN(VexVBXGetStringParam),
  };
}

}  // namespace parlotte
