// The built-ins that have no name in the catalogue. Code that calls built-ins by number uses them
// to install the external variable library, to reach the application's global variables, to keep
// runtime strings and to reach their bytes, and to keep arrays and their elements. A far address
// is checked before it is followed.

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
  kStrLock = 38,
  kStrUnlock = 45,
  kArrGetElement = 260,
  kArrSetElement = 261,
  kStrVarAssignNew = 262,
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

// The length counts the terminating zero: 1 for the empty handle, 0 for one that names no string.
uint32_t FarStrLock(HSTRING string, uint32_t& length) {
  length = StrGetLength(string);
  return ExecLockString(string).Pack();
}

bool FarStrUnlock(HSTRING string) {
  ExecUnlockString(string);
  return true;
}

// A variable given a new string of `length` bytes; the empty string when there is no room.
bool StrVarAssignNew(StringRef& variable, uint32_t length) {
  variable = StringRef(StrCreate(length));
  return variable.handle() != HSTRING{};
}

// The bytes of an element are its value as it is stored: 13 of a Number or Date/Time, the 4 of a
// string's handle, the 2 of a handle. Elements that are objects are not reached this way.
std::optional<Bytes> ElementBytes(HARRAY array, int32_t index) {
  const std::optional<ArrayInfo> info = ArrGetInfo(array);
  if (!info || info->kind == ValueClass::kObject) return std::nullopt;
  const std::optional<Bytes> element = ArrElement(array, index);
  if (!element) return std::nullopt;
  return element->First(ValueSize(info->kind));
}

// Copies at most `length` bytes of the element to the address, and gives the count copied.
bool FarArrGetElement(uint16_t& length, uint32_t destination, int32_t index, HARRAY array) {
  const std::optional<Bytes> element = ElementBytes(array, index);
  if (!element) return false;
  const size_t count = std::min<size_t>(element->size(), length);
  const std::optional<Bytes> target = ExecResolveAddress(FarPtr::Unpack(destination), count);
  if (!target) return false;
  target->Put(0, element->First(count));
  length = static_cast<uint16_t>(count);
  return true;
}

// Stores at most the element's size from the address; the bytes that are not given are zeros.
// A string's handle is stored as it is, so the caller has given it the reference that the element
// keeps, and has released the handle that the element held.
bool FarArrSetElement(uint16_t length, uint32_t source, int32_t index, HARRAY array) {
  const std::optional<Bytes> element = ElementBytes(array, index);
  if (!element) return false;
  const size_t count = std::min<size_t>(element->size(), length);
  const std::optional<Bytes> bytes = ExecResolveAddress(FarPtr::Unpack(source), count);
  if (!bytes) return false;
  const ByteVector stored = bytes->ToVector();
  element->Fill(0);
  element->Put(0, stored);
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
      Service<ServiceEntry::kStrLock, FarStrLock>(),
      Service<ServiceEntry::kStrUnlock, FarStrUnlock>(),
      Service<ServiceEntry::kArrGetElement, FarArrGetElement>(),
      Service<ServiceEntry::kArrSetElement, FarArrSetElement>(),
      Service<ServiceEntry::kStrVarAssignNew, StrVarAssignNew>(),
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
