// Late-bound functions: finding, from a name, the function of the object that is really there.
//
// A late-bound name has one *anchor* in an object: the start of the part of the class that first
// declares it. (Inheriting it from two bases is an error.) A call knows the anchor's distance from
// the bases where it is written, and the real object's table the anchor's distance from the bases
// that its function needs; the call moves each base by the difference.
//
// A class, and a window object in a class that has child windows and is an object of a class or a
// class child, keeps a VirtFunTable as its VIRTFUN data: a u16 count, then 14-byte entries of u16
// key, u32 function, and two pairs of u16 adjustments, instance (the object base) then window (the
// class base): at 6 for calls through an object of the owner, at 10 for calls from inside its own
// scope. Window adjustments count only along top-level window classes; elsewhere they are 0.
#pragma once

#include <optional>
#include <vector>

#include "language/model/call_records.h"
#include "language/model/classes.h"
#include "resources/string_id.h"

namespace parlotte {

// The anchor's distance from the object base and from the class base.
struct LateAdjustments {
  uint16_t instance = 0;
  uint16_t window = 0;

  bool operator==(const LateAdjustments&) const = default;
};

struct LateBinding {
  static constexpr size_t kSize = 14;

  SymbolIndex key{};  // see SymIndexOfName
  HITEM function{};
  LateAdjustments outside;  // from the bases that the function needs
  LateAdjustments inside;   // from the bases of code in the owner's own scope

  bool operator==(const LateBinding&) const = default;
};

using VirtFunTable = std::vector<LateBinding>;

VirtFunTable VirtFunRead(HITEM owner);
bool VirtFunWrite(HITEM owner, const VirtFunTable& table);

// Whether an item keeps a table of its own.
bool VirtFunKeepsTable(HITEM item);

// A class or object from which another inherits.
struct InheritanceSource {
  HITEM item{};
  uint16_t offset = 0;         // of a base's part in a class; of a class child's in its origin's
  bool isWindowClass = false;  // a base that is a top-level window class
  bool isOfObject = false;     // the class or origin of a window object
};

// The bases of a class, the origin of a class child, or the class of an object.
std::vector<InheritanceSource> VirtFunSources(HITEM item);

// The item's binding, given the one it inherits from a source: its own function of that name takes
// the place of the inherited one. Nothing when it neither inherits nor declares the name.
std::optional<LateBinding> VirtFunDerive(HITEM item, SymbolIndex key,
                                         const std::optional<LateBinding>& inherited,
                                         const InheritanceSource& source);

// The binding of a name for a class, an object or a class child: its table's, or one worked out
// the same way for an item that keeps none.
std::optional<LateBinding> VirtFunFind(HITEM item, SymbolIndex key);

// The callee of a kLateBound, and how far each base moves to reach the bases that it needs.
struct LateBoundTarget {
  HITEM function{};
  uint16_t objectBaseStep = 0;
  uint16_t classBaseStep = 0;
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
