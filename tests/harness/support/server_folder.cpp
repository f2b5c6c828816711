#include "harness/support/server_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "base/format.h"

namespace parlotte {

std::string MakeServerFolder(std::string_view prefix) {
  std::string folder = std::filesystem::temp_directory_path() / Format("%s-XXXXXX", prefix);
  if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
  std::filesystem::permissions(folder, std::filesystem::perms::all);
  return folder;
}

bool RunInServerFolder(const std::string& folder, const std::string& command) {
  const std::string line = Format(
      "cd '%s' && PATH=$(ls -d /usr/lib/postgresql/*/bin | tail -1):$PATH:/usr/sbin "
      "%s %s >>log 2>&1",
      folder, geteuid() == 0 ? "runuser -u nobody --" : "", command);
  return std::system(line.c_str()) == 0;
}

}  // namespace parlotte
