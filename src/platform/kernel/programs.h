// Starting other programs: from a list of arguments, never through a shell.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace parlotte {

// The words of a command line. Double quotes keep blanks inside a word.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);

// The words that a program is started with: the program's file as SearchFile finds it, or its
// name for the host's PATH, and full DOS paths as host paths. The rest are passed as they are.
std::vector<std::string> HostCommandWords(std::vector<std::string> words);

// The file of a running program whose name, without its extension, is the module name, compared
// without regard to case.
std::optional<std::string> FindRunningProgram(std::string_view moduleName);

// Stops this process in the debugger that is attached to it. Without one it does nothing.
void DebugBreak();

// A program that was started. It runs on when this object is gone.
class Program {
 public:
  // The first word names the program: a file that SearchFile finds, or one on the host's PATH. It
  // starts in the current directory, and arguments that are full DOS paths reach it as host paths.
  static std::optional<Program> Start(std::string_view commandLine);
  // The same, from words that are passed as they are.
  static std::optional<Program> Start(std::vector<std::string> words);

  Program(Program&& other) noexcept;
  ~Program();

  // The exit code, once the program has ended. Waits for that no longer than the given time.
  std::optional<int> WaitForExit(int milliseconds);
  bool HasEnded() { return WaitForExit(0).has_value(); }

 private:
  explicit Program(int process) : process_(process) {}

  int process_;
  std::optional<int> exitCode_;
};

}  // namespace parlotte
