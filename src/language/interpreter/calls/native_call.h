// Calls a function of an external library by the C calling convention.
// docs/external-functions.md describes what the function sees.
#pragma once

#include <span>

#include "language/interpreter/calls/external_form.h"

namespace parlotte::exec {

// How one argument is passed.
struct Passing {
  Form form = Form::kVoid;
  bool isReceive = false;
};

// As with a built-in, receive arguments come back in `values`. `layout` has a slot for each
// argument, or none when there are no structures.
Value CallNative(void* function, Form result, std::span<const Passing> passings,
                 std::span<const ParameterSlot> layout, std::span<Value> values);

}  // namespace parlotte::exec
