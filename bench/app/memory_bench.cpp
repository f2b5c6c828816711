// The most memory that the real program holds while it opens and runs the orders sample.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/code_page.h"
#include "bench/harness.h"
#include "harness/base/test_files.h"
#include "language/compiler/make_application.h"
#include "platform/kernel/paths.h"

namespace parlotte {
namespace {

constexpr unsigned kSecondsOfRunning = 3;
constexpr double kKibPerMib = 1024;

bool CompileSample(const std::string& path) {
  SetCurrentDirectory(Utf8ToAnsi(SourcePath("samples")));
  const bool made = MakeApplication(FileContents(SourcePath("samples/orders.apt")),
                                    Utf8ToAnsi(path), [](uint32_t, std::string_view) {});
  SetCurrentDirectory("C:\\");
  return made;
}

// The figure that wait4 reports would include this process, from which the program was started.
std::optional<double> PeakMib(pid_t process) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  for (std::string word; status >> word;) {
    double kib = 0;
    if (word == "VmHWM:" && status >> kib) return kib / kKibPerMib;
  }
  return std::nullopt;
}

std::optional<double> PeakOfOrders() {
  std::string program = PARLOTTE_PROGRAM;
  std::string option = "-R";
  std::string file = ScratchPath("orders.run");
  if (!CompileSample(file)) return std::nullopt;

  setenv("SDL_VIDEODRIVER", "dummy", /*replace=*/1);
  char* arguments[] = {program.data(), option.data(), file.data(), nullptr};
  pid_t process = 0;
  if (posix_spawn(&process, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
    return std::nullopt;
  }
  sleep(kSecondsOfRunning);
  const std::optional<double> peak = PeakMib(process);
  kill(process, SIGKILL);
  waitpid(process, nullptr, 0);

  // The sample makes its database once it runs.
  return std::filesystem::exists(ScratchPath("databases/orders.db")) ? peak : std::nullopt;
}

const Figure kPeakMib("peak-mib", PeakOfOrders);

}  // namespace
}  // namespace parlotte
