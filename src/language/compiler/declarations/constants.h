// Computes the values of the application's constants, and stores each with its declaration.
#pragma once

#include <vector>

#include "language/compiler/compilation.h"

namespace parlotte::compiler {

// The declarations that have a text: the System constants, then the User constants.
std::vector<HITEM> ConstantItems();

// A constant can use only those before it.
void CmpCompileConstants(Compilation& compilation);

void DiscardConstantValues();

}  // namespace parlotte::compiler
