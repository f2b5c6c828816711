// Functions that compute with their own Numbers alone: they read and set only their parameters and
// locals, add, subtract, multiply and compare, and call only functions of the same kind. Nothing
// but the result of such a call and the passes of the message pump that it makes can be seen, so
// it runs on integers of a machine word, each call on the machine's own stack. Private to this
// folder.
//
// Whatever that cannot do as the statements would (a number beyond a word, a nest near the limit,
// a pass of the pump that would serve a message) hands the call back, and the statements run it
// from its start. Nothing of it has been seen by then: its passes of the pump served no message,
// and so ran no code.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "outline/handles.h"

namespace parlotte::exec {

struct PureFunction;

// The most parameters that such a function takes.
inline constexpr size_t kMostPureParameters = 8;

// Of the function of an item, from the caches of this run; null for a function that does anything
// else, or may call one that does.
const PureFunction* PureFormOf(HITEM function);

// The result of a call, as the statements would give it; nothing when the call is handed back, or
// the debugger might stop in it. Does what a function's statements do before the first of them
// runs, but not what a call does once they have run.
std::optional<int64_t> RunPurely(const PureFunction& function, std::span<const int64_t> arguments);

}  // namespace parlotte::exec
