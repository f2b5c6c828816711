// The variables of a run as other folders reach them: those of windows, and globals by name.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "language/interpreter/value.h"

namespace parlotte {

// Makes the variable block of a top-level window, with every variable and object in it at its
// starting value. Null when memory is short.
FarPtr ExecCreateWindowVariables(HITEM window);

// Fills the block's Window Parameters from the extra arguments of the call that creates the window.
void ExecCopyWindowParameters(FarPtr block, HITEM window, std::span<const Value> arguments);

// Frees the block with its strings and arrays, as soon as no running code uses it.
void ExecReleaseWindowVariables(FarPtr block);

// Whether the String value of a field keeps the literals of its input mask. A run starts without.
void ExecSetKeepMask(bool keep);

// Where a global variable lies, valid until the run ends.
struct GlobalVariable {
  Bytes place;
  ValueClass valueClass = ValueClass::kNone;  // kHandle for an array
  FarPtr address;

  Value Get() const { return LoadValue(place, valueClass); }
  void Set(const Value& value) const { StoreValue(place, valueClass, value); }
};

// Nothing for an unknown name, and outside a run.
std::optional<GlobalVariable> ExecFindGlobal(std::string_view name);

// The bytes at a far address of the run; nothing when its block is gone or too short.
std::optional<Bytes> ExecResolveAddress(FarPtr address, size_t size);

// The far address of a string's bytes, which follows the string when it is resized and names no
// bytes once it is freed. Each lock of a string gives the same address, until as many unlocks have
// come or the run ends. Null when no more addresses can be made.
FarPtr ExecLockString(HSTRING string);
void ExecUnlockString(HSTRING string);

}  // namespace parlotte
