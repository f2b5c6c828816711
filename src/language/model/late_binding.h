// Late-bound functions: finding, from a name, the function of the object that is really there.
//
// A late-bound name has one *anchor* in an object: the start of the home that first declares it.
// (Inheriting it from two bases is an error.) A caller knows the way from its own home to the
// anchor, and the real object's table the way from the anchor back to the home of its function.
//
// A class, and a child table in a class, keeps a VirtFunTable as its VIRTFUN data: a count, then
// 14-byte entries of key, function, and two pairs of instance and window adjustment. The first pair
// is the anchor's distance from the function's home and the second from the owner's; a distance is
// in the instance word where it counts from the object base, else in the window word.
#pragma once

#include <optional>
#include <vector>

#include "language/model/call_records.h"
#include "language/model/classes.h"
#include "resources/string_id.h"

namespace parlotte {

struct LateBinding {
  SymbolIndex key{};  // see SymIndexOfName
  HITEM function{};
  uint16_t outside = 0;  // the anchor, from the home of the function
  uint16_t inside = 0;   // the anchor, from the home of the table's owner
};

using VirtFunTable = std::vector<LateBinding>;

VirtFunTable VirtFunRead(HITEM owner);
bool VirtFunWrite(HITEM owner, const VirtFunTable& table);

// A class or object from which another inherits, and where its home lies in the heir's.
struct InheritanceSource {
  HITEM item{};
  uint16_t homeOffset = 0;
};

// The bases of a class, the origin of a class child, or the class of an object.
std::vector<InheritanceSource> VirtFunSources(HITEM item);

// The item's binding, given the one it inherits from a source: its own function of that name takes
// the place of the inherited one. Nothing when it neither inherits nor declares the name.
std::optional<LateBinding> VirtFunDerive(HITEM item, SymbolIndex key,
                                         std::optional<LateBinding> inherited, uint16_t homeOffset);

// The binding of a name for a class, an object or a class child.
std::optional<LateBinding> VirtFunFind(HITEM item, SymbolIndex key);

// The callee of a kLateBound. Both bases become the start of its home.
struct LateBoundTarget {
  HITEM function{};
  uint16_t fromObjectBase = 0;  // that start, for a call from within a class (type byte 0)
  uint16_t fromBlock = 0;       // and for one through a window, from the window's variable block
};

// `item` is the window item of the context: a window's item, an object variable or a class.
std::optional<LateBoundTarget> VirtFunResolve(HITEM item, const LateBoundCall& call);

// What a function takes and gives, in the terms of a LateBoundCall.
struct FunctionSignature {
  ValueClass returnClass = ValueClass::kNumber;
  ByteVector parameterTypes;
};

FunctionSignature SignatureOfFunction(HITEM function);

// The run-time error for a function that does not fit a call, if it does not.
std::optional<StringId> VirtFunCheckCall(const LateBoundCall& call, HITEM function);

}  // namespace parlotte
