#include "install/installer/controls.h"

#include "install/installer/state.h"
#include "platform/user/user.h"

namespace parlotte {

bool WsIsMonochrome() { return Ws().isMonochrome; }
void WsSetMonochrome(bool isMonochrome) { Ws().isMonochrome = isMonochrome; }

bool WsRegisterControlClasses() {
  const HCURSOR arrow = LoadCursor(IDC_ARROW);
  const auto registered = [&](std::string_view name, WNDPROC procedure) {
    return GetClassInfo(name) ||
           RegisterClass({.name = std::string(name), .procedure = procedure, .cursor = arrow});
  };
  return registered(kBitmapButtonClass, BMPBTNWNDFN) && registered(kFlatTextClass, FNTEXT) &&
         registered(kProgressBarClass, PROBARPROC);
}

}  // namespace parlotte
