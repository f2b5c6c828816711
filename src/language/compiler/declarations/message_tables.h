// Gives every On item its message number, and builds the tables of inherited message actions.
#pragma once

#include <string>

#include "language/compiler/compilation.h"

namespace parlotte::compiler {

void CmpCompileMessageNumbers(Compilation& compilation);

// Builds the table of every class that receives messages, and of every class child of a window.
void CmpBuildMessageTables();

// The On item for a message among an item's own Message Actions.
HITEM OwnHandler(HITEM item, uint16_t message);

// Names two On items, with their classes, for a message.
std::string DescribeHandlers(HITEM first, HITEM second);

}  // namespace parlotte::compiler
