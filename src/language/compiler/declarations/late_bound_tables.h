// Builds the tables of late-bound functions (see language/model/late_binding.h). A name enters them
// when a call binds it late, and is handed down to every heir once all code is compiled.
#pragma once

#include <optional>

#include "language/model/late_binding.h"

namespace parlotte::compiler {

// All of these throw CompileError.
void VirtFunDropTables();

// The binding of a name for a class, or for an object in one. It is entered in the tables on the
// way.
std::optional<LateBinding> VirtFunLookupForCall(HITEM item, SymbolIndex key);

void VirtFunMergeClasses();

}  // namespace parlotte::compiler
