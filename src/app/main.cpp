#include <cstdlib>
#include <filesystem>
#include <vector>

#include "app/run.h"
#include "base/code_page.h"
#include "platform/host/sdl_host.h"
#include "platform/kernel/paths.h"
#include "platform/user/application.h"

int main(int argc, char** argv) {
  using namespace parlotte;
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(Utf8ToAnsi(argv[i]));
  std::error_code ignored;
  SetCurrentDirectory(DosPathOfHost(std::filesystem::current_path(ignored).native()));

  const auto host = OpenSdlHost("Parlotte");
  if (!host) return EXIT_FAILURE;
  const WindowSession session(*host);
  return RunParlotte(arguments);
}
