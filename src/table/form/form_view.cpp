#include "table/form/form_view.h"

#include "base/unbuilt.h"
#include "table/form/button_columns.h"

namespace parlotte::table {

std::shared_ptr<View> MakeFormView(TableInstance&) {
  Unbuilt("the form view of a table");
  return std::make_shared<View>();
}

std::optional<LResult> HandleButtonMessage(TableInstance&, const MSG&) { return std::nullopt; }

}  // namespace parlotte::table
