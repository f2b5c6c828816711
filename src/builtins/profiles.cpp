// The built-ins that read and write INI files.

#include "builtins/binding.h"
#include "platform/kernel/profile.h"

namespace parlotte {
namespace {

// Longer values are cut to this many characters, not refused.
constexpr size_t kLongestValue = 1023;

size_t VexGetProfileString(std::string_view section, std::string_view key,
                           std::string_view fallback, StringRef& value, std::string_view file) {
  value = StringRef(GetProfileString(section, key, fallback, file).substr(0, kLongestValue));
  // The length is taken after the cut, so it matches what the caller received: a value of 1500
  // characters gives 1023.
  return value.text().size();
}

// These two platform functions already have the parameters the built-ins need and are bound
// directly.
constexpr auto VexGetProfileInt = GetProfileInt;
constexpr auto VexSetProfileString = WriteProfileString;

}  // namespace

BuiltinFamily ProfileBuiltins() {
  return {
      PARLOTTE_BUILTIN(VexGetProfileString),
      PARLOTTE_BUILTIN(VexGetProfileInt),
      PARLOTTE_BUILTIN(VexSetProfileString),
  };
}

}  // namespace parlotte
