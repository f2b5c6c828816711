// Finds the inherited message action that VexSendClassMessage or VexSendClassMessageNamed runs.
#pragma once

#include "language/compiler/check/code_site.h"
#include "language/model/catalogue.h"

namespace parlotte::compiler {

struct ClassMessageSend {
  HITEM handler{};
  uint16_t offset = 0;  // of the handler's home, from that of the sending code
  BuiltinId builtin{};  // the one that counts the offset from the base which that code uses
};

// `namedClass` is none for VexSendClassMessage. Throws CompileError.
ClassMessageSend CmpClassMessageSend(const CodeSite& site, HITEM namedClass, uint16_t message,
                                     size_t position);

}  // namespace parlotte::compiler
