// How the interpreter calls a built-in function. It finds the entry for a number through
// InterpreterHooks::findBuiltin.
//
// Arguments arrive in declaration order, already narrowed to their external type:
//   BOOL, CHAR, BYTE, INT, WORD, LONG, DWORD      integer()
//   HWND, HSQLHANDLE, HFILE, HARRAY, TEMPLATE     integer()
//   NUMBER, DATETIME, FLOAT, DOUBLE               number()
//   HSTRING, LPSTR, LPVOID                        string()
// A receive argument (LPINT, LPNUMBER, LPHSTRING, ...) arrives as the variable's value, in the form
// of the type that it points to. Whatever its slot holds when the built-in returns is narrowed and
// stored in the variable.
//
// The result has the same forms, and is narrowed to the return type. Slots and result own their
// strings, so nothing needs releasing, even when an exit passes through the built-in.
//
// The window parameters of VexCreateWindow and VexModalDialog follow the declared arguments; hand
// them to ExecCopyWindowParameters.
#pragma once

#include <span>

#include "language/interpreter/value.h"

namespace parlotte {

using BuiltinArguments = std::span<Value>;

// Damaged code may pass any number of arguments: an entry checks before it indexes.
using BuiltinEntry = Value (*)(BuiltinArguments arguments);

// A built-in that runs no code, changes nothing but its Out strings and gives an integer may also
// be called directly, with its arguments as they lie, and no Values made. It is found through
// InterpreterHooks::findDirectBuiltin, and gives what its general entry gives.
enum class DirectKind : uint8_t { kInteger, kNumber, kText, kOutString };

// Only the members of its parameter's kind are set.
struct DirectArgument {
  int64_t integer;
  const uint8_t* number;  // the bytes of a Number, where they lie
  const char* text;       // with `length` characters before its first zero
  size_t length;
  StringRef* received;  // starts as its variable's string; what it holds then goes back
};

struct DirectBuiltin {
  BuiltinEntry entry;  // the general one, of the same function
  int64_t (*call)(const DirectArgument* arguments);
  std::span<const DirectKind> parameters;
};

}  // namespace parlotte
