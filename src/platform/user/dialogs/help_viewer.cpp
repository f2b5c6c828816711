/*
 * Shows the topics of a plain-text help file in a single viewer window. WinHelp finds or opens the
 * viewer for the file, looks up the topic by number, index or keyword, and puts its title and text
 * into a read-only edit control. The parsed file is attached to the viewer window and so is shared
 * by successive calls; a request for another file replaces the window and all that was attached to
 * it. FileOf is meant for viewers that OpenViewer has completed.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/text.h"
#include "platform/controls/controls.h"
#include "platform/kernel/files.h"
#include "platform/user/dialog.h"
#include "platform/user/help.h"
#include "platform/user/message_box.h"
#include "platform/user/user.h"
#include "platform/user/window_class.h"

namespace parlotte {
namespace {

constexpr uint16_t kTextId = 1;
constexpr std::string_view kTopicMark = ".topic";
constexpr std::string_view kKeywordsMark = ".keywords";
constexpr std::string_view kCaption = "Help";

struct HelpTopic {
  uint32_t number = 0;
  std::string title{};
  std::vector<std::string> keywords{};
  std::string text{};
};

struct HelpFile {
  std::string path{};
  std::vector<HelpTopic> topics{};
  uint32_t index = 0;  // The number of the contents topic.
};

// Not part of a file: HELP_HELPONHELP shows it directly, without a search by number.
const HelpTopic kHelpOnHelp{0,
                            "Using Help",
                            {},
                            "Each topic of a help file shows here. The program that opened the "
                            "file chooses the topic, by its number or by a keyword."};

// Keywords are parted by semicolons, trimmed, and dropped if blank: "print ; ; page setup" gives
// "print" and "page setup".
void AddKeywords(HelpTopic& topic, std::string_view line) {
  for (std::string_view word : Split(line, ';')) {
    if (!Trim(word).empty()) topic.keywords.emplace_back(Trim(word));
  }
}

// Nothing for a file without topics, such as one that this engine cannot read.
std::optional<HelpFile> LoadHelpFile(std::string_view path) {
  const std::optional<ByteVector> bytes = ReadFile(path);
  if (!bytes) return std::nullopt;
  HelpFile file{std::string(path)};
  for (std::string_view line : SplitLines(ConstBytes(*bytes).Text())) {
    // The mark is followed by a number, a blank and the title: ".topic 12 Printing" makes topic 12
    // with the title "Printing".
    if (ConsumePrefix(line, kTopicMark)) {
      line = TrimStart(line);
      // Without a blank `find` gives npos; cut to the line's length, it leaves the whole rest as
      // the number and an empty title.
      const size_t end = std::min(line.find(' '), line.size());
      const std::optional<int64_t> number = ParseInteger(line.substr(0, end));
      // One topic without a proper number makes the whole file count as unreadable.
      if (!number || *number < 0) return std::nullopt;
      file.topics.push_back({static_cast<uint32_t>(*number), std::string(Trim(line.substr(end)))});
    } else if (file.topics.empty()) {
      // Lines before the first topic belong to none and are skipped.
      continue;
    } else if (ConsumePrefix(line, kKeywordsMark)) {
      AddKeywords(file.topics.back(), line);
    } else {
      // Edit controls break lines at a carriage return with a line feed, whatever the file used.
      file.topics.back().text.append(line).append("\r\n");
    }
  }
  if (file.topics.empty()) return std::nullopt;
  // The first topic serves as the contents until HELP_SETINDEX names another.
  file.index = file.topics.front().number;
  return file;
}

HWND Viewer() { return FindWindow(kHelpViewerClass); }

HelpFile* FileOf(HWND viewer) { return WindowAttachment<HelpFile>(viewer); }

LResult HelpViewerProc(HWND viewer, Message message, WParam wParam, LParam lParam) {
  if (message == WM_SIZE) {
    const RECT client = GetClientRect(viewer);
    MoveWindow(GetDlgItem(viewer, kTextId), 0, 0, client.width(), client.height());
  }
  return DefWindowProc(viewer, message, wParam, lParam);
}

HWND OpenViewer(HelpFile file) {
  // The class is registered on first use and found again by later viewers.
  if (!GetClassInfo(kHelpViewerClass)) {
    RegisterClass({.name = std::string(kHelpViewerClass),
                   .procedure = HelpViewerProc,
                   .background = GetSysColorBrush(COLOR_WINDOW),
                   .cursor = LoadCursor(IDC_ARROW)});
  }
  // Viewer finds the window by its class, so an old one must go before another is made.
  if (const HWND old = Viewer()) DestroyWindow(old);
  const HWND viewer = CreateWindow({.className = kHelpViewerClass,
                                    .text = std::string(kCaption) + " - " + file.path,
                                    .style = WS_OVERLAPPEDWINDOW,
                                    .x = CW_USEDEFAULT,
                                    .cx = CW_USEDEFAULT});
  if (!viewer) return {};
  AttachToWindow<HelpFile>(viewer, std::move(file));
  CreateWindow({.className = "edit",
                .style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY,
                .parent = viewer,
                .id = kTextId});
  // The edit control did not exist yet when the window got its size, so WM_SIZE is sent once more
  // to make it fill the client area. The viewer is still hidden here; Show brings it up.
  SendMessage(viewer, WM_SIZE);
  return viewer;
}

// The viewer of the file, opened if it is not yet.
HWND ViewerFor(HWND owner, std::string_view path) {
  const HWND viewer = Viewer();
  // The open viewer is kept for the same path, letter case aside, and with it an index set by
  // HELP_SETINDEX.
  if (viewer && EqualsIgnoringCase(FileOf(viewer)->path, path)) return viewer;
  // Loaded before the old viewer is touched, so a file that cannot be read leaves the current help
  // on screen.
  std::optional<HelpFile> file = LoadHelpFile(path);
  if (!file) {
    MessageBox(owner, "Cannot open the help file " + std::string(path) + ".", kCaption,
               MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
    return {};
  }
  return OpenViewer(std::move(*file));
}

bool Show(HWND viewer, const HelpTopic& topic) {
  SetDlgItemText(viewer, kTextId, topic.title + "\r\n\r\n" + topic.text);
  ShowWindow(viewer, SW_SHOWNORMAL);
  BringWindowToTop(viewer);
  return true;
}

// The first match in file order wins if numbers or keywords repeat. A keyword has to match as a
// whole, though not in case: "PRINT" finds "print", but "pri" does not.
const HelpTopic* Find(const HelpFile& file, uint16_t command, LParam data) {
  const auto found = std::ranges::find_if(file.topics, [&](const HelpTopic& topic) {
    if (command == HELP_INDEX) return topic.number == file.index;
    if (command == HELP_CONTEXT) return topic.number == data.bits();
    const std::string_view key = data.Text().value_or("");
    return std::ranges::any_of(
        topic.keywords, [&](const std::string& word) { return EqualsIgnoringCase(word, key); });
  });
  return found == file.topics.end() ? nullptr : &*found;
}

}  // namespace

bool WinHelp(HWND owner, std::string_view helpFile, uint16_t command, LParam data) {
  // Quitting comes before the file is looked at, so it needs no valid path and succeeds with no
  // viewer open.
  if (command == HELP_QUIT) {
    if (const HWND viewer = Viewer()) DestroyWindow(viewer);
    return true;
  }
  const HWND viewer = ViewerFor(owner, helpFile);
  if (!viewer) return false;
  // A reference into the viewer's own data, so that a new index outlasts this call.
  HelpFile& file = *FileOf(viewer);
  switch (command) {
    // Nothing is shown for this command; a viewer opened just for it stays hidden until a topic is
    // asked for.
    case HELP_SETINDEX: file.index = data.bits(); return true;
    case HELP_HELPONHELP: return Show(viewer, kHelpOnHelp);
    case HELP_CONTEXT:
    case HELP_INDEX:
    case HELP_KEY: break;
    default: return false;
  }
  if (const HelpTopic* topic = Find(file, command, data)) return Show(viewer, *topic);
  MessageBox(owner, "The help file " + file.path + " has no such topic.", kCaption,
             MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
  return false;
}

std::string HelpViewerText() {
  const HWND viewer = Viewer();
  // Empty as well while a viewer exists but is hidden.
  return viewer && IsWindowVisible(viewer) ? GetDlgItemText(viewer, kTextId) : std::string();
}

}  // namespace parlotte
