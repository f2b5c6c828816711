/*
 * Starts host programs from DOS command lines and follows them until they end. A command line is
 * split into words, the words are turned into host paths and UTF-8, and posix_spawnp runs them
 * without a shell. A Program owns the duty to collect its child process; if it goes away first,
 * that duty passes to a shared list which the next start clears.
 */
#include "platform/kernel/programs.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>
#include <utility>

#include "base/code_page.h"
#include "base/scope.h"
#include "base/text.h"
#include "platform/kernel/files.h"
#include "platform/kernel/paths.h"

namespace parlotte {
namespace {

// The shells' convention: a program killed by signal 9 answers 137.
constexpr int kExitCodeForSignal = 128;

// Programs that nobody waits for. Those that have ended are collected at the next start.
std::vector<pid_t>& Abandoned() {
  static std::vector<pid_t> processes;
  return processes;
}

void CollectAbandoned() {
  // Zero means still running. Anything else is a child just collected or one that can no longer be
  // waited for, and both leave the list.
  std::erase_if(Abandoned(), [](pid_t process) { return waitpid(process, nullptr, WNOHANG) != 0; });
}

std::string HostArgument(const std::string& word) {
  // Only a colon and backslash right after one letter count, so "C:\A" is converted, while "C:A"
  // and "/c:\x" are passed on as text. So is a path that HostPath cannot place.
  const bool isFullDosPath = word.find(":\\") == 1;
  return (isFullDosPath ? HostPath(word) : std::nullopt).value_or(AnsiToUtf8(word));
}

std::optional<pid_t> Spawn(std::vector<std::string> words) {
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  // The argument array must end in a null pointer. The others point into words, which is a copy
  // that lives until the spawn is done.
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const ScopeExit cleanUp([&] { posix_spawn_file_actions_destroy(&actions); });
  // The child starts in the host directory that matches the DOS current directory, which this
  // process keeps only as its own state.
  posix_spawn_file_actions_addchdir_np(&actions, HostPath(".").value_or("/").c_str());

  // This program takes a write past the file size limit as a failed write; another may not.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  const ScopeExit cleanUpAttributes([&] { posix_spawnattr_destroy(&attributes); });
  // An ignored signal stays ignored in a spawned program, so its default has to be asked for. The
  // set has an effect only with the flag below.
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGXFSZ);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

  pid_t process = 0;
  const int error =
      posix_spawnp(&process, arguments.front(), &actions, &attributes, arguments.data(), environ);
  return error == 0 ? std::optional(process) : std::nullopt;
}

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view commandLine) {
  std::vector<std::string> words;
  bool inWord = false;
  bool quoted = false;
  for (char character : commandLine) {
    if (!quoted && kBlanks.find(character) != std::string_view::npos) {
      inWord = false;
      continue;
    }
    // The word begins before the quote is looked at, so "" yields an empty word. A quote inside a
    // word does not end it: a "b c"d gives the two words a and b cd.
    if (!std::exchange(inWord, true)) words.emplace_back();
    if (character == '"') {
      quoted = !quoted;
    } else {
      words.back() += character;
    }
  }
  return words;
}

std::optional<Program> Program::Start(std::string_view commandLine) {
  return Start(SplitCommandLine(commandLine));
}

std::vector<std::string> HostCommandWords(std::vector<std::string> words) {
  if (words.empty()) return words;
  // The search comes first because it gives a DOS path, which the loop then converts. A name that
  // is not found stays bare for the search along PATH.
  words.front() = SearchFile(words.front()).value_or(words.front());
  for (std::string& word : words) word = HostArgument(word);
  return words;
}

std::optional<Program> Program::Start(std::vector<std::string> words) {
  CollectAbandoned();
  if (words.empty()) return std::nullopt;
  const std::optional<pid_t> process = Spawn(HostCommandWords(std::move(words)));
  return process ? std::optional(Program(*process)) : std::nullopt;
}

std::optional<std::string> FindRunningProgram(std::string_view moduleName) {
  std::error_code error;
  for (std::filesystem::directory_iterator entry("/proc", error), end; entry != end;
       entry.increment(error)) {
    const std::filesystem::path file = std::filesystem::read_symlink(entry->path() / "exe", error);
    // Entries that are not processes, and processes whose link may not be read, are passed over.
    if (error) continue;
    const std::string name = Utf8ToAnsi(file.filename().native());
    if (EqualsIgnoringCase(name.substr(0, name.find('.')), moduleName))
      return Utf8ToAnsi(file.native());
  }
  return std::nullopt;
}

void DebugBreak() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    std::string_view tracer = line;
    // A tracer of 0 means no debugger, and then SIGTRAP would by default end the process.
    if (ConsumePrefix(tracer, "TracerPid:\t") && tracer != "0") raise(SIGTRAP);
  }
}

Program::Program(Program&& other) noexcept
    : process_(std::exchange(other.process_, 0)), exitCode_(other.exitCode_) {}

Program::~Program() {
  // An ended child stays in the process table until someone waits for it. One with an exit code
  // has been collected, and its number may already belong to another process.
  if (process_ != 0 && !exitCode_) Abandoned().push_back(process_);
}

// Looks once per millisecond, and with 0 just once without sleeping. The exit code is kept because
// a child can be collected only once; later calls answer from it.
std::optional<int> Program::WaitForExit(int milliseconds) {
  for (int waited = 0; !exitCode_; ++waited) {
    int status = 0;
    if (waitpid(process_, &status, WNOHANG) != 0) {
      exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : kExitCodeForSignal + WTERMSIG(status);
    } else if (waited < milliseconds) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } else {
      break;
    }
  }
  return exitCode_;
}

}  // namespace parlotte
