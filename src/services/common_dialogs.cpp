/*
 * Runs the system's file, colour and font dialogs with the program's other windows disabled. For
 * files, a FileDialogHook made for one question turns it into a request, handles the dialog's
 * messages while it is up, and builds the answer from the request and what it noted on the way.
 * FileOpenDialog may answer without a dialog if the initial name already leads to a file.
 */
#include "services/common_dialogs.h"

#include "base/text.h"
#include "platform/controls/controls.h"
#include "platform/dialogs/color_dialog.h"
#include "platform/kernel/files.h"
#include "platform/kernel/paths.h"
#include "platform/user/user.h"
#include "services/dialogs.h"

namespace parlotte {
namespace {

using namespace file_dialog_ids;

constexpr int kCheckBoxRow = 14;  // In dialog units.
constexpr DialogControl kPreviewControls[] = {
    {"Static", "", kIconPreviewId, {238, 70, 22, 20}, SS_ICON}};

std::string DefaultExtension(const FileQuestion& question) {
  // Filters count from 1. An index of 0 wraps round to a huge number here, so the range check
  // catches it as well.
  const size_t index = question.filterIndex - 1;
  if (index >= question.filters.size()) return "";
  // Only the first pattern counts: "*.bmp;*.dib" gives "bmp". For "*.*" what is left is a
  // wildcard, so there is no default extension.
  std::string_view extension = ExtensionPart(Split(question.filters[index].patterns, ';').front());
  ConsumePrefix(extension, ".");
  return std::string(extension.find_first_of("*?") == extension.npos ? extension : "");
}

// What the program adds to the common dialog.
class FileDialogHook {
 public:
  explicit FileDialogHook(const FileQuestion& question) : question_(question) {}

  std::optional<FileAnswer> Run(bool (*show)(OPENFILENAME&)) {
    // The request holds a callback bound to this object, which therefore has to stay in place
    // until `show` returns.
    OPENFILENAME request{.owner = question_.owner,
                         .title = question_.title,
                         .filters = question_.filters,
                         .filterIndex = question_.filterIndex,
                         .file = question_.initialName,
                         .initialDirectory = question_.initialDirectory,
                         .defaultExtension = DefaultExtension(question_),
                         .keepsCurrentDirectory = question_.keepsCurrentDirectory,
                         .hook = std::bind_front(&FileDialogHook::Handle, this)};
    if (question_.loadPreviewIcon) request.extraControls = kPreviewControls;
    // The owner is left out, since a modal dialog disables its owner itself.
    const TopWindowsDisabled disabled(question_.owner);
    if (!show(request)) return std::nullopt;
    return FileAnswer{choseEmptyName_ ? "" : request.file, request.filterIndex, isChecked_};
  }

 private:
  LResult Handle(HWND dialog, Message message, WParam wParam, LParam lParam) {
    if (message == WM_INITDIALOG) Start(dialog);
    // Setting an empty icon makes ShowPreview destroy the last one shown.
    if (message == WM_DESTROY) ShowPreview(dialog, {});
    // True keeps the command from the dialog's own handling; every other message goes on to it.
    return message == WM_COMMAND && TakesCommand(dialog, Command::Unpack(wParam, lParam));
  }

  // The OK for an initial name is posted and not sent, so it is handled only after the dialog has
  // finished setting itself up.
  void Start(HWND dialog) const {
    if (!question_.cancelText.empty()) SetDlgItemText(dialog, IDCANCEL, question_.cancelText);
    if (!question_.checkBoxText.empty()) ShowCheckBox(dialog);
    // A name that did not open is left to the dialog, which says what is wrong with it.
    if (question_.triesNameFirst && !question_.initialName.empty())
      PostMessage(dialog, WM_COMMAND, IDOK);
  }

  // It lies below the other controls, so the dialog grows by a row.
  void ShowCheckBox(HWND dialog) const {
    const HWND checkBox = GetDlgItem(dialog, kCheckBox);
    SetWindowText(checkBox, question_.checkBoxText);
    CheckDlgButton(dialog, kCheckBox, isChecked_);
    ShowWindow(checkBox, SW_SHOWNA);
    RECT frame = GetWindowRect(dialog);
    // The row's height is in dialog units, which depend on the dialog's font, so it is converted
    // to pixels first.
    frame.bottom += MapDialogRect(dialog, {.height = kCheckBoxRow}).height();
    MoveWindow(dialog, frame);
  }

  bool TakesCommand(HWND dialog, const Command& command) {
    // Noted while the dialog is up, because its controls are gone by the time Run builds the
    // answer.
    if (command.id == kCheckBox) isChecked_ = IsDlgButtonChecked(dialog, kCheckBox);
    if (command.id == kName && command.notification == EN_CHANGE && question_.loadPreviewIcon) {
      const std::string name = GetDlgItemText(dialog, kName);
      // This runs at each change of the name, so a half-typed name that fits no file clears the
      // preview.
      ShowPreview(dialog, FileExists(name) ? question_.loadPreviewIcon(name) : HICON{});
    }
    if (command.id != IDOK || !question_.allowsEmptyName) return false;
    // The dialog is ended here only for an empty name. With a name in the field this gives false,
    // and the dialog checks the name as usual.
    choseEmptyName_ = GetDlgItemText(dialog, kName).empty();
    if (choseEmptyName_) EndDialog(dialog, IDOK);
    return choseEmptyName_;
  }

  static void ShowPreview(HWND dialog, HICON icon) {
    // STM_SETICON returns the icon that was there before, which nothing else uses now. The new one
    // stays with the control until the next call.
    DestroyIcon(HICON{SendDlgItemMessage(dialog, kIconPreviewId, STM_SETICON, icon).low()});
  }

  // Held by reference, so the question has to outlive this object.
  const FileQuestion& question_;
  bool isChecked_ = question_.startsChecked;
  bool choseEmptyName_ = false;
};

CustomColors GreyRamp() {
  CustomColors colors;
  int level = 255;
  for (COLORREF& color : colors) {
    color = RGB(level, level, level);
    // With sixteen colours the step is 16, which runs from 255 through 239 down to 15.
    level -= 256 / static_cast<int>(colors.size());
  }
  return colors;
}

}  // namespace

std::optional<FileAnswer> FileOpenDialog(const FileQuestion& question) {
  if (question.triesNameFirst) {
    const std::string& name = question.initialName;
    std::optional<std::string> path = SearchFile(name);
    // The name is tried as given and then with the default extension, so "logo" with the filter
    // "*.bmp" also finds "logo.bmp".
    if (!path && !name.empty()) path = SearchFile(name + "." + DefaultExtension(question));
    if (path) return FileAnswer{*path, question.filterIndex};
  }
  return FileDialogHook(question).Run(GetOpenFileName);
}

std::optional<FileAnswer> FileSaveDialog(const FileQuestion& question) {
  return FileDialogHook(question).Run(GetSaveFileName);
}

std::optional<COLORREF> EdcChooseColor(HWND owner, COLORREF initial) {
  // Static, so the user's changes last from one call to the next.
  static CustomColors custom = GreyRamp();
  const TopWindowsDisabled disabled(owner);
  return ChooseColor(owner, initial, custom);
}

std::optional<FontChoice> EdcChooseFont(HWND owner, COLORREF initialColor,
                                        const LOGFONT* initialFont) {
  const TopWindowsDisabled disabled(owner);
  return ChooseFont(owner, initialColor, initialFont);
}

}  // namespace parlotte
