// Choosing a file, a colour or a font. The program's other windows are out of reach meanwhile.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs/file_dialog.h"
#include "platform/dialogs/font_dialog.h"

namespace parlotte {

struct FileQuestion {
  HWND owner{};
  std::string title;
  std::vector<FileFilter> filters;
  int filterIndex = 1;  // Its pattern also gives the default extension.
  std::string initialName;
  std::string initialDirectory;
  bool keepsCurrentDirectory = false;

  // Open only: an initial name that names a file is taken without showing the dialog.
  bool triesNameFirst = false;
  // Open only: OK with no name is a choice too, which gives an empty path.
  bool allowsEmptyName = false;

  std::string cancelText;    // In place of "Cancel".
  std::string checkBoxText;  // Shows a check box.
  bool startsChecked = true;

  // Shows the icon of the selected file. The dialog destroys the icons that this makes.
  std::function<HICON(const std::string& path)> loadPreviewIcon;
};

// Where an Open dialog that loads preview icons shows them.
inline constexpr uint16_t kIconPreviewId = 3303;

struct FileAnswer {
  std::string path;  // The full path.
  int filterIndex = 1;
  bool isChecked = true;
};

// Nothing when the user cancels.
std::optional<FileAnswer> FileOpenDialog(const FileQuestion& question);
std::optional<FileAnswer> FileSaveDialog(const FileQuestion& question);

// The custom colours start as a ramp of greys, and keep what the user sets.
std::optional<COLORREF> EdcChooseColor(HWND owner, COLORREF initial = kRgbBlack);

std::optional<FontChoice> EdcChooseFont(HWND owner, COLORREF initialColor,
                                        const LOGFONT* initialFont = nullptr);

}  // namespace parlotte
