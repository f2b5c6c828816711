/*
 * Converts the arguments after the program's name, takes over the host's directory and resolves
 * the running file through Linux's /proc/self/exe. A failed lookup yields an empty path, not an
 * exception.
 */
#include "install/program_start.h"

#include <filesystem>

#include "base/code_page.h"
#include "platform/kernel/paths.h"

namespace parlotte {

ProgramStart StartInstallProgram(int argc, char** argv) {
  ProgramStart start;
  for (int i = 1; i < argc; ++i) start.arguments.push_back(Utf8ToAnsi(argv[i]));
  std::error_code ignored;
  SetCurrentDirectory(DosPathOfHost(std::filesystem::current_path(ignored).native()));
  start.programFile = Utf8ToAnsi(std::filesystem::read_symlink("/proc/self/exe", ignored).native());
  return start;
}

}  // namespace parlotte
