#include "language/model/late_binding.h"

#include <algorithm>

#include "base/words.h"
#include "language/model/declaration_types.h"
#include "language/model/variable_records.h"
#include "outline/item_data.h"
#include "outline/predicates.h"

namespace parlotte {
namespace {

uint16_t ReadDistance(ByteReader& reader) {
  const uint16_t instance = reader.U16();
  return instance + reader.U16();
}

// `scope` is the class or object from whose home the distance counts.
void AppendDistance(ByteVector& out, uint16_t distance, HITEM scope) {
  const bool fromObjectBase = ItemIsClass(scope);
  AppendU16(out, fromObjectBase ? distance : 0);
  AppendU16(out, fromObjectBase ? 0 : distance);
}

// Windows and objects keep no table, and a name that only run-time text binds late is in none.
std::optional<LateBinding> Find(HITEM item, SymbolIndex key, size_t depth) {
  if (depth > kDeepestInheritance) ThrowDamagedData();
  for (const LateBinding& binding : VirtFunRead(item)) {
    if (binding.key == key) return binding;
  }
  for (const InheritanceSource& source : VirtFunSources(item)) {
    if (const auto inherited = Find(source.item, key, depth + 1)) {
      return VirtFunDerive(item, key, inherited, source.homeOffset);
    }
  }
  return VirtFunDerive(item, key, std::nullopt, 0);
}

}  // namespace

VirtFunTable VirtFunRead(HITEM owner) {
  VirtFunTable table;
  ByteReader reader(ItemFindData(owner, DataCode::kVirtualFunctions).value_or(ConstBytes()));
  for (size_t count = reader.atEnd() ? 0 : reader.U16(); count > 0; --count) {
    table.push_back({SymbolIndex{reader.U16()}, HITEM{reader.U32()}, ReadDistance(reader),
                     ReadDistance(reader)});
  }
  return table;
}

bool VirtFunWrite(HITEM owner, const VirtFunTable& table) {
  ByteVector data;
  AppendU16(data, static_cast<uint16_t>(table.size()));
  for (const LateBinding& binding : table) {
    AppendU16(data, Raw(binding.key));
    AppendU32(data, Raw(binding.function));
    AppendDistance(data, binding.outside, ItemEnclosingScope(ItemParent(binding.function)));
    AppendDistance(data, binding.inside, owner);
  }
  return ItemWriteData(owner, DataCode::kVirtualFunctions, data);
}

std::vector<InheritanceSource> VirtFunSources(HITEM item) {
  std::vector<InheritanceSource> sources;
  if (ItemIsClass(item)) {
    for (const ClassPart& base : ClsBases(item)) sources.push_back({base.classItem, base.offset});
  } else if (ItemIsClassChild(item)) {
    const Origin origin = ClsOrigins(item).front();
    sources.push_back({origin.item, origin.homeOffset});
  } else if (const std::optional<ClassPart> instance = ClsInstanceOf(item)) {
    sources.push_back({instance->classItem, instance->offset});
  }
  return sources;
}

std::optional<LateBinding> VirtFunDerive(HITEM item, SymbolIndex key,
                                         std::optional<LateBinding> inherited,
                                         uint16_t homeOffset) {
  if (inherited) inherited->inside += homeOffset;
  const std::optional<Symbol> own = SymFindInScope(SymOfIndex(key).name, item);
  if (!own) return inherited;
  const uint16_t anchor = inherited ? inherited->inside : 0;
  return LateBinding{key, own->item, anchor, anchor};
}

std::optional<LateBinding> VirtFunFind(HITEM item, SymbolIndex key) {
  return !item ? std::nullopt : Find(item, key, 0);
}

std::optional<LateBoundTarget> VirtFunResolve(HITEM item, const LateBoundCall& call) {
  const std::optional<LateBinding> binding = VirtFunFind(item, SymbolIndex{call.key});
  if (!binding || ItemGetType(binding->function) != ItemType::kFunction) return std::nullopt;
  return LateBoundTarget{binding->function,
                         static_cast<uint16_t>(call.objectOffset - binding->outside),
                         static_cast<uint16_t>(binding->inside - binding->outside)};
}

FunctionSignature SignatureOfFunction(HITEM function) {
  FunctionSignature signature{ReturnClassOf(function)};
  for (HITEM item : ItemChildren(ItemFindChild(function, ItemType::kParameters))) {
    const VarDesc parameter = DescribeVariable(item);
    signature.parameterTypes.push_back(
        MakeTypeByte(parameter.valueClass, parameter.bounds.has_value()));
  }
  return signature;
}

std::optional<StringId> VirtFunCheckCall(const LateBoundCall& call, HITEM function) {
  const FunctionSignature signature = SignatureOfFunction(function);
  if (signature.returnClass != call.returnClass) return StringId::kReturnTypeMismatch;
  const auto [parameter, argument] =
      std::ranges::mismatch(signature.parameterTypes, call.argumentTypes);
  const bool moreParameters = parameter != signature.parameterTypes.end();
  const bool moreArguments = argument != call.argumentTypes.end();
  if (moreParameters && moreArguments) return StringId::kLateBoundParameterMismatch;
  if (moreParameters || moreArguments) return StringId::kWrongArgumentCount;
  return std::nullopt;
}

}  // namespace parlotte
