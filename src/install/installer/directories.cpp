/*
 * Completes the directories that the user typed and weighs the bytes to be copied against the free
 * space. WsCheckFreeSpace takes the three directories from the state that Ws() returns, has
 * WsSpaceNeeds add up the totals by drive, and asks the user about a drive that is too full. Paths
 * have to be qualified first: DriveOf counts a relative one against the current drive, while
 * WsQualifyDirectory places it in the Windows directory.
 */
#include "install/installer/directories.h"

#include "base/format.h"
#include "base/text.h"
#include "install/installer/frame.h"
#include "install/installer/state.h"
#include "platform/kernel/files.h"
#include "platform/kernel/paths.h"
#include "platform/user/message_box.h"

namespace parlotte {
namespace {

constexpr uint64_t kMargin = 100'000;
constexpr uint64_t kRounding = 10'000;

bool HasDrive(std::string_view path) { return path.size() >= 2 && path[1] == ':'; }

// The drive that a directory lies on; the current one when it names none.
char DriveOf(std::string_view directory) {
  if (HasDrive(directory)) return ToUpper(directory[0]);
  if (directory.starts_with('/')) return 'H';
  return GetCurrentDrive();
}

}  // namespace

std::string WsQualifyDirectory(std::string_view path) {
  if (path.starts_with('/')) return std::string(path);
  const std::string_view afterDrive = HasDrive(path) ? path.substr(2) : path;
  if (afterDrive.starts_with('\\') || afterDrive.starts_with('/')) {
    return HasDrive(path) ? std::string(path)
                          : std::string(1, GetCurrentDrive()) + ":" + std::string(path);
  }
  // With Windows on C:, both APPS and C:APPS go below the Windows directory; D:APPS is left to
  // FullPath.
  if (!HasDrive(path) || ToUpper(path[0]) == kWindowsDirectory[0]) {
    return JoinPath(kWindowsDirectory, afterDrive);
  }
  return FullPath(path).value_or(std::string(path));
}

SpaceCheck WsSpaceNeeds(std::string_view applicationDirectory, std::string_view databaseDirectory,
                        std::string_view thirdDirectory, const std::array<uint32_t, 3>& totals) {
  const char application = DriveOf(applicationDirectory);
  const char database = DriveOf(databaseDirectory);
  const char third = DriveOf(thirdDirectory);
  SpaceCheck check{{SpaceNeed{application, totals[0]}, SpaceNeed{database, totals[1]}}};
  if (third == application) {
    check.needs[0].bytes += totals[2];
  } else if (third == database) {
    check.needs[1].bytes += totals[2];
  }
  // Needs on one drive are added up, or each could fit alone and both not: with 550,000 bytes
  // free, 400,000 and 200,000 each pass with the margin, but 600,000 does not. The zero keeps the
  // user from being asked twice.
  if (application == database) {
    check.needs[0].bytes += check.needs[1].bytes;
    check.needs[1].bytes = 0;
  }
  return check;
}

bool WsHasRoom(uint64_t need, uint64_t free) { return need == 0 || free >= need + kMargin; }

std::string WsSpaceText(uint64_t need) {
  // A need of 1,234,567 is 1,334,567 with the margin, cut to 1330000 and written as 1,330,000.
  const std::string digits = std::to_string((need + kMargin) / kRounding * kRounding);
  std::string text;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

int WsCheckFreeSpace(const std::array<uint32_t, 3>& totals) {
  const SpaceCheck check =
      WsSpaceNeeds(Ws().applicationDirectory, Ws().databaseDirectory, Ws().thirdDirectory, totals);
  for (const SpaceNeed& need : check.needs) {
    if (need.bytes == 0) continue;
    const std::string root = need.drive == 'H' ? "/" : std::string(1, need.drive) + ":\\";
    // A drive whose free space cannot be read counts as full, so the user is asked.
    if (WsHasRoom(need.bytes, GetDiskFreeSpace(root).value_or(0))) continue;
    const std::string text =
        Format(WsLoadString(WsString::kNoDiskSpace), need.drive, WsSpaceText(need.bytes));
    if (MessageBox({}, text, WsLoadString(WsString::kInstallError),
                   MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2 | MB_SYSTEMMODAL) != IDYES) {
      return 0;
    }
  }
  return 1;
}

}  // namespace parlotte
