#include "install/installer/command_line.h"

#include "base/format.h"
#include "base/text.h"
#include "install/installer/frame.h"
#include "install/szdd/lz_files.h"
#include "platform/kernel/files.h"
#include "platform/kernel/paths.h"
#include "platform/user/message_box.h"

namespace parlotte {
namespace {

constexpr std::string_view kCopyWord = "/COPY";
constexpr size_t kShortestCopyWord = 2;

// "/C" to "/COPY", and anything that begins with all of "/COPY".
bool IsCopyWord(std::string_view upper) {
  const size_t compared = std::min(upper.size(), kCopyWord.size());
  return upper.size() >= kShortestCopyWord &&
         upper.substr(0, compared) == kCopyWord.substr(0, compared);
}

}  // namespace

InstallerCommandLine WsParseCommandLine(std::span<const std::string> arguments) {
  InstallerCommandLine result;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string upper = ToUpper(arguments[i]);
    const size_t following = arguments.size() - i - 1;
    if (IsCopyWord(upper) && following == 2) {
      result.kind = InstallerCommandLine::Kind::kCopy;
      result.copySource = arguments[i + 1];
      result.copyDestination = arguments[i + 2];
      return result;
    }
    if ((upper == kLoaderCopySwitch || upper == "/CWD") && following >= 1) {
      result.deletesSelf |= upper == kLoaderCopySwitch;
      result.sourceDirectory = arguments[++i];
      continue;
    }
    return {.kind = InstallerCommandLine::Kind::kInvalid};
  }
  return result;
}

int WsCopyOneFile(const InstallerCommandLine& commandLine) {
  const std::string current = GetCurrentDirectory();
  if (commandLine.deletesSelf) SetCurrentDirectory(commandLine.sourceDirectory);
  std::optional<File> source = File::Open(commandLine.copySource);
  std::optional<File> destination =
      source ? File::Create(commandLine.copyDestination) : std::nullopt;
  const std::string destinationPath = FullPath(commandLine.copyDestination).value_or("");
  if (commandLine.deletesSelf) SetCurrentDirectory(current);
  if (!source) {
    WsMessageBox(Format(WsLoadString(WsString::kCannotOpenSource), commandLine.copySource),
                 MB_OK | MB_ICONEXCLAMATION);
    return 0;
  }
  if (!destination) {
    WsMessageBox(
        Format(WsLoadString(WsString::kCannotCreateDestination), commandLine.copyDestination),
        MB_OK | MB_ICONEXCLAMATION);
    return 0;
  }
  if (LzExpandFile(*source, *destination) >= 0) return 1;
  destination.reset();
  DeleteFile(destinationPath);
  WsMessageBox(WsLoadString(WsString::kCopyFailed), MB_OK | MB_ICONEXCLAMATION);
  return 0;
}

}  // namespace parlotte
