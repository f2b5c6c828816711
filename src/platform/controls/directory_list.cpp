#include "platform/controls/directory_list.h"

#include <vector>

#include "base/format.h"
#include "base/text.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/list_box.h"
#include "platform/kernel/files.h"
#include "platform/kernel/paths.h"
#include "platform/user/queue.h"

namespace parlotte {
namespace {

constexpr std::string_view kAllFiles = "*.*";

HWND ListOf(HWND control) {
  const HWND comboList = GetComboBoxList(control);
  return comboList ? comboList : control;
}

std::vector<std::string> LinesFor(std::string_view pattern, uint16_t kinds) {
  std::vector<std::string> lines;
  const std::vector<DirectoryEntry> entries = ListDirectory(".");
  for (const auto& [name, status] : entries) {
    const bool isWanted = !(kinds & DDL_EXCLUSIVE) || (status.isReadOnly && (kinds & DDL_READONLY));
    if (!status.isDirectory && isWanted && MatchesWildcard(name, pattern)) lines.push_back(name);
  }
  if (kinds & DDL_DIRECTORY) {
    if (!FileNamePart(GetCurrentDirectory()).empty()) lines.emplace_back("[..]");
    for (const auto& [name, status] : entries) {
      if (status.isDirectory) lines.push_back(Format("[%s]", name));
    }
  }
  if (kinds & DDL_DRIVES) {
    for (char letter : DriveLetters()) lines.push_back(Format("[-%c-]", ToLower(letter)));
  }
  return lines;
}

}  // namespace

std::optional<std::string> DlgDirList(HWND list, std::string_view path, uint16_t kinds) {
  const bool hasPattern = FileNamePart(path).find_first_of("*?") != std::string_view::npos;
  const std::string_view directory = hasPattern ? DirectoryPart(path) : path;
  const std::string_view pattern = hasPattern ? FileNamePart(path) : kAllFiles;
  if (!directory.empty() && !SetCurrentDirectory(directory)) return std::nullopt;

  SendMessage(list, GetComboBoxList(list) ? Message{CB_RESETCONTENT} : Message{LB_RESETCONTENT});
  for (const std::string& line : LinesFor(pattern, kinds)) {
    SendMessage(ListOf(list), LB_INSERTSTRING, kNoListIndex, line);
  }
  return std::string(pattern);
}

std::optional<DirectorySelection> DlgDirSelect(HWND list) {
  std::string line;
  SendMessage(ListOf(list), LB_GETTEXT, SendMessage(ListOf(list), LB_GETCURSEL).low(), &line);
  if (line.empty()) return std::nullopt;
  if (!line.starts_with('[') || !line.ends_with(']')) return DirectorySelection{line};

  const std::string name = line.substr(1, line.size() - 2);
  const bool isDrive = name.size() == 3 && name.front() == '-' && name.back() == '-';
  return DirectorySelection{isDrive ? std::string{name[1], ':'} : name + "\\", true};
}

}  // namespace parlotte
