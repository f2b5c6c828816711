/*
 * Gives tests a temporary home directory and reads and writes whole files. ScratchHome publishes
 * its path through the environment, and ScratchPath reads it back from there.
 */
#include "harness/base/test_files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace parlotte {
namespace {

constexpr char kHomeVariable[] = "PARLOTTE_HOME";

}  // namespace

ScratchHome::ScratchHome() : path_(std::filesystem::temp_directory_path() / "parlotte-XXXXXX") {
  // mkdtemp replaces the X's in path_ itself, so path_ holds the real name from here on.
  if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
  setenv(kHomeVariable, path_.c_str(), /*replace=*/1);
  // Menu entries of the desktop go there too, never among the user's own.
  setenv("XDG_DATA_HOME", (std::filesystem::path(path_) / "xdg-data").c_str(), /*replace=*/1);
  setenv("XDG_CONFIG_HOME", (std::filesystem::path(path_) / "xdg-config").c_str(), /*replace=*/1);
}

ScratchHome::~ScratchHome() {
  std::error_code ignored;
  // The overload with an error code reports a failure there instead of throwing from the
  // destructor.
  std::filesystem::remove_all(path_, ignored);
}

std::string ScratchPath(std::string_view name) {
  // Needs a ScratchHome made earlier, or the variable set by other means, since getenv gives null
  // without it.
  return std::filesystem::path(std::getenv(kHomeVariable)) / name;
}

std::string SourcePath(std::string_view name) {
  return std::filesystem::path(PARLOTTE_SOURCE_DIR) / name;
}

std::string FileContents(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void PutFile(const std::string& path, std::string_view contents) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << contents;
}

}  // namespace parlotte
