// The built-ins that append to a log file.

#include "base/format.h"
#include "builtins/binding.h"
#include "builtins/file_stream.h"
#include "language/interpreter/context.h"
#include "outline/navigation.h"
#include "outline/outlines.h"

namespace parlotte {
namespace {

constexpr size_t kLongestFileName = 99;
constexpr size_t kLongestLine = 379;

// The outline's first line is 1. Code that is not in the outline is at line 0.
uint32_t VexCurrentLineNumber() {
  uint32_t line = 0;
  for (HITEM item = OutRoot(); item; item = ItemNextListed(item), ++line) {
    if (item == ExecCurrentContext().statement) return line;
  }
  return 0;
}

bool VexLog(std::string_view fileName, std::string_view text) {
  if (fileName.size() > kLongestFileName) return false;
  std::optional<File> file =
      FileExists(fileName) ? File::Open(fileName, File::Access::kWrite) : File::Create(fileName);
  if (!file) return false;
  FileStream log(std::move(*file), {.appends = true});
  return log.WriteText(text);
}

bool VexLogLine(std::string_view fileName, std::string_view text) {
  if (text.size() > kLongestLine) text = "OVF";
  return VexLog(fileName, Format("%d: %s\n", VexCurrentLineNumber(), text));
}

// Older compiled code appends a number to a log by number alone.
enum : uint16_t { kLogNumber = 106 };

bool LogNumber(std::string_view fileName, int16_t number) {
  return VexLog(fileName, Format("%d", number));
}

}  // namespace

BuiltinFamily LogBuiltins() {
  return {
      PARLOTTE_BUILTIN(VexCurrentLineNumber),
      PARLOTTE_BUILTIN(VexLog),
      PARLOTTE_BUILTIN(VexLogLine),
      {BuiltinId{kLogNumber}, binding::Entry<LogNumber>},
  };
}

}  // namespace parlotte
