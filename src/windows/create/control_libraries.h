// The libraries that custom controls name, and the classes of theirs that items use. Each outline
// keeps its own, under superclasses of the layer's own names, and lets them go when it closes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "outline/handles.h"
#include "platform/kernel/modules.h"

namespace parlotte {

struct ControlLibraryEntry {
  HMODULE module{};
  OutlineSlot slot{};
  std::string fileName;
  bool isVbx = false;
};

struct CustomClassEntry {
  OutlineSlot slot{};
  std::string className;   // As the library names it.
  std::string superclass;  // What the item windows are made of.
};

inline constexpr size_t kLongestControlClassName = 200;

// A ".VBX" file goes to the VBX loader, any other file is loaded as a library. Loading one again
// for the same outline gives the same module and leaves it loaded once.
ModuleLoad WndLoadControlLibrary(OutlineSlot slot, std::string_view fileName);

// Registers the layer's superclass of a library class. False for a name that is empty or longer
// than kLongestControlClassName, or a class that no library has registered.
bool WndRegisterCustomClass(OutlineSlot slot, HMODULE module, std::string_view className);
// The library entry of a module that an outline has loaded.
const ControlLibraryEntry* WndFindLibraryEntry(OutlineSlot slot, HMODULE module);
// The superclass of a class that has been registered for the outline; empty if none.
std::string WndCustomClassName(OutlineSlot slot, std::string_view className);

// At the close of an outline.
void WndUnloadControlLibraries(OutlineSlot slot);

}  // namespace parlotte
