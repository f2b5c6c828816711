// The code that finds the windows which references name.
#pragma once

#include "language/compiler/check/references.h"

namespace parlotte::compiler {

// How the child-window opcodes are told their window.
struct ChildLocator {
  WindowContainer container;
  std::vector<CodePtr> operands;
};

// For a reference that names a child window.
ChildLocator LocateChild(const CheckContext& context, const Reference& child);

// The handle of the window that a reference names.
CodePtr CmpWindowHandleOf(const CheckContext& context, const Reference& window);

// The handle of the window whose member a reference names.
CodePtr OwnerWindowOf(const CheckContext& context, const Reference& member);

// The handle of a window, window object or enclosing class that the text gives no handle for.
CodePtr WindowOfItem(const CheckContext& context, HITEM item, size_t position);

// What SymWindowVarValue gives for a symbol in the window of a handle that has been computed.
CodePtr LookUpInWindow(const Symbol& symbol, const CodePtr& handle);

}  // namespace parlotte::compiler
