#include "install/installer/run_and_wait.h"

#include <optional>

#include "platform/kernel/files.h"
#include "platform/kernel/paths.h"
#include "platform/kernel/programs.h"
#include "platform/user/queue.h"

namespace parlotte {
namespace {

constexpr int kPollMilliseconds = 10;

// Why a program did not start, in the numbers that the system's program start gives.
int StartError(std::string_view program) {
  const std::string_view directory = DirectoryPart(program);
  if (!directory.empty() && !DirectoryExists(directory)) return kExecPathNotFound;
  return SearchFile(program) ? kExecCannotStart : kExecFileNotFound;
}

}  // namespace

ExecResult WsExecAndWait(std::string_view commandLine) {
  const std::vector<std::string> words = SplitCommandLine(commandLine);
  if (words.empty()) return {false, kExecFileNotFound};
  std::optional<Program> program = Program::Start(commandLine);
  if (!program) return {false, StartError(words.front())};
  // Waiting goes on even for a program that ends at once, so that its exit code is not lost.
  for (;;) {
    if (const std::optional<int> code = program->WaitForExit(0)) return {true, *code};
    const std::optional<MSG> message = PeekMessage(PM_REMOVE);
    if (!message) {
      program->WaitForExit(kPollMilliseconds);
    } else if (message->message == WM_QUIT) {
      PostQuitMessage(int(message->wParam));
      return {true, kExecQuitWhileWaiting};
    } else {
      TranslateMessage(*message);
      DispatchMessage(*message);
    }
  }
}

}  // namespace parlotte
