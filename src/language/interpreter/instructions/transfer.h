// Moves a value between a variable or element and the place of a node.
#pragma once

#include "language/interpreter/machine.h"
#include "language/interpreter/program.h"

namespace parlotte::exec {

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
    PutHandleIn(frame.Out(node), Share(HandleIn(variable)));
  } else {
    CopyValue(frame.Out(node), variable, valueClass);
  }
}

inline void StoreFrom(const Node& node, Frame& frame, ValueClass valueClass, Bytes variable) {
  if (valueClass == ValueClass::kString) {
    frame.MoveString(node, variable);
  } else {
    CopyValue(variable, frame.In(node), valueClass);
  }
}

}  // namespace parlotte::exec
