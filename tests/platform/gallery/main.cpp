// The gallery in a real window.

#include <cstdlib>

#include "harness/platform/gallery.h"
#include "platform/host/sdl_host.h"
#include "platform/user/application.h"

int main() {
  const auto host = parlotte::OpenSdlHost("Gallery");
  if (!host) return EXIT_FAILURE;
  // Declared after the host, so the session ends first, while the host it was given still exists.
  const parlotte::WindowSession session(*host);
  return parlotte::RunGallery({});
}
