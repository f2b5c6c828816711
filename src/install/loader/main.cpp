// setup [ARGUMENT...]: starts the installer that lies beside it, with the arguments.

#include <cstdlib>

#include "install/loader/loader.h"
#include "install/program_start.h"
#include "platform/host/sdl_host.h"
#include "platform/user/application.h"

int main(int argc, char** argv) {
  using namespace parlotte;
  const ProgramStart start = StartInstallProgram(argc, argv);
  // Its messages need a screen; without a display they go to standard error instead.
  const auto host = OpenSdlHost("Setup");
  if (!host) return EXIT_FAILURE;
  const WindowSession session(*host);
  return SetupMain(start.programFile, start.arguments);
}
