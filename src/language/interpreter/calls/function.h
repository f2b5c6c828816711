// The application's own functions, as a run reads them once from their items. Private to this
// folder.
#pragma once

#include <memory>
#include <vector>

#include "language/interpreter/storage.h"
#include "language/model/call_records.h"

namespace parlotte::exec {

class Routine;

struct Parameter {
  uint16_t offset = 0;
  ValueClass held = ValueClass::kNone;  // kHandle for an array
  bool isReceive = false;
};

struct Function {
  FunctionInfo info;
  Layout locals;
  std::vector<Parameter> parameters;
  std::shared_ptr<const Routine> actions;
  bool hasStringParameters = false;
  bool holdsReferences = false;  // strings or arrays, which must be released
  bool isOnNumbers = false;      // takes only Numbers, and returns one
};

// function_call.cpp: the function of an item, from the caches of this run.
const std::shared_ptr<const Function>& CachedFunction(HITEM item);

}  // namespace parlotte::exec
