#include "language/compiler/compilation.h"

#include "language/model/classes.h"
#include "outline/outlines.h"

namespace parlotte::compiler {
namespace {

void Append(std::vector<HITEM>& items, const std::vector<HITEM>& more) {
  items.insert(items.end(), more.begin(), more.end());
}

std::vector<HITEM> WindowsIn(HITEM parent) {
  std::vector<HITEM> windows;
  for (HITEM item : ItemChildren(parent)) {
    if (!TypeIsTopOrMdi(ItemGetType(item))) continue;
    windows.push_back(item);
    if (ItemIsMdiWindow(item)) {
      Append(windows, WindowsIn(ItemFindChild(item, ItemType::kMdiContents)));
    }
  }
  return windows;
}

}  // namespace

Compilation::Compilation(CompileListener& listener, bool keepsDeclarations)
    : listener_(listener),
      keepsDeclarations_(keepsDeclarations),
      settings_(ReferenceSettings::Read()) {}

void Compilation::Step() {
  if (!listener_.Step()) throw CompileAbandoned();
}

std::vector<HITEM> ItemsIn(HITEM item, ItemType section) {
  std::vector<HITEM> items;
  for (HITEM child : ItemChildren(ItemFindChild(item, section))) {
    if (ItemGetType(child) != ItemType::kClassItemMarker) items.push_back(child);
  }
  return items;
}

HITEM GlobalDeclarations() {
  return ItemFindChild(OutApplicationItem(), ItemType::kGlobalDeclarations);
}

std::vector<HITEM> ClassDefinitions() {
  return ItemsIn(GlobalDeclarations(), ItemType::kClassDefinitions);
}

std::vector<HITEM> AllWindows() { return WindowsIn(OutApplicationItem()); }

std::vector<HITEM> AllHomes() {
  std::vector<HITEM> homes = ClassDefinitions();
  Append(homes, AllWindows());
  return homes;
}

std::vector<HITEM> WithObjects(HITEM home) {
  std::vector<HITEM> items{home};
  Append(items, ClsWindowObjects(home));
  return items;
}

std::vector<HITEM> FunctionsOf(HITEM item) {
  std::vector<HITEM> functions;
  for (ItemType section :
       {ItemType::kInternalFunctions, ItemType::kFunctions, ItemType::kClassFunctions}) {
    Append(functions, ItemsIn(item, section));
  }
  return functions;
}

void RequireStored(bool stored, HITEM item) {
  if (!stored) throw MakeReport(item, StringId::kNoRoomForCompiledCode);
}

void Store(HITEM item, DataCode code, ConstBytes value) {
  RequireStored(ItemWriteData(item, code, value), item);
}

void Store(HITEM item, DataCode code, uint32_t value) {
  RequireStored(ItemSetNumber(item, code, value), item);
}

}  // namespace parlotte::compiler
