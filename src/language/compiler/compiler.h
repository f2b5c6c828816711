// Compiles the current application: its declarations, classes and every statement.
#pragma once

#include <functional>

#include "language/compiler/compile_error.h"
#include "resources/item_type.h"

namespace parlotte {

// Follows a compile. The defaults show nothing.
class CompileListener {
 public:
  virtual ~CompileListener() = default;

  virtual void BeginPhase(StringId /*title*/) {}

  // Called for each item that is worked on; false cancels the compile.
  virtual bool Step() { return true; }

  // All but a few errors end the compile.
  virtual void Report(const CompileError& error) = 0;
};

// True when the application is compiled, as it may be already. Declarations that are still current
// are kept, and then so is the code of unchanged statements.
bool CmpCompileApplication(CompileListener& listener);

// The same with the status dialog, and with errors in message boxes.
bool CmpCompileApplication();

// Drops the compiled declarations, so that the next compile starts afresh.
void CmpDiscardCompiled();

// Reads the file that a window's "Icon File:" names into the application. False after an error box.
bool CmpLoadIconFile(HITEM window);

// The same for the attribute that names the picture of a button, or of a picture that is stored.
bool CmpLoadPictureFile(HITEM item, ItemType attribute);

}  // namespace parlotte
