// Checks the declarations of external functions, and stores the layout of their structures.
#pragma once

#include <vector>

#include "language/compiler/compilation.h"
#include "language/model/type_pair.h"

namespace parlotte::compiler {

// The Function items of every library.
std::vector<HITEM> ExternalFunctions();

// A function that is declared without an ordinal is looked for in its library by name.
void CmpCompileExternalFunctions(Compilation& compilation);

// What a call needs to know of a compiled declaration.
struct ExternalSignature {
  uint16_t ordinal = 0;
  TypePair result;
  std::vector<TypePair> parameters;  // a structure gives one for each member
  bool hasStructures = false;
};

ExternalSignature SignatureOfExternal(HITEM function);

}  // namespace parlotte::compiler
