// Moves a value between a variable or element and the place of a node.
#pragma once

#include "language/interpreter/machine.h"
#include "language/interpreter/program.h"

namespace parlotte::exec {

inline void ReadInto(const Node& node, Frame& frame, ValueClass valueClass, ConstBytes variable) {
  if (valueClass == ValueClass::kString) {
    frame.SetString(node, StringRef(HSTRING{variable.U32(0)}));
  } else {
    frame.Out(node).Put(0, variable.First(ValueSize(valueClass)));
  }
}

inline void StoreFrom(const Node& node, Frame& frame, ValueClass valueClass, Bytes variable) {
  if (valueClass == ValueClass::kString) {
    PutStringIn(variable, frame.TakeString(node));
  } else {
    variable.Put(0, frame.In(node).First(ValueSize(valueClass)));
  }
}

}  // namespace parlotte::exec
