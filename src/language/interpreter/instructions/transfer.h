// Moves a value between a variable or element and the place of a node.
#pragma once

#include "language/interpreter/instructions/instruction_set.h"
#include "language/interpreter/machine.h"
#include "language/interpreter/program.h"
#include "language/interpreter/storage.h"

namespace parlotte::exec {

// A local whose offset was noted in the node is found without looking at its kind or running
// through its operands. When no locals are current, or the value would not fit at that offset,
// FindPlace takes over and raises the error.
inline Bytes PlaceOfVariable(const Node& node, const Frame& frame, size_t size) {
  if (node.localOffset && vm.locals && vm.locals->locals().Holds(*node.localOffset, size)) {
    return vm.locals->locals().Sub(*node.localOffset, size);
  }
  return FindPlace(node, frame, size);
}

inline StringRef::Lent LentString(const Node& operand, const Frame& frame) {
  return {HandleIn(PlaceOfVariable(operand, frame, sizeof(HSTRING)))};
}

// Not for a String.
inline void CopyValue(Bytes to, ConstBytes from, ValueClass valueClass) {
  if (ValueSize(valueClass) == NumberValue::kSize) {
    NumberPieces::Load(from.First(NumberValue::kSize).data())
        .Store(to.First(NumberValue::kSize).data());
  } else {
    to.Put(0, from.First(ValueSize(valueClass)));
  }
}

inline void ReadInto(const Node& node, Frame& frame, ValueClass valueClass, ConstBytes variable) {
  if (valueClass == ValueClass::kString) {
    // The handle is shared, not copied as bytes, so that the node's reference is counted apart
    // from the variable's.
    PutHandleIn(frame.Out(node), Share(HandleIn(variable)));
  } else {
    CopyValue(frame.Out(node), variable, valueClass);
  }
}

inline void StoreFrom(const Node& node, Frame& frame, ValueClass valueClass, Bytes variable) {
  if (valueClass == ValueClass::kString) {
    // The node's string is handed over to the variable, so unlike a read this needs no further
    // reference.
    frame.MoveString(node, variable);
  } else {
    CopyValue(variable, frame.In(node), valueClass);
  }
}

}  // namespace parlotte::exec
