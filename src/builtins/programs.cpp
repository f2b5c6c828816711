// The built-ins that start and find other programs.

#include "platform/kernel/programs.h"

#include "base/text.h"
#include "builtins/binding.h"
#include "platform/user/placement.h"
#include "platform/user/window.h"
#include "services/run_program.h"

namespace parlotte {
namespace {

constexpr size_t kLongestCommandLine = 255;

bool VexLoadApp(std::string_view program, std::string_view parameters) {
  const std::string commandLine = std::string(program).append(" ").append(parameters);
  return commandLine.size() <= kLongestCommandLine && Program::Start(commandLine);
}

// How another program shows its window is up to the host.
bool VexLoadAppAndWait(std::string_view commandLine, uint16_t /*showMode*/, int& exitCode) {
  const std::optional<int> result = AppRunProgramAndWait(commandLine);
  if (result) exitCode = *result;
  return result.has_value();
}

// The first visible main window whose caption begins with the name. Only this program's windows
// can be seen.
HWND VexAppFind(std::string_view name, bool /*activate*/) {
  if (name.empty()) return {};
  const std::string wanted = ToLower(name);
  for (const HWND window : TopLevelWindows()) {
    if (!IsWindowVisible(window) || GetWindow(window, GW_OWNER)) continue;
    if (ToLower(GetWindowText(window)).starts_with(wanted)) return window;
  }
  return {};
}

}  // namespace

BuiltinFamily ProgramBuiltins() {
  return {
      PARLOTTE_BUILTIN(VexLoadApp),
      PARLOTTE_BUILTIN(VexLoadAppAndWait),
      PARLOTTE_BUILTIN(VexAppFind),
  };
}

}  // namespace parlotte
