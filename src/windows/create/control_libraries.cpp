#include "windows/create/control_libraries.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "base/words.h"
#include "platform/kernel/files.h"
#include "platform/kernel/paths.h"
#include "platform/user/user.h"
#include "windows/classes.h"
#include "windows/layer_state.h"
#include "windows/procs/procedures.h"
#include "windows/vbx/vbx_host.h"

namespace parlotte {
namespace {

constexpr std::string_view kSuperclassPrefix = "CorvatCC:";  // The format adds a colon of its own.

bool IsOfSlot(const CustomClassEntry& entry, OutlineSlot slot, std::string_view className) {
  return entry.slot == slot && EqualsIgnoringCase(entry.className, className);
}

bool RegisterSuperclass(std::string_view name, std::string_view baseClass) {
  std::optional<WNDCLASS> info = GetClassInfo(baseClass);
  if (!info) return false;
  info->name = name;
  info->data = ItemClass{std::exchange(info->procedure, WndPlainItemProc)};
  info->style = (info->style & ~CS_GLOBALCLASS) | CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
  return RegisterClass(std::move(*info)) || GetClassInfo(name).has_value();
}

}  // namespace

ModuleLoad WndLoadControlLibrary(OutlineSlot slot, std::string_view fileName) {
  std::vector<ControlLibraryEntry>& libraries = Layer().controlLibraries;
  const auto known = std::ranges::find_if(libraries, [&](const ControlLibraryEntry& entry) {
    return entry.slot == slot && EqualsIgnoringCase(entry.fileName, fileName);
  });
  if (known != libraries.end()) return {known->module};

  const bool isVbx = WndIsVbxFileName(fileName);
  const ModuleLoad load = isVbx ? WndLoadVbxFile(fileName) : LoadModule(fileName);
  if (load.error == LoadError::kNone) {
    libraries.push_back({load.module, slot, std::string(fileName), isVbx});
  }
  return load;
}

bool WndRegisterCustomClass(OutlineSlot slot, HMODULE module, std::string_view className) {
  if (className.empty() || className.size() > kLongestControlClassName) return false;
  std::vector<CustomClassEntry>& classes = Layer().customClasses;
  if (std::ranges::any_of(classes, [&](auto& entry) { return IsOfSlot(entry, slot, className); })) {
    return true;
  }
  const auto number = static_cast<uint16_t>(Raw(slot) + Raw(module));
  std::string superclass = Format("%s:%x:%s", kSuperclassPrefix, number, className);
  // A VBX item's window is a host that holds the library's control. A class that the library
  // lacks is reported when the control is made, so its host is made all the same.
  const ControlLibraryEntry* library = WndFindLibraryEntry(slot, module);
  const bool isVbx = library && library->isVbx;
  if (!RegisterSuperclass(superclass, isVbx ? kVbxHostClass : className)) return false;
  classes.push_back({slot, std::string(className), std::move(superclass)});
  return true;
}

const ControlLibraryEntry* WndFindLibraryEntry(OutlineSlot slot, HMODULE module) {
  for (const ControlLibraryEntry& entry : Layer().controlLibraries) {
    if (entry.slot == slot && entry.module == module) return &entry;
  }
  return nullptr;
}

std::string WndCustomClassName(OutlineSlot slot, std::string_view className) {
  for (const CustomClassEntry& entry : Layer().customClasses) {
    if (IsOfSlot(entry, slot, className)) return entry.superclass;
  }
  return {};
}

void WndUnloadControlLibraries(OutlineSlot slot) {
  std::erase_if(Layer().customClasses, [slot](const CustomClassEntry& entry) {
    if (entry.slot != slot) return false;
    UnregisterClass(entry.superclass);
    return true;
  });
  std::erase_if(Layer().controlLibraries, [slot](const ControlLibraryEntry& entry) {
    if (entry.slot != slot) return false;
    FreeLibrary(entry.module);
    return true;
  });
}

}  // namespace parlotte
