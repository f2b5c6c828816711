// The common dialogs for opening and saving a file.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/user/dialog.h"

namespace parlotte {

// The controls that a hook may want to reach. The check box is hidden until a hook shows it.
namespace file_dialog_ids {
enum : uint16_t {
  kCheckBox = 1040,
  kDirectoryLabel = 1088,
  kFiles = 1120,
  kDirectories = 1121,
  kFilters = 1136,
  kDrives = 1137,
  kName = 1152,
};
}  // namespace file_dialog_ids

struct FileFilter {
  std::string description;
  std::string patterns;  // Separated by ";".
};

struct OPENFILENAME {
  HWND owner{};
  std::string title;
  std::vector<FileFilter> filters;
  int filterIndex = 1;  // In and out, counted from 1.
  std::string file;     // In: the name to start with. Out: the full path.
  std::string initialDirectory;
  std::string defaultExtension;  // Without its dot.
  bool keepsCurrentDirectory = false;

  // Controls to add to the dialog, whose right margin is free below the buttons.
  std::span<const DialogControl> extraControls;

  // Sees every message, WM_INITDIALOG after the dialog and the others before it, and answers true
  // to keep one from the dialog.
  DLGPROC hook;
};

// The first insists on a file that exists; the second asks before it lets one be replaced. Unless
// told otherwise, both leave the directory that the user went to as the current one.
bool GetOpenFileName(OPENFILENAME& request);
bool GetSaveFileName(OPENFILENAME& request);

}  // namespace parlotte
