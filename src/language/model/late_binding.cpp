/*
 * Stores, derives and searches the bindings that lead a late-bound call to its function. Find
 * takes a binding from the item's table or else asks the sources that VirtFunSources lists, depth
 * first, and VirtFunDerive adapts the first one found to the item. VirtFunResolve turns a binding
 * into a callee and two base steps, and VirtFunCheckCall compares a function's signature with the
 * call. A table entry is used as it stands, so it has to be written anew when the inheritance
 * behind it changes.
 */
#include "language/model/late_binding.h"

#include <algorithm>

#include "base/words.h"
#include "language/model/declaration_types.h"
#include "language/model/variable_records.h"
#include "outline/class_lookup.h"
#include "outline/item_data.h"
#include "outline/predicates.h"

namespace parlotte {
namespace {

LateAdjustments ReadAdjustments(ByteReader& reader) {
  const uint16_t instance = reader.U16();
  return {instance, reader.U16()};
}

void AppendAdjustments(ByteVector& out, LateAdjustments adjustments) {
  AppendU16(out, adjustments.instance);
  AppendU16(out, adjustments.window);
}

// A class inherits from a base whose part starts at m. Window adjustments follow only a chain of
// top-level window classes.
LateBinding FromBase(LateBinding binding, bool isOwn, const InheritanceSource& base) {
  const uint16_t m = base.offset;
  const bool isWindow = base.isWindowClass;
  // Both new pairs start from the distances that hold inside the base, so they are copied before
  // binding.inside is replaced.
  const LateAdjustments inherited = binding.inside;
  if (isOwn) {
    // The class's own function needs the bases of the class, which lie m before those of the base.
    // With an inherited instance of 6 and m = 20, the anchor is 26 away.
    binding.outside = {static_cast<uint16_t>(inherited.instance + m),
                       static_cast<uint16_t>(isWindow ? m + inherited.window : 0)};
  } else if (!isWindow) {
    // An inherited function still needs the bases of the class that declares it, so its outside
    // instance stays as it is.
    binding.outside.window = 0;
  }
  binding.inside = {static_cast<uint16_t>(inherited.instance + m),
                    static_cast<uint16_t>(isWindow || inherited.window != 0 ? m : 0)};
  return binding;
}

// A window object inherits from its class or its origin, whose window part lies d away. Its
// instance is that of the source, so only the window adjustments move.
LateBinding FromObjectSource(LateBinding binding, bool isOwn, const InheritanceSource& source) {
  const LateAdjustments inherited = binding.inside;
  binding.inside.window = inherited.window + source.offset;
  // An own function runs with the object's own bases, so both pairs agree; an inherited one keeps
  // the outside pair of its source.
  if (isOwn) binding.outside = binding.inside;
  return binding;
}

// Windows and objects outside classes keep no table; theirs is worked out in the same way.
std::optional<LateBinding> Find(HITEM item, SymbolIndex key, size_t depth) {
  // Ends the recursion when damaged data makes an item inherit from itself.
  if (depth > kDeepestInheritance) ThrowDamagedData();
  for (const LateBinding& binding : VirtFunRead(item)) {
    if (binding.key == key) return binding;
  }
  // The first source that knows the name wins, and later ones are not asked.
  for (const InheritanceSource& source : VirtFunSources(item)) {
    if (const auto inherited = Find(source.item, key, depth + 1)) {
      return VirtFunDerive(item, key, inherited, source);
    }
  }
  return VirtFunDerive(item, key, std::nullopt, {});
}

}  // namespace

VirtFunTable VirtFunRead(HITEM owner) {
  VirtFunTable table;
  // An item without the data gives an empty table, just like one with a count of 0.
  ByteReader reader(ItemFindData(owner, DataCode::kVirtualFunctions).value_or(ConstBytes()));
  for (size_t count = reader.atEnd() ? 0 : reader.U16(); count > 0; --count) {
    LateBinding& binding = table.emplace_back();
    binding.key = SymbolIndex{reader.U16()};
    binding.function = HITEM{reader.U32()};
    binding.outside = ReadAdjustments(reader);
    binding.inside = ReadAdjustments(reader);
  }
  return table;
}

// Two bindings take 2 + 2 * 14 = 30 bytes. The count has 16 bits, so a table can hold at most
// 65535 entries.
bool VirtFunWrite(HITEM owner, const VirtFunTable& table) {
  ByteVector data;
  AppendU16(data, static_cast<uint16_t>(table.size()));
  for (const LateBinding& binding : table) {
    AppendU16(data, Raw(binding.key));
    AppendU32(data, Raw(binding.function));
    AppendAdjustments(data, binding.outside);
    AppendAdjustments(data, binding.inside);
  }
  return ItemWriteData(owner, DataCode::kVirtualFunctions, data);
}

bool VirtFunKeepsTable(HITEM item) {
  if (ItemIsClass(item)) return true;
  return ItemHasChildWindows(item) && (ItemIsClassObject(item) || ItemIsClassChild(item));
}

std::vector<InheritanceSource> VirtFunSources(HITEM item) {
  std::vector<InheritanceSource> sources;
  if (ItemIsClass(item)) {
    for (const ClassPart& base : ClsBases(item)) {
      sources.push_back({base.classItem, base.offset, ItemIsTopLevelWindow(base.classItem)});
    }
  } else if (ItemIsClassChild(item)) {
    // A class child must have at least one origin here. It is tested before ItemIsClassObject, so
    // an item that is both inherits from its origin.
    const Origin origin = ClsOrigins(item).front();
    sources.push_back({origin.item, origin.homeOffset, false, true});
  } else if (ItemIsClassObject(item)) {
    sources.push_back({ClsOfObject(item, ClassLink::kStored), 0, false, true});
  }
  return sources;
}

std::optional<LateBinding> VirtFunDerive(HITEM item, SymbolIndex key,
                                         const std::optional<LateBinding>& inherited,
                                         const InheritanceSource& source) {
  const std::optional<Symbol> own = SymFindInScope(SymOfIndex(key).name, item);
  if (!inherited) {
    if (!own) return std::nullopt;
    // Both pairs stay 0, because the item that first declares the name is itself the anchor.
    return LateBinding{key, own->item};
  }
  LateBinding binding = *inherited;
  if (own) binding.function = own->item;
  return source.isOfObject ? FromObjectSource(binding, own.has_value(), source)
                           : FromBase(binding, own.has_value(), source);
}

std::optional<LateBinding> VirtFunFind(HITEM item, SymbolIndex key) {
  return !item ? std::nullopt : Find(item, key, 0);
}

// A step is the call's distance to the anchor less the function's. For a call with object offset 6
// and a function with an outside instance of 26, it is 6 - 26 = -20, kept as 65516, which in
// 16-bit arithmetic moves the base back by 20.
std::optional<LateBoundTarget> VirtFunResolve(HITEM item, const LateBoundCall& call) {
  const std::optional<LateBinding> binding = VirtFunFind(item, SymbolIndex{call.key});
  // The name may be bound to an item that is no function, and that counts as not found.
  if (!binding || ItemGetType(binding->function) != ItemType::kFunction) return std::nullopt;
  return LateBoundTarget{binding->function,
                         static_cast<uint16_t>(call.objectOffset - binding->outside.instance),
                         static_cast<uint16_t>(call.classOffset - binding->outside.window)};
}

FunctionSignature SignatureOfFunction(HITEM function) {
  FunctionSignature signature{ReturnClassOf(function)};
  for (HITEM item : ItemChildren(ItemFindChild(function, ItemType::kParameters))) {
    const VarDesc parameter = DescribeVariable(item);
    // One byte for each parameter, in order of declaration, holds its value class and whether it
    // has bounds, so an array does not match a single value.
    signature.parameterTypes.push_back(
        MakeTypeByte(parameter.valueClass, parameter.bounds.has_value()));
  }
  return signature;
}

std::optional<StringId> VirtFunCheckCall(const LateBoundCall& call, HITEM function) {
  const FunctionSignature signature = SignatureOfFunction(function);
  if (signature.returnClass != call.returnClass) return StringId::kReturnTypeMismatch;
  // Stops at the first pair that differs or at the end of the shorter list. If both lists have
  // something left, a type differs; if only one has, the counts do. Number and string against a
  // single date is thus reported as a type mismatch, although the counts differ as well.
  const auto [parameter, argument] =
      std::ranges::mismatch(signature.parameterTypes, call.argumentTypes);
  const bool moreParameters = parameter != signature.parameterTypes.end();
  const bool moreArguments = argument != call.argumentTypes.end();
  if (moreParameters && moreArguments) return StringId::kLateBoundParameterMismatch;
  if (moreParameters || moreArguments) return StringId::kWrongArgumentCount;
  return std::nullopt;
}

}  // namespace parlotte
