/*
 * Starts the program that a command line names, falling back on the built-in Program Manager when
 * its file is not found.
 */
#include "platform/shell/win_exec.h"

#include "base/text.h"
#include "platform/kernel/files.h"
#include "platform/kernel/paths.h"
#include "platform/kernel/programs.h"
#include "platform/shell/program_manager.h"

namespace parlotte {
namespace {

// The program's name without directory and extension.
std::string_view ModuleName(std::string_view program) {
  const std::string_view name = FileNamePart(program);
  // Without a dot, find gives npos and the whole name is kept, so PROGMAN and
  // C:\WINDOWS\PROGMAN.EXE both give PROGMAN.
  return name.substr(0, name.find('.'));
}

}  // namespace

bool WinExec(std::string_view commandLine, int) {
  const std::vector<std::string> words = SplitCommandLine(commandLine);
  if (words.empty()) return false;
  const bool isFound = SearchFile(words.front()).has_value();
  // The search comes first, so a PROGMAN program file that exists is started in preference to the
  // built-in window.
  if (!isFound && EqualsIgnoringCase(ModuleName(words.front()), kProgramManagerModule))
    return StartProgramManager() != HWND{};
  return Program::Start(words).has_value();
}

}  // namespace parlotte
