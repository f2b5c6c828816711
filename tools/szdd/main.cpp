// szdd SOURCE TARGET: compresses a file for a distribution disk.
#include <cstdio>
#include <filesystem>

#include "base/host_file.h"
#include "szdd/szdd_compress.h"

int main(int argc, char** argv) {
  using namespace parlotte;
  if (argc != 3) {
    std::fprintf(stderr, "usage: szdd SOURCE TARGET\n");
    return 2;
  }
  const std::optional<ByteVector> data = ReadHostFile(argv[1]);
  if (!data) {
    std::fprintf(stderr, "%s: cannot read file\n", argv[1]);
    return 1;
  }
  // The directory does not count: for disk/setup.exe the header gets 'e'. A path that ends in a
  // separator has an empty file name, on which back() would be undefined, so '\0' stands in for
  // it.
  const std::string name = std::filesystem::path(argv[1]).filename().string();
  const ByteVector compressed = CompressSzdd(*data, name.empty() ? '\0' : name.back());
  if (!ReplaceHostFile(argv[2], compressed)) {
    std::fprintf(stderr, "%s: cannot write file\n", argv[2]);
    return 1;
  }
  return 0;
}
