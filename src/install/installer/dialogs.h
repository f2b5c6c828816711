// The installer's dialog templates, and the ids of their controls and results.
#pragma once

#include <cstdint>

#include "platform/user/templates.h"

namespace parlotte {

enum class WsDialog : uint16_t {
  kMode = 800,
  kDisk = 801,
  kCopyError = 802,
  kProgress = 803,
  kDirectories = 805,
  kOptions = 806,
  kAutoexecChoice = 807,
  kAutoexecReview = 808,
  kAutoexecSaveAs = 809,
  kGroupExists = 810,
  kGroupName = 811,
  kOlderVersion = 812,
};

// Commands and results that the dialogs share.
enum : uint16_t {
  kCmdExitInstall = 7,  // To the main window: leave early, after asking.
  kCmdContinue = 8,
  kCmdRetry = 5,
  kCmdIgnore = 6,
  kCmdExit = 4,
  kCmdWithDefaults = 222,
  kCmdWithOptions = 223,
  kCmdSave = 224,
  kCmdDontSave = 225,
  kCmdDefaultsRemote = 230,  // Sent by other programs only.
};

namespace ws_ids {
enum : uint16_t {
  kDiskDirectory = 11,
  kDiskLabel = 12,
  kComponentFirst = 200,
  kDatabaseDirectory = 220,
  kApplicationDirectory = 221,
  kNewText = 300,
  kCurrentText = 301,
  kFirstChoice = 310,   // Also Local, in the options dialog.
  kSecondChoice = 311,  // Also Remote.
  kThirdChoice = 312,
  kBar = 401,
  kLine1 = 4001,
  kLine2 = 4002,
  kLine3 = 4003,
  kLine4 = 4004,
  kGroupText = 100,
  kGroupName = 101,
  kVersionText = 100,
};
}  // namespace ws_ids

inline constexpr int kShownComponents = 4;

const DialogTemplate& WsDialogTemplate(WsDialog dialog);

}  // namespace parlotte
