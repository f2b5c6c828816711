#include "platform/dialogs/file_dialog.h"

#include <algorithm>

#include "base/format.h"
#include "base/scope.h"
#include "base/text.h"
#include "platform/controls/controls.h"
#include "platform/kernel/files.h"
#include "platform/kernel/paths.h"
#include "platform/user/message_box.h"
#include "platform/user/user.h"

namespace parlotte {
namespace {

using namespace file_dialog_ids;

constexpr std::string_view kParentDirectory = "..";
constexpr std::string_view kAllFiles = "*.*";

constexpr uint32_t kList = WS_BORDER | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY;
constexpr uint32_t kChoice = WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;

constexpr DialogControl kControls[] = {
    {"Static", "File &Name:", kNoControlId, {6, 6, 96, 8}},
    {"Edit", "", kName, {6, 16, 96, 12}, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
    {"ListBox", "", kFiles, {6, 32, 96, 68}, kList},
    {"Static", "&Directories:", kNoControlId, {110, 6, 96, 8}},
    {"Static", "", kDirectoryLabel, {110, 18, 96, 8}, SS_LEFTNOWORDWRAP | SS_NOPREFIX},
    {"ListBox", "", kDirectories, {110, 32, 96, 68}, kList},
    {"Static", "List Files of &Type:", kNoControlId, {6, 104, 96, 8}},
    {"ComboBox", "", kFilters, {6, 114, 96, 60}, kChoice},
    {"Static", "Dri&ves:", kNoControlId, {110, 104, 96, 8}},
    {"ComboBox", "", kDrives, {110, 114, 96, 60}, kChoice},
    {"Button", "OK", IDOK, {214, 6, 68, 14}, WS_TABSTOP | BS_DEFPUSHBUTTON},
    {"Button", "Cancel", IDCANCEL, {214, 24, 68, 14}, WS_TABSTOP},
    {"Button", "", kCheckBox, {6, 132, 200, 12}, WS_TABSTOP | BS_AUTOCHECKBOX, /*isHidden=*/true},
};

// Keeps the end of a path that is too long for its label.
std::string Shorten(const std::string& path) {
  constexpr size_t kRoom = 26;
  constexpr std::string_view kEllipsis = "...";
  if (path.size() <= kRoom) return path;
  return std::string(kEllipsis).append(path, path.size() - kRoom + kEllipsis.size());
}

class FileDialog {
 public:
  enum class Purpose { kOpen, kSave };

  FileDialog(OPENFILENAME& request, Purpose purpose) : request_(request), purpose_(purpose) {}

  bool Run() {
    const ScopeExit restore([&, directory = GetCurrentDirectory()] {
      if (request_.keepsCurrentDirectory) SetCurrentDirectory(directory);
    });
    std::vector<DialogControl> controls(std::begin(kControls), std::end(kControls));
    controls.insert(controls.end(), request_.extraControls.begin(), request_.extraControls.end());
    const std::string_view title = purpose_ == Purpose::kOpen ? "Open" : "Save As";
    const DialogTemplate dialog{.caption = request_.title.empty() ? title : request_.title,
                                .box = {0, 0, 288, 134},
                                .isCentred = true,
                                .controls = controls};
    return DialogBox(dialog, request_.owner, std::bind_front(&FileDialog::Handle, this)) == IDOK;
  }

 private:
  LResult Handle(HWND dialog, Message message, WParam wParam, LParam lParam) {
    if (message == WM_INITDIALOG) Start(dialog);
    if (request_.hook && request_.hook(dialog, message, wParam, lParam)) return true;
    if (message == WM_COMMAND) Obey(Command::Unpack(wParam, lParam));
    return message == WM_INITDIALOG || message == WM_COMMAND;
  }

  LResult Send(uint16_t id, Message message, WParam wParam = 0, LParam lParam = {}) const {
    return SendDlgItemMessage(dialog_, id, message, wParam, lParam);
  }

  std::string SelectedLine(uint16_t list) const {
    std::string line;
    Send(list, LB_GETTEXT, Send(list, LB_GETCURSEL).low(), &line);
    return line;
  }

  void Start(HWND dialog) {
    dialog_ = dialog;
    SetCurrentDirectory(request_.initialDirectory);
    SetCurrentDirectory(DirectoryPart(request_.file));
    for (const FileFilter& filter : request_.filters)
      Send(kFilters, CB_ADDSTRING, 0, filter.description);
    for (char letter : DriveLetters())
      Send(kDrives, CB_ADDSTRING, 0, std::string{ToLower(letter), ':'});
    const int last = std::max(static_cast<int>(request_.filters.size()), 1);
    Send(kFilters, CB_SETCURSEL, std::clamp(request_.filterIndex, 1, last) - 1);
    TakeFilter();
    if (!FileNamePart(request_.file).empty()) ShowName(FileNamePart(request_.file));
  }

  void Obey(const Command& command) {
    if (command.id == IDCANCEL) {
      EndDialog(dialog_, IDCANCEL);
    } else if (command.id == IDOK) {
      GetFocus() == GetDlgItem(dialog_, kDirectories) ? EnterSelectedDirectory() : TakeName();
    } else if (command.id == kFiles && command.notification == LBN_SELCHANGE) {
      ShowName(SelectedLine(kFiles));
    } else if (command.id == kFiles && command.notification == LBN_DBLCLK) {
      TakeName();
    } else if (command.id == kDirectories && command.notification == LBN_DBLCLK) {
      EnterSelectedDirectory();
    } else if (command.id == kFilters && command.notification == CBN_SELCHANGE) {
      TakeFilter();
    } else if (command.id == kDrives && command.notification == CBN_SELCHANGE) {
      SetCurrentDrive(GetDlgItemText(dialog_, kDrives).front());
      ListCurrentDirectory();
    }
  }

  void ShowName(std::string_view name) const {
    SetDlgItemText(dialog_, kName, name);
    Send(kName, EM_SETSEL, 0, MakeLong(0, static_cast<int>(name.size())));
  }

  void TakeFilter() {
    const size_t index = Send(kFilters, CB_GETCURSEL).bits();
    patterns_ = index < request_.filters.size() ? request_.filters[index].patterns : kAllFiles;
    ShowName(patterns_);
    ListCurrentDirectory();
  }

  void EnterSelectedDirectory() {
    SetCurrentDirectory(SelectedLine(kDirectories));
    ListCurrentDirectory();
  }

  void ListCurrentDirectory() const {
    const std::string directory = GetCurrentDirectory();
    SetDlgItemText(dialog_, kDirectoryLabel, Shorten(directory));
    Send(kDrives, CB_SELECTSTRING, kNoListIndex, directory.substr(0, 1));
    Send(kFiles, LB_RESETCONTENT);
    Send(kDirectories, LB_RESETCONTENT);
    if (!FileNamePart(directory).empty()) Send(kDirectories, LB_ADDSTRING, 0, kParentDirectory);
    for (const DirectoryEntry& entry : ListDirectory(directory)) {
      const auto fits = [&](std::string_view pattern) {
        return MatchesWildcard(entry.name, Trim(pattern));
      };
      if (entry.status.isDirectory) {
        Send(kDirectories, LB_ADDSTRING, 0, entry.name);
      } else if (std::ranges::any_of(Split(patterns_, ';'), fits)) {
        Send(kFiles, LB_ADDSTRING, 0, entry.name);
      }
    }
  }

  // What was typed is a directory to go to, a pattern to list, or the file.
  void TakeName() {
    const std::string typed(Trim(GetDlgItemText(dialog_, kName)));
    const bool isPattern = typed.find_first_of("*?") != std::string::npos && !FileExists(typed);
    if (typed.empty() || isPattern || DirectoryExists(typed)) {
      if (isPattern) patterns_ = FileNamePart(typed);
      SetCurrentDirectory(isPattern ? DirectoryPart(typed) : typed);
      ShowName(patterns_);
      return ListCurrentDirectory();
    }
    const std::string path = FullPath(WithExtension(typed)).value_or("");
    if (!IsAcceptable(typed, path)) {
      SetFocus(GetDlgItem(dialog_, kName));
      return ShowName(typed);
    }
    SetCurrentDirectory(DirectoryPart(path));
    request_.file = path;
    request_.filterIndex = Send(kFilters, CB_GETCURSEL).number() + 1;
    EndDialog(dialog_, IDOK);
  }

  std::string WithExtension(const std::string& name) const {
    const bool isComplete = !ExtensionPart(name).empty() || request_.defaultExtension.empty() ||
                            (purpose_ == Purpose::kOpen && FileExists(name));
    return isComplete ? name : name + "." + request_.defaultExtension;
  }

  bool IsAcceptable(std::string_view typed, std::string_view path) const {
    const auto tell = [&](std::string_view text, uint16_t buttons = MB_OK) {
      return MessageBox(dialog_, Format(text, typed), GetWindowText(dialog_),
                        buttons | MB_ICONEXCLAMATION) == IDYES;
    };
    if (!DirectoryExists(DirectoryPart(path))) {
      return tell("%s\nPath does not exist.\n\nPlease verify that the correct path is given.");
    }
    if (purpose_ == Purpose::kOpen) {
      return FileExists(path) ||
             tell("%s\nCannot find this file.\n\nPlease verify that the correct name is given.");
    }
    return !FileExists(path) || tell("%s\nThis file already exists.\n\nReplace existing file?",
                                     MB_YESNO | MB_DEFBUTTON2);
  }

  OPENFILENAME& request_;
  Purpose purpose_;
  HWND dialog_{};
  std::string patterns_;
};

}  // namespace

bool GetOpenFileName(OPENFILENAME& request) {
  return FileDialog(request, FileDialog::Purpose::kOpen).Run();
}

bool GetSaveFileName(OPENFILENAME& request) {
  return FileDialog(request, FileDialog::Purpose::kSave).Run();
}

}  // namespace parlotte
