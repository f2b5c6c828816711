#include "install/installer/strings.h"

namespace parlotte {

// As a switch, so that a number given twice does not compile.
std::string_view WsLoadString(WsString id) {
  switch (id) {
#define STRING(name, number, text) \
  case WsString::name:             \
    return text;
#include "install/installer/strings.def"
#undef STRING
  }
  return {};
}

}  // namespace parlotte
