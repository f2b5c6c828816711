// The arguments of a stored procedure's call, and which of its overloads fits them.
#pragma once

#include <span>
#include <string>
#include <variant>
#include <vector>

#include "support/database/driver.h"

namespace parlotte {

enum class StringId : uint16_t;

struct PlsqlArgument {
  std::string text;  // as the command has it, without the blanks around it
  DbParameterKind kind = DbParameterKind::kUnknown;
  bool isArray = false;
  bool isVariable = false;  // so it can receive a value
  DbValue value;
  // Of an array: its number, its first index, and its elements from there.
  uint16_t array = 0;
  int32_t lower = 0;
  std::vector<DbValue> elements;
};

// What is wrong with a command, or with the last overload that was tried.
struct PlsqlFault {
  StringId id;
  size_t parameter = 0;  // counted from 1, where the text names one
  DbParameterKind ours = DbParameterKind::kUnknown;
  DbParameterKind theirs = DbParameterKind::kUnknown;

  std::string Text() const;
};

// The index of the first overload whose parameters take the arguments one by one.
std::variant<size_t, PlsqlFault> PlsqlMatchOverload(std::span<const DbProcedure> overloads,
                                                    std::span<const PlsqlArgument> arguments);

}  // namespace parlotte
