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

namespace parlotte {
namespace {

constexpr Message kMsgDoVerb = 1584;

bool IsPicture(HWND window) { return WndGetItemType(window) == ItemType::kPicture; }

ObjHandle ObjectOf(HWND picture) {
  return IsPicture(picture) ? WndGetPictureObject(picture) : ObjHandle::kNone;
}

// The array takes the texts from index 0, its upper bound raised to their count if need be.
int FillArray(HARRAY array, std::span<const std::string> texts) {
  const auto count = static_cast<int32_t>(texts.size());
  if (count == 0 || !IsStringArray(array)) return 0;
  const ArrayInfo info = *ArrGetInfo(array);
  if (info.upper < count && !ArrSetBounds(array, info.lower, count)) return 0;
  return ArrStoreStrings(array, texts) ? count : 0;
}

bool VexOLEAnyLinked() { return WndHasLinkedObjects(); }

bool VexOLELinkProperties(HWND window) {
  return IsWindow(window) && ObjLinkProperties(WndOleClient(), window);
}

bool VexOLEAnyActive(HWND window) { return WndHasActiveObject(window); }

bool VexOLEUpdateActive(HWND window) {
  WndUpdateActiveObjects(window);
  return true;
}

int VexOLEGetServers(HARRAY array) {
  if (!IsStringArray(array)) return 0;
  return FillArray(array, ObjEnumServers());
}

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

bool VexOLEDoVerb(HWND picture, std::string_view name) {
  const ObjHandle object = ObjectOf(picture);
  if (object == ObjHandle::kNone) return false;
  const std::vector<std::string> verbs = ObjEnumVerbs(object);
  const auto verb = std::ranges::find_if(
      verbs, [name](const std::string& each) { return EqualsIgnoringCase(each, name); });
  if (!name.empty() && verb == verbs.end()) return false;
  const WParam number = name.empty() ? 0 : static_cast<WParam>(verb - verbs.begin());
  return SendMessage(picture, kMsgDoVerb, number).bits() != 0;
}

bool VexOLEFileInsert(HWND picture, std::string_view file) {
  if (!IsPicture(picture) || !FileExists(file)) return false;
  const ObjHandle object = ObjPackageFile(WndOleClient(), file);
  if (object == ObjHandle::kNone) return false;
  if (WndSetPictureObject(picture, object, /*repaint=*/true)) return true;
  ObjDeleteObject(object);
  return false;
}

// A VBX control file holds 16-bit code, which cannot be loaded here, so no window is ever a VBX
// control: each of these answers as it does for a window that is not one, and leaves what it
// would receive as it was.
bool VexVBXSetProp(HWND, std::string_view, std::string_view, int) { return false; }
bool VexVBXGetProp(HWND, StringRef&, std::string_view, int) { return false; }
bool VexVBXAddItem(HWND, std::string_view, int32_t) { return false; }
bool VexVBXRemoveItem(HWND, int32_t) { return false; }
bool VexVBXRefresh(HWND) { return false; }
bool VexVBXSetPicture(HWND, std::string_view, int, HWND, std::string_view, int) { return false; }
bool VexVBXOpenChannel(HWND, std::string_view, uint16_t) { return false; }
bool VexVBXCloseChannel(HWND, uint16_t) { return false; }
bool VexVBXGetError(HWND, uint16_t&) { return false; }
bool VexVBXGetNumParam(HWND, uint16_t, int32_t, uint16_t&, int) { return false; }
bool VexVBXGetStringParam(HWND, uint16_t, int32_t, StringRef&, int) { return false; }

}  // namespace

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
