#include "install/installer/copy_dialogs.h"

#include <string>

#include "base/format.h"
#include "base/text.h"
#include "install/installer/frame.h"
#include "install/installer/progress.h"
#include "install/installer/state.h"
#include "platform/kernel/files.h"
#include "platform/kernel/paths.h"
#include "platform/user/message_box.h"
#include "platform/user/user.h"

namespace parlotte {
namespace {

using namespace ws_ids;

constexpr int kLastDosError = 32;
constexpr int kWriteError = 29;
constexpr uint64_t kLowDiskSpace = 50'000;

LResult CenterOnly(HWND dialog, Message message) {
  if (message == WM_INITDIALOG) WsCenterDialog(dialog);
  return 0;
}

// Field 2 of the disk's line in [disks].
std::string DiskLabel(const InfImage& inf, char disk) {
  for (std::optional<InfLine> line = InfFindSection(inf, "disks"); line;
       line = InfNextLine(*line)) {
    const std::optional<std::string> key = InfGetField(*line, 0);
    if (key && key->size() == 1 && ToLower((*key)[0]) == ToLower(disk)) {
      return InfGetField(*line, 2).value_or("");
    }
  }
  return {};
}

// 2 to try again with the directory typed, 1 to go on to the error dialog.
int AskForDisk(CopyEngine& engine, int disk, std::string_view directory) {
  const std::string label = DiskLabel(engine.inf, static_cast<char>(disk));
  std::string typed;
  MessageBeep();
  const int result = WsDialogBox(
      WsDialog::kDisk, [&](HWND dialog, Message message, WParam wParam, LParam) -> LResult {
        if (message == WM_INITDIALOG) {
          WsCenterDialog(dialog);
          SetDlgItemText(dialog, kDiskLabel, label);
          SetDlgItemText(dialog, kDiskDirectory, directory);
          return 1;
        }
        if (message != WM_COMMAND) return 0;
        if (wParam == IDOK) typed = GetDlgItemText(dialog, kDiskDirectory);
        if (wParam == IDOK || wParam == IDCANCEL) EndDialog(dialog, wParam);
        return 1;
      });
  if (result != IDOK) return kIgnore;
  engine.directories.source = typed;
  Ws().sourceDirectory = typed;
  return kRetry;
}

int ShowCopyError(int result, std::string_view path) {
  const std::string text = WsCopyErrorText(result, path);
  const int answer = WsDialogBox(
      WsDialog::kCopyError, [&](HWND dialog, Message message, WParam wParam, LParam) -> LResult {
        if (message == WM_INITDIALOG) {
          WsCenterDialog(dialog);
          SetDlgItemText(dialog, kLine1, text);
          return 1;
        }
        if (message != WM_COMMAND) return 0;
        if (wParam == kCmdRetry) EndDialog(dialog, kRetry);
        if (wParam == kCmdIgnore) EndDialog(dialog, kIgnore);
        if (wParam == kCmdExit) EndDialog(dialog, kStop);
        return 1;
      });
  return answer < 0 ? kStop : answer;
}

int Notify(CopyEngine& engine, CopyNote note, int number, std::string_view text) {
  switch (note) {
    case CopyNote::kError: return ShowCopyError(number, text);
    case CopyNote::kLine:
      if (number == 0 && !text.empty()) {
        WsProgressLine(kLine2, Format(WsLoadString(WsString::kCopying), text));
      }
      return WsPumpMessages() ? 1 : 0;
    case CopyNote::kDiskMissing: return AskForDisk(engine, number, text);
    case CopyNote::kLineAhead: return text.starts_with('*') ? 0 : 1;
    case CopyNote::kListStarts:
    case CopyNote::kListEnds: return 1;
  }
  return 1;
}

bool ConfirmOlderVersion(const VersionWarning& warning) {
  const std::string text = Format(
      "The file %s that is installed already is of version %d.%d, and newer than the version "
      "%d.%d about to be copied.",
      warning.fileName, warning.existingMajor, warning.existingMinor, warning.newMajor,
      warning.newMinor);
  MessageBeep();
  return WsDialogBox(
             WsDialog::kOlderVersion,
             [&](HWND dialog, Message message, WParam wParam, LParam) -> LResult {
               if (message == WM_INITDIALOG) {
                 CenterOnly(dialog, message);
                 SetDlgItemText(dialog, kVersionText, text);
                 return 1;
               }
               if (message == WM_COMMAND && (wParam == kCmdContinue || wParam == kCmdExit)) {
                 EndDialog(dialog, wParam);
               }
               return message == WM_COMMAND ? 1 : 0;
             }) == kCmdContinue;
}

}  // namespace

std::string WsCopyErrorText(int result, std::string_view path) {
  std::string text(WsLoadString(static_cast<uint16_t>(10000 + result)));
  if (text.empty() || result == 0) {
    const uint16_t fallback = result <= kLastDosError ? 10000 : 10032;
    text = Format(WsLoadString(fallback), result);
  }
  text += "\n";
  const std::optional<uint64_t> free = GetDiskFreeSpace(GetCurrentDirectory());
  if (result == kWriteError && free && *free < kLowDiskSpace)
    text += WsLoadString(WsString::kDiskFull);
  return text + std::string(path);
}

CopyHooks WsCopyHooks(CopyEngine*& engine) {
  return {
      .notify = [&engine](CopyNote note, int number,
                          std::string_view text) { return Notify(*engine, note, number, text); },
      .confirmReplace =
          [](std::string_view name) {
            return WsMessageBox(Format(WsLoadString(WsString::kReplaceExisting), name),
                                MB_YESNO | MB_ICONQUESTION) == IDYES;
          },
      .reportModuleInUse =
          [](std::string_view module) {
            WsMessageBox(Format(WsLoadString(WsString::kModuleInUse), module),
                         MB_OK | MB_ICONEXCLAMATION, Ws().mainWindow);
          },
      .confirmOlderVersion = ConfirmOlderVersion,
      .pumpMessages = WsPumpMessages,
      .showProgress = [](uint32_t position) { WsProgressPosition(static_cast<int>(position)); },
  };
}

}  // namespace parlotte
