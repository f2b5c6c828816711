// setup [ARGUMENT...]: starts the installer that lies beside it, with the arguments.

#include <filesystem>
#include <string>
#include <vector>

#include "base/code_page.h"
#include "install/loader/loader.h"
#include "platform/host/sdl_host.h"
#include "platform/kernel/paths.h"
#include "platform/user/application.h"

int main(int argc, char** argv) {
  using namespace parlotte;
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(Utf8ToAnsi(argv[i]));
  std::error_code ignored;
  SetCurrentDirectory(Utf8ToAnsi(std::filesystem::current_path(ignored).native()));
  const std::string moduleFile =
      Utf8ToAnsi(std::filesystem::read_symlink("/proc/self/exe", ignored).native());

  // Its messages need a screen; without a display they go to standard error instead.
  const auto host = OpenSdlHost("Setup");
  if (!host) return EXIT_FAILURE;
  const WindowSession session(*host);
  return SetupMain(moduleFile, arguments);
}
