/*
 * Keeps tables that bind a name to the function which a late-bound call reaches.
 * VirtFunLookupForCall fills them on demand: it asks the sources of an item first, then derives
 * the item's own binding from theirs. VirtFunMergeClasses afterwards copies down what the sources
 * hold, so it belongs after the last lookup. Both check signatures through Inherit, and both throw
 * when two sources offer the same name.
 */
#include "language/compiler/declarations/late_bound_tables.h"

#include <algorithm>
#include <map>

#include "language/compiler/compilation.h"

namespace parlotte::compiler {
namespace {

// A binding that comes from one of an item's sources.
struct Inherited {
  InheritanceSource source;
  LateBinding binding;
};

// What differs between two signatures; empty if nothing.
std::string DescribeMismatch(const FunctionSignature& a, const FunctionSignature& b) {
  if (a.returnClass != b.returnClass) {
    return std::string(LoadString(StringId::kMismatchInReturnType));
  }
  // The walk stops at the first difference or at the end of the shorter list. The lists (number,
  // string) and (number, number) differ at index 1, reported as parameter 2. If one list is just
  // the start of the other, only the count is wrong.
  const auto [first, second] = std::ranges::mismatch(a.parameterTypes, b.parameterTypes);
  if (first != a.parameterTypes.end() && second != b.parameterTypes.end()) {
    return Format(LoadString(StringId::kMismatchInParameter), first - a.parameterTypes.begin() + 1);
  }
  const bool sameCount = a.parameterTypes.size() == b.parameterTypes.size();
  return sameCount ? "" : std::string(LoadString(StringId::kMismatchInParameterCount));
}

void VirtFunCheckSignatures(HITEM item, HITEM function, const Inherited& inherited) {
  const HITEM overridden = inherited.binding.function;
  if (function == overridden) return;
  if (ItemGetType(function) != ItemType::kFunction) {
    throw MakeReport(function, StringId::kDefinedSymbolNotFunction, NameOf(item));
  }
  if (ItemGetType(overridden) != ItemType::kFunction) {
    throw MakeReport(function, StringId::kInheritedSymbolNotFunction,
                     NameOf(inherited.source.item));
  }
  const std::string mismatch =
      DescribeMismatch(SignatureOfFunction(function), SignatureOfFunction(overridden));
  if (!mismatch.empty()) {
    throw MakeReport(function, StringId::kLateBoundConflict, NameOf(item), NameOf(function),
                     NameOf(inherited.source.item), mismatch);
  }
}

[[noreturn]] void VirtFunReportTwoBases(HITEM item, const Inherited& first,
                                        const Inherited& second) {
  throw MakeReport(item, StringId::kLateBoundFromTwoBases, NameOf(item),
                   SymOfIndex(first.binding.key).name, NameOf(first.source.item),
                   NameOf(second.source.item));
}

LateBinding Inherit(HITEM item, const Inherited& inherited) {
  const LateBinding binding =
      *VirtFunDerive(item, inherited.binding.key, inherited.binding, inherited.source);
  VirtFunCheckSignatures(item, binding.function, inherited);
  return binding;
}

// Entries that the calls made keep their places; what the sources add comes after them.
void Merge(HITEM item) {
  // The mark makes an item merge once, however many heirs reach it.
  if (!VirtFunKeepsTable(item) || ItemHasData(item, DataCode::kVirtualFunctionsMerged)) return;

  VirtFunTable table = VirtFunRead(item);
  std::map<SymbolIndex, Inherited> inheritedByKey;
  for (const InheritanceSource& source : VirtFunSources(item)) {
    // A source is completed before it is read, so names from its own sources arrive here too, in
    // whatever order TableKeepers lists the items.
    Merge(source.item);
    for (const LateBinding& binding : VirtFunRead(source.item)) {
      const Inherited inherited{source, binding};
      const auto [first, isNew] = inheritedByKey.emplace(binding.key, inherited);
      if (!isNew) VirtFunReportTwoBases(item, first->second, inherited);
      // Derived even when the table already has the name, because the signature check in Inherit
      // must still run.
      const LateBinding derived = Inherit(item, inherited);
      if (std::ranges::find(table, binding.key, &LateBinding::key) == table.end()) {
        table.push_back(derived);
      }
    }
  }
  RequireStored(VirtFunWrite(item, table), item);
  Store(item, DataCode::kVirtualFunctionsMerged, 1);
}

// The classes, and the objects in them that keep a table.
std::vector<HITEM> TableKeepers() {
  std::vector<HITEM> keepers;
  for (HITEM classItem : ClassDefinitions()) {
    std::ranges::copy_if(WithObjects(classItem), std::back_inserter(keepers), VirtFunKeepsTable);
  }
  return keepers;
}

}  // namespace

void VirtFunDropTables() {
  for (HITEM item : TableKeepers()) ItemRemoveData(item, DataCode::kVirtualFunctions);
}

std::optional<LateBinding> VirtFunLookupForCall(HITEM item, SymbolIndex key) {
  VirtFunTable table = VirtFunRead(item);
  if (const auto known = std::ranges::find(table, key, &LateBinding::key); known != table.end()) {
    return *known;
  }

  std::optional<Inherited> inherited;
  for (const InheritanceSource& source : VirtFunSources(item)) {
    // The recursion also enters the name in the tables of the sources. It does not stop at the
    // first find, so that a second supplier is noticed.
    const std::optional<LateBinding> binding = VirtFunLookupForCall(source.item, key);
    if (!binding) continue;
    if (inherited) VirtFunReportTwoBases(item, *inherited, {source, *binding});
    inherited = {source, *binding};
  }
  // With no supplier the item may still introduce the name itself. If it does not, its table stays
  // as it was and the caller gets an empty result.
  const auto binding =
      inherited ? Inherit(item, *inherited) : VirtFunDerive(item, key, std::nullopt, {});
  if (binding && VirtFunKeepsTable(item)) {
    table.push_back(*binding);
    RequireStored(VirtFunWrite(item, table), item);
  }
  return binding;
}

void VirtFunMergeClasses() { std::ranges::for_each(TableKeepers(), Merge); }

}  // namespace parlotte::compiler
