// brenlow [/CWD DIRECTORY] | [/COPY SOURCE DESTINATION]: installs from a distribution.

#include <cstdlib>

#include "install/installer/installer.h"
#include "install/program_start.h"
#include "platform/host/sdl_host.h"
#include "platform/user/application.h"

int main(int argc, char** argv) {
  using namespace parlotte;
  const ProgramStart start = StartInstallProgram(argc, argv);
  const auto host = OpenSdlHost("Brenlow");
  if (!host) return EXIT_FAILURE;
  const WindowSession session(*host);
  return WsRunInstall(start.arguments, start.programFile) == 1 ? EXIT_SUCCESS : EXIT_FAILURE;
}
