#include "platform/controls/controls.h"

#include "platform/user/user.h"

namespace parlotte {

void RegisterControlClasses() {
  const auto add = [](std::string_view name, WNDPROC procedure, SystemCursor cursor = IDC_ARROW) {
    RegisterClass({.name = std::string(name),
                   .procedure = procedure,
                   .style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                   .cursor = LoadCursor(cursor)});
  };
  add(kStaticClass, StaticProc);
  add(kButtonClass, ButtonProc);
  add(kEditClass, EditProc, IDC_IBEAM);
  add(kListBoxClass, ListBoxProc);
  add(kComboListClass, ListBoxProc);
  add(kComboBoxClass, ComboBoxProc);
}

}  // namespace parlotte
