// program-icon TARGET.png: writes Parlotte's own icon, twice its size, for the distribution disk,
// whose installer gives it to the program's entries in the desktop's menu.
#include <cstdio>

#include "platform/gdi/image.h"
#include "resources/editor/pictures.h"

int main(int argc, char** argv) {
  using namespace parlotte;
  if (argc != 2) {
    std::fprintf(stderr, "usage: program-icon TARGET.png\n");
    return 2;
  }
  constexpr int kScale = 2;  // Menus show icons of 48 pixels and more.
  if (!WritePng(ParseTextArt(kProgramIcon), argv[1], kScale)) {
    std::fprintf(stderr, "%s: cannot write file\n", argv[1]);
    return 1;
  }
  return 0;
}
