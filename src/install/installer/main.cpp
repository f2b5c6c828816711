// brenlow [/CWD DIRECTORY] | [/COPY SOURCE DESTINATION]: installs from a distribution.

#include <filesystem>
#include <string>
#include <vector>

#include "base/code_page.h"
#include "install/installer/installer.h"
#include "platform/host/sdl_host.h"
#include "platform/kernel/paths.h"
#include "platform/user/application.h"

int main(int argc, char** argv) {
  using namespace parlotte;
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(Utf8ToAnsi(argv[i]));
  std::error_code ignored;
  SetCurrentDirectory(Utf8ToAnsi(std::filesystem::current_path(ignored).native()));
  const std::string programFile =
      Utf8ToAnsi(std::filesystem::read_symlink("/proc/self/exe", ignored).native());

  const auto host = OpenSdlHost("Brenlow");
  if (!host) return EXIT_FAILURE;
  const WindowSession session(*host);
  return WsRunInstall(arguments, programFile) == 1 ? EXIT_SUCCESS : EXIT_FAILURE;
}
