// The installer's command line: "/COPY SOURCE DESTINATION" copies one file with expansion,
// "/CWD DIRECTORY" names where the distribution is, and the loader's switch does the same for a
// temporary copy of the installer, which then deletes itself.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace parlotte {

// A slash and six capital letters, the same in the loader.
inline constexpr std::string_view kLoaderCopySwitch = "/TMPRUN";

struct InstallerCommandLine {
  enum class Kind { kInstall, kCopy, kInvalid };
  Kind kind = Kind::kInstall;
  std::string sourceDirectory;  // Empty when none was given.
  bool deletesSelf = false;
  std::string copySource;
  std::string copyDestination;
};

InstallerCommandLine WsParseCommandLine(std::span<const std::string> arguments);

// Copy mode: 1 after the copy, 0 after reporting why it failed.
int WsCopyOneFile(const InstallerCommandLine& commandLine);

}  // namespace parlotte
