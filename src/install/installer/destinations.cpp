#include "install/installer/destinations.h"

#include <array>
#include <string>

#include "base/code_page.h"
#include "base/text.h"
#include "platform/kernel/paths.h"

namespace parlotte {
namespace {

// What the host's file systems take: a name of 255 bytes, a path of 4095.
constexpr size_t kLongestName = 255;
constexpr size_t kLongestHostPath = 4095;

// The full path in capitals and without a final backslash, so that "C:\" reads "C:".
std::optional<std::string> Comparable(std::string_view path) {
  const std::optional<std::string> full = FullPath(path);
  if (!full) return std::nullopt;
  return ToUpper(TrimEnd(*full, "\\"));
}

bool LiesIn(std::string_view path, std::string_view directory) {
  const std::optional<std::string> inner = Comparable(path);
  const std::optional<std::string> outer = Comparable(directory);
  return inner && outer && (*inner == *outer || inner->starts_with(*outer + "\\"));
}

bool LiesStrictlyIn(std::string_view path, std::string_view directory) {
  return LiesIn(path, directory) && !LiesIn(directory, path);
}

bool FitsFileSystem(std::string_view path) {
  const std::optional<std::string> host = HostPath(path);
  if (!host) return true;
  if (host->size() > kLongestHostPath) return false;
  for (std::string_view name : Split(*host, '/')) {
    if (name.size() > kLongestName) return false;
  }
  return true;
}

// On a drive that is a folder "drive_x" of the home, rather than on the host's own drive.
bool IsOnHomeDrive(std::string_view path) {
  const std::optional<std::string> host = HostPath(path);
  const std::string home = std::string(TrimEnd(HomeDirectory(), "/")) + "/drive_";
  if (!host || !host->starts_with(home)) return false;
  const std::string_view rest = std::string_view(*host).substr(home.size());
  return !rest.empty() && rest[0] >= 'a' && rest[0] <= 'z' && (rest.size() == 1 || rest[1] == '/');
}

// The Windows directory, and those of the installation that the INF may use.
bool LiesInInstallation(const InstallDirectories& directories, std::string_view path) {
  if (LiesIn(path, kWindowsDirectory)) return true;
  const std::array<std::pair<std::string_view, bool>, 3> candidates = {{
      {directories.application, directories.isApplicationTyped},
      {directories.database, directories.isDatabaseTyped},
      {directories.third, false},
  }};
  for (auto [directory, isTyped] : candidates) {
    if (directory.empty() || !(isTyped || IsOnHomeDrive(directory))) continue;
    if (LiesIn(path, directory)) return true;
  }
  return false;
}

}  // namespace

int WsCheckDestination(const InstallDirectories& directories, std::string_view directory,
                       const std::optional<std::string>& macroDirectory) {
  if (!FullPath(directory)) return kCopyDone;
  if (!FitsFileSystem(directory)) return kCopyPathNotFound;
  if (macroDirectory && !macroDirectory->empty() && !LiesIn(directory, *macroDirectory))
    return kCopyAccessDenied;
  if (LiesInInstallation(directories, directory)) return kCopyDone;
  return IsOnHomeDrive(directory) ? kCopyAccessDenied : kCopyInvalidDrive;
}

int WsCheckDestinationFile(const InstallDirectories& directories, std::string_view directory,
                           std::string_view name) {
  const std::string path = JoinPath(directory, name);
  if (!FullPath(directory)) return kCopyDone;
  if (!LiesStrictlyIn(path, directory)) return kCopyAccessDenied;
  return WsCheckDestination(directories, path);
}

}  // namespace parlotte
