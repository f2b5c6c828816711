/*
 * Gives code outside the interpreter access to a run's variables. A window's block is made from
 * its layout, filled from the call's arguments and at last retired; layout and filling both go
 * through WindowParameters, so they agree on the class and offset of each parameter. Globals are
 * found by name through the symbol table. Far addresses resolve through vm.blocks, except those of
 * locked strings, which vm.stringLocks leads to the string itself.
 */
#include "language/interpreter/variables.h"

#include <algorithm>

#include "language/interpreter/machine.h"
#include "language/interpreter/storage.h"
#include "language/model/declaration_types.h"
#include "outline/item_data.h"
#include "outline/navigation.h"

namespace parlotte {

using namespace exec;

namespace {

// A receive parameter holds the address of the caller's variable, an array the caller's array and
// an object a reference, so the window owns none of them.
VarDesc DescribeWindowParameter(HITEM declaration) {
  const VarDesc variable = DescribeVariable(declaration);
  // The array test wins over the receive test: an array parameter holds an array number even when
  // it is a receive parameter.
  ValueClass held = variable.bounds ? ValueClass::kHandle : variable.valueClass;
  if (!variable.bounds && ItemTypeIsReceiveParam(ItemGetType(declaration)))
    held = ValueClass::kTemplate;
  // The bounds are left out on purpose. With them, Layout::Add would list the parameter among its
  // arrays, and releasing the window would free the caller's array.
  return {.offset = variable.offset, .valueClass = held};
}

std::vector<VarDesc> WindowParameters(HITEM window) {
  std::vector<VarDesc> parameters;
  for (const HITEM declaration : ItemChildren(ItemFindChild(window, ItemType::kWindowParameters))) {
    parameters.push_back(DescribeWindowParameter(declaration));
  }
  return parameters;
}

Layout LayoutOfWindow(HITEM window) {
  // The window's variable offset is taken as the size of the whole block.
  Layout layout(ItemGetVarOffset(window));
  ClsWalkWindowVars(window, [&](HITEM declaration, uint16_t homeOffset) {
    layout.Add(DescribeVariable(declaration), homeOffset);
    return true;
  });
  for (const VarDesc& parameter : WindowParameters(window)) {
    // Layout::Add would lay out the members of an object here, though the place holds only a
    // reference to one.
    if (parameter.valueClass != ValueClass::kObject) layout.Add(parameter);
  }
  return layout;
}

}  // namespace

FarPtr ExecCreateWindowVariables(HITEM window) {
  FarPtr block;
  // `block` is declared outside, so it is still null if the making is cut short by an exception.
  ExcCatch(
      [&] { block = HaltOnDamage([&] { return VariableBlock::Create(LayoutOfWindow(window)); }); });
  return block;
}

void ExecCopyWindowParameters(FarPtr block, HITEM window, std::span<const Value> arguments) {
  const std::vector<VarDesc> parameters = WindowParameters(window);
  // Parameters and arguments pair up by position. With three parameters and two arguments the
  // third keeps its starting value; surplus arguments are ignored.
  for (size_t i = 0; i < parameters.size() && i < arguments.size(); ++i) {
    const ValueClass held = parameters[i].valueClass;
    const auto place = vm.blocks.Resolve(block + parameters[i].offset, ValueSize(held));
    if (!place) ThrowDamagedData();
    // A string is duplicated, so the window and the caller do not see each other's changes to it.
    StoreValue(
        *place, held,
        held == ValueClass::kString ? Value(arguments[i].string().Duplicate()) : arguments[i]);
  }
}

void ExecReleaseWindowVariables(FarPtr block) {
  ++vm.changes;
  // The window's own code may still be running with this block in a context, so it is only queued;
  // the call below frees it at once if no context names it.
  vm.retiredBlocks.push_back(block.block);
  FreeRetiredBlocks();
}

void ExecSetKeepMask(bool keep) { vm.keepsMask = keep; }

std::optional<GlobalVariable> ExecFindGlobal(std::string_view name) {
  const auto symbol = vm.globals ? SymFindInScope(name) : std::nullopt;
  if (!symbol || !ItemTypeIsVariable(symbol->type) || symbol->flags.Has(SymbolFlag::kConstant)) {
    return std::nullopt;
  }
  const ValueClass held = symbol->isArray() ? ValueClass::kHandle : symbol->valueClass;
  const FarPtr address = vm.globals + LowWord(symbol->value);
  const auto place = vm.blocks.Resolve(address, ValueSize(held));
  // An object is a group of members with no single value that Get or Set could handle.
  if (!place || held == ValueClass::kObject) return std::nullopt;
  return GlobalVariable{*place, held, address};
}

std::optional<Bytes> ExecResolveAddress(FarPtr address, size_t size) {
  const auto lock = vm.stringLocks.find(address.block);
  if (lock == vm.stringLocks.end()) return vm.blocks.Resolve(address, size);
  // Fetched anew on each call, because resizing the string can move its bytes. A freed string has
  // none, so the test below fails for it.
  const Bytes bytes = StrLock(lock->second.string);
  if (!bytes.Holds(address.offset, size)) return std::nullopt;
  return Bytes(bytes.data() + address.offset, size);
}

FarPtr ExecLockString(HSTRING string) {
  // The map is keyed by block, so finding a string means going through its entries.
  const auto held = std::ranges::find(vm.stringLocks, string,
                                      [](const auto& entry) { return entry.second.string; });
  if (held != vm.stringLocks.end()) {
    ++held->second.count;
    return FarPtr{held->first};
  }
  // The block stays without bytes of its own, so that only a lookup of the string reaches them.
  const BlockId block = vm.blocks.Add({});
  // Without a free block nothing is recorded, and the address returned is null.
  if (block != BlockId::kNone) vm.stringLocks[block] = {string, 1};
  return FarPtr{block};
}

void ExecUnlockString(HSTRING string) {
  const auto held = std::ranges::find(vm.stringLocks, string,
                                      [](const auto& entry) { return entry.second.string; });
  // After two locks, the first unlock takes the count from 2 to 1 and the address stays; the
  // second removes it. A string that was never locked is ignored.
  if (held == vm.stringLocks.end() || --held->second.count > 0) return;
  vm.blocks.Remove(held->first);
  vm.stringLocks.erase(held);
}

namespace exec {

void UnlockAllStrings() {
  // The counts do not matter here. The addresses go before the map is cleared, as it is what tells
  // which blocks belong to locks.
  for (const auto& [block, lock] : vm.stringLocks) vm.blocks.Remove(block);
  vm.stringLocks.clear();
}

}  // namespace exec

}  // namespace parlotte
