// The built-ins that have no name in the catalogue. Code that calls built-ins by number uses them
// to install the external variable library, to reach the application's global variables, and to
// keep runtime strings and dynamic arrays. A far address is checked before it is followed.

#include <algorithm>

#include "base/words.h"
#include "builtins/binding.h"
#include "builtins/data_types.h"
#include "language/interpreter/arrays.h"
#include "language/interpreter/variables.h"
#include "outline/strings.h"
#include "sql/external_variables.h"

namespace parlotte {
namespace {

enum class ServiceEntry : uint16_t {
  kExtVarDllLoad = 526,
  kExtVarGetAddress = 527,
  kExtVarSetString = 528,
  kExtVarGetString = 529,
  kExtStrAddRef = 590,
  kExtStrRelease = 591,
  kExtArrayCreate = 592,
  kExtArrayFree = 593,
};

// A runtime string holds no more than this, its terminating zero included.
constexpr uint32_t kLongestString = 65535;

bool ExtVarDllLoad(uint16_t active, std::string_view file, std::string_view resolve,
                   std::string_view bind, std::string_view into, std::string_view fourth) {
  return SqlExtVarLoad(active, file, {resolve, bind, into, fourth});
}

bool ExtVarGetAddress(std::string_view name, uint32_t& address) {
  const std::optional<GlobalVariable> variable = ExecFindGlobal(name);
  address = variable ? variable->address.Pack() : 0;
  return variable.has_value();
}

std::optional<GlobalVariable> FindStringGlobal(std::string_view name) {
  std::optional<GlobalVariable> variable = ExecFindGlobal(name);
  if (variable && variable->valueClass != ValueClass::kString) return std::nullopt;
  return variable;
}

// The length counts the terminating zero, as every runtime string's does.
bool ExtVarSetString(std::string_view name, uint32_t text, uint32_t length) {
  const std::optional<GlobalVariable> variable = FindStringGlobal(name);
  if (!variable) return false;
  const std::optional<Bytes> source =
      ExecResolveAddress(FarPtr::Unpack(text), std::min(length, kLongestString));
  if (!source) return false;
  variable->Set(Value(StringRef::FromBytes(*source)));
  return true;
}

// A string longer than the room is cut short, without a terminating zero.
bool ExtVarGetString(std::string_view name, uint32_t buffer, uint32_t maximum) {
  const std::optional<GlobalVariable> variable = FindStringGlobal(name);
  if (!variable) return false;
  const Value value = variable->Get();
  const ConstBytes bytes = value.string().bytes();
  const size_t count = std::min<size_t>(bytes.size(), maximum);
  const std::optional<Bytes> target = ExecResolveAddress(FarPtr::Unpack(buffer), count);
  if (!target) return false;
  target->Put(0, bytes.First(count));
  return true;
}

uint32_t ExtStrAddRef(uint32_t string) {
  StrAddRef(HSTRING{string});
  return string;
}

uint32_t ExtStrRelease(uint32_t string) { return Raw(StrRelease(HSTRING{string})); }

uint16_t ExtArrayCreate(uint16_t dataType) {
  ValueClass kind = ValueClass::kNone;
  switch (dataType) {
    case DT_DateTime: kind = ValueClass::kDateTime; break;
    case DT_Number: kind = ValueClass::kNumber; break;
    case DT_String:
    case DT_LongString: kind = ValueClass::kString; break;
    default: return 0;
  }
  return Raw(ArrCreate(kind, ArrayBounds{.lower = 0, .upper = ArrayBounds::kDynamic}));
}

bool ExtArrayFree(uint16_t array) {
  ArrFree(HARRAY{array});
  return true;
}

template <ServiceEntry kEntry, auto kFunction>
BuiltinBinding Service() {
  return {BuiltinId{Raw(kEntry)}, binding::Entry<kFunction>};
}

}  // namespace

BuiltinFamily ExternalServiceBuiltins() {
  return {
      Service<ServiceEntry::kExtVarDllLoad, ExtVarDllLoad>(),
      Service<ServiceEntry::kExtVarGetAddress, ExtVarGetAddress>(),
      Service<ServiceEntry::kExtVarSetString, ExtVarSetString>(),
      Service<ServiceEntry::kExtVarGetString, ExtVarGetString>(),
      Service<ServiceEntry::kExtStrAddRef, ExtStrAddRef>(),
      Service<ServiceEntry::kExtStrRelease, ExtStrRelease>(),
      Service<ServiceEntry::kExtArrayCreate, ExtArrayCreate>(),
      Service<ServiceEntry::kExtArrayFree, ExtArrayFree>(),
  };
}

}  // namespace parlotte
