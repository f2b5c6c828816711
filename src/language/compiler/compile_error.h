// A fault that the compiler found. It is thrown where it is found; the entry points report it.
#pragma once

#include <string>

#include "base/format.h"
#include "outline/handles.h"
#include "resources/string_id.h"

namespace parlotte {

struct CompileError {
  StringId id{};
  std::string text;        // the message, filled in
  HITEM item{};            // at fault, if one is
  size_t position = 0;     // the characters of its text that had been read
  bool hasHeading = true;  // false for a report that is shown as it stands
};

// Shows an error in a message box.
void CmpReportError(const CompileError& error);

namespace compiler {

template <typename... Arguments>
CompileError MakeError(HITEM item, StringId id, const Arguments&... arguments) {
  return {id, Format(LoadString(id), arguments...), item};
}

// For a fault in an item as a whole.
template <typename... Arguments>
[[noreturn]] void FailOn(HITEM item, StringId id, const Arguments&... arguments) {
  throw MakeError(item, id, arguments...);
}

// For a fault that takes a long report.
template <typename... Arguments>
CompileError MakeReport(HITEM item, StringId id, const Arguments&... arguments) {
  CompileError error = MakeError(item, id, arguments...);
  error.hasHeading = false;
  return error;
}

// For a fault in the text being compiled.
template <typename... Arguments>
[[noreturn]] void FailAt(size_t position, StringId id, const Arguments&... arguments) {
  throw CompileError{id, Format(LoadString(id), arguments...), HITEM{}, position};
}

}  // namespace compiler
}  // namespace parlotte
