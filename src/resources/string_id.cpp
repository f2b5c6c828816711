#include "resources/string_id.h"

namespace parlotte {

// As a switch, so that a number given twice does not compile.
std::string_view LoadString(StringId id) {
  switch (id) {
#define STRING(name, number, text) \
  case StringId::name:             \
    return text;
#include "resources/strings/all.def"
#undef STRING
  }
  return {};
}

}  // namespace parlotte
