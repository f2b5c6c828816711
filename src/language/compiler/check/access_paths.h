// How running code reaches the variables and objects that references name.
#pragma once

#include "language/compiler/check/references.h"

namespace parlotte::compiler {

// A place in memory: a base, and an offset from it.
struct AccessPath {
  // The place that lies so many bytes further on.
  AccessPath Plus(uint16_t bytes) const;

  // The operands and the type byte of a variable opcode.
  std::vector<CodePtr> Operands() const;
  uint8_t TypeByte() const;

  // A variable opcode on this place, with a last operand if one is given.
  CodePtr Apply(Opcode opcode, size_t valueSize, const CodePtr& last = nullptr) const;

  // Whether the base is an element of an array of objects, whose kElementAddress is the anchor.
  bool isInElement() const { return anchor && anchor->opcode == Opcode::kElementAddress; }

  VariableKind kind = VariableKind::kGlobal;
  CodePtr anchor;  // the window or the address, for the kinds that have one
  uint16_t offset = 0;
  CodePtr lookedUpOffset;  // in place of the offset
  HITEM boundFunction{};   // the function that must be running when the code does
};

// The variable that a reference names; for an array or an element, the array's number.
AccessPath CmpRefPath(const CheckContext& context, const Reference& variable);

// The start of the object that a reference names: a variable, a parameter or an element.
AccessPath ObjectPath(const CheckContext& context, const Reference& object);

// The ObjectReference to the part at an offset in such an object.
CodePtr ObjectReferenceTo(const CheckContext& context, const Reference& object,
                          uint16_t partOffset);

// Whether a variable holds the address of the caller's variable in place of a value.
inline bool IsReceiveWindowParameter(const Symbol& variable) {
  return variable.kind == ScopeKind::kWindowParameter && variable.flags.Has(SymbolFlag::kReceive) &&
         !variable.isArray();
}

}  // namespace parlotte::compiler
