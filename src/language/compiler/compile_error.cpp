/*
 * Chooses the message box for a fault by whether its text still needs a heading.
 */
#include "language/compiler/compile_error.h"

#include "language/model/item_error.h"
#include "services/message_box.h"

namespace parlotte {

void CmpReportError(const CompileError& error) {
  if (error.hasHeading) return ErrBoxItemText(error.text);
  ErrorBox(StringId::kLongReport, error.text);
}

}  // namespace parlotte
