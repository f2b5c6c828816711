// drive SCRIPT [arguments]: runs Parlotte without a display and plays a script as its user.
// Each run of the program gets a process of its own, so that it starts as it really does.

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <iostream>

#include "app/run.h"
#include "base/code_page.h"
#include "base/host_file.h"
#include "drive/player/player.h"
#include "install/installer/installer.h"
#include "platform/user/placement.h"
#include "platform/user/window.h"
#include "services/services.h"
#include "windows/identity.h"

namespace parlotte::drive {
namespace {

namespace fs = std::filesystem;

// A statement that takes longer than this is stuck in a loop that does not even poll.
constexpr unsigned kSecondsPerStatement = 120;

// Makes a scratch home, unless PARLOTTE_HOME names one. The desktop's menu entries and layouts
// that an installation makes go there too, never among the user's own.
class Home {
 public:
  Home() {
    if (std::getenv("PARLOTTE_HOME")) return;
    path_ = fs::temp_directory_path() / "parlotte-drive-XXXXXX";
    if (!mkdtemp(path_.data())) throw ScriptError("cannot make " + path_);
    setenv("PARLOTTE_HOME", path_.c_str(), true);
    setenv("XDG_DATA_HOME", (fs::path(path_) / "xdg-data").c_str(), true);
    setenv("XDG_CONFIG_HOME", (fs::path(path_) / "xdg-config").c_str(), true);
  }
  ~Home() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }

 private:
  std::string path_;
};

// Of several windows with one item name, the uppermost that is visible.
std::optional<Target> FindItem(std::string_view name) {
  std::vector<HWND> windows = DescendantWindows(GetDesktopWindow());
  std::stable_partition(windows.begin(), windows.end(), IsWindowVisible);
  for (HWND window : windows) {
    if (WndIsItemWindow(window) && WndGetItemNameText(window) == name) {
      return Target{window, GetWindowRect(window)};
    }
  }
  return std::nullopt;
}

bool PlayInChildProcess(std::span<const Statement> run, Settings settings) {
  // Shared with the child, so that it outlives a crash.
  void* shared =
      mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  int& line = *static_cast<int*>(shared);
  settings.onStatement = [&line](const Statement& statement) {
    line = statement.line;
    alarm(kSecondsPerStatement);
  };

  std::cout.flush();
  const pid_t child = fork();
  if (child == 0) std::exit(Play(run, settings, std::cout) ? EXIT_SUCCESS : EXIT_FAILURE);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return false;
  if (status != 0) {
    std::cout << settings.scriptPath << ":" << line << ": "
              << (WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "failed") << "\n";
  }
  munmap(shared, sizeof(int));
  return status == 0;
}

bool Drive(const std::string& scriptPath, std::span<char*> arguments) {
  const std::optional<ByteVector> source = ReadHostFile(scriptPath);
  if (!source) throw ScriptError("cannot read the script");
  const std::vector<Statement> script = ParseScript(std::string(source->begin(), source->end()));

  Settings settings{.program = RunParlotte,
                    .installer = [](auto arguments) { return WsRunInstall(arguments, ""); },
                    .findItem = FindItem,
                    .mainWindow = [] { return Services().mainWindow; },
                    .scriptPath = scriptPath,
                    .toolDirectory = fs::read_symlink("/proc/self/exe").parent_path(),
                    .outputDirectory = fs::current_path()};
  for (const char* argument : arguments) settings.arguments.push_back(Utf8ToAnsi(argument));
  const Home home;
  return std::ranges::all_of(SplitIntoRuns(script), [&](std::span<const Statement> run) {
    return PlayInChildProcess(run, settings);
  });
}

}  // namespace
}  // namespace parlotte::drive

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: drive SCRIPT [arguments]\n";
    return EXIT_FAILURE;
  }
  try {
    return parlotte::drive::Drive(argv[1], {argv + 2, argv + argc}) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const parlotte::drive::ScriptError& error) {
    std::cerr << argv[1] << ": " << error.what() << "\n";
    return EXIT_FAILURE;
  }
}
