#include "harness/support/server_folder.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "base/format.h"

namespace parlotte {
namespace {

namespace fs = std::filesystem;

bool AsRoot() { return geteuid() == 0; }

// Servers refuse to run as root, so a root test runs them as this user.
constexpr char kServerUser[] = "nobody";

std::string ServerUserPrefix() { return AsRoot() ? Format("runuser -u %s -- ", kServerUser) : ""; }

std::string MakeFolderIn(const fs::path& parent, std::string_view prefix) {
  std::string folder = parent / Format("%s-XXXXXX", prefix);
  if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
  fs::permissions(folder, fs::perms::all);
  return folder;
}

// Whether the server's user can reach the folder by its full path, as the servers name their files.
bool ServerUserReaches(const std::string& folder) {
  if (!AsRoot()) return true;
  const std::string probe = Format("%stest -w '%s' 2>/dev/null", ServerUserPrefix(), folder);
  return std::system(probe.c_str()) == 0;
}

}  // namespace

std::string MakeServerFolder(std::string_view prefix) {
  std::string folder = MakeFolderIn(fs::temp_directory_path(), prefix);
  if (ServerUserReaches(folder)) return folder;
  // The scratch folder lies below one that only its owner may enter, such as root's own home:
  // the server then gets a fresh folder in the system's shared temporary directory.
  fs::remove_all(folder);
  folder = MakeFolderIn(P_tmpdir, prefix);
  if (!ServerUserReaches(folder)) {
    fs::remove_all(folder);
    throw std::runtime_error("no temporary folder that " + std::string(kServerUser) + " can reach");
  }
  return folder;
}

bool RunInServerFolder(const std::string& folder, const std::string& command) {
  const std::string line = Format(
      "cd '%s' && PATH=$(ls -d /usr/lib/postgresql/*/bin | tail -1):$PATH:/usr/sbin "
      "%s%s >>log 2>&1",
      folder, ServerUserPrefix(), command);
  return std::system(line.c_str()) == 0;
}

}  // namespace parlotte
