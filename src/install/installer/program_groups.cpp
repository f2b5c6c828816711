/*
 * Builds Program Manager's groups by sending it DDE commands and waiting for each answer.
 * WsBuildProgmanGroups walks the INF's group lines, has CreateGroup make each group, lets AddItems
 * fill it straight after, and ends with FinishGroups. The conversation lives in the shared
 * installer state: DDEWNDPROC records the server window and its answers there, and WsDdeExecute
 * dispatches DDE messages until it sees them. Connect disables Program Manager's window for the
 * duration, so the code that ends the conversation has to enable it again.
 */
#include "install/installer/program_groups.h"

#include <optional>
#include <string>

#include "base/format.h"
#include "base/text.h"
#include "install/installer/copy_engine.h"
#include "install/installer/dialogs.h"
#include "install/installer/frame.h"
#include "install/installer/inf_reader.h"
#include "install/installer/progress.h"
#include "install/installer/state.h"
#include "install/installer/strings.h"
#include "platform/kernel/files.h"
#include "platform/kernel/paths.h"
#include "platform/kernel/profile.h"
#include "platform/shell/program_manager.h"
#include "platform/shell/win_exec.h"
#include "platform/user/dde.h"
#include "platform/user/message_box.h"
#include "platform/user/metrics.h"
#include "platform/user/user.h"

namespace parlotte {
namespace {

using namespace ws_ids;

constexpr std::string_view kDdeClass = "ddeClass";
constexpr std::string_view kGroupsSection = "progman.groups";
constexpr int kShowMinimized = 2;

enum GroupField : int { kGroupField = 1, kShowCommand = 2 };
enum ItemField : int { kItemTitle = 1, kItemCommand = 2, kItemIcon = 3, kItemIconIndex = 4 };

enum class GroupOutcome { kMade, kSkipped, kNoServer, kLeave };

// WM_DDE_ACK has two meanings here. While Initiate runs it offers a conversation and carries two
// atoms, which the receiver has to delete; afterwards it answers a command, with the status in the
// low word. Answers from a window other than the connected server are ignored, so they cannot end
// a wait.
LResult DDEWNDPROC(HWND window, Message message, WParam wParam, LParam lParam) {
  const HWND partner{wParam};
  const DdeParam param = DdeParam::Unpack(lParam);
  InstallerState& state = Ws();
  switch (message) {
    case WM_DDE_ACK:
      if (state.isInitiating) {
        state.ddeServer = partner;  // The last to answer wins.
        GlobalDeleteAtom(ATOM{param.low});
        GlobalDeleteAtom(ATOM{param.high});
      } else if (partner == state.ddeServer) {
        state.lastAck = param.low;
        state.isAnswered = true;
      }
      return 0;
    case WM_DDE_DATA:
      // Data ends the wait too, but lastAck stays 0, so WsDdeExecute returns 0 for it.
      if (partner == state.ddeServer) state.isAnswered = true;
      return 0;
    case WM_DDE_TERMINATE:
      if (partner == state.ddeServer) {
        PostMessage(partner, WM_DDE_TERMINATE, window);
        // Clearing the server also releases WsDdeExecute, which waits only while its server is
        // still the connected one.
        state.ddeServer = {};
      }
      return 0;
    default: return DefWindowProc(window, message, wParam, lParam);
  }
}

// The server sends its answers to the window that began the conversation, so one window is kept
// and reused for all commands. It is made again only when it no longer exists.
HWND DdeWindow() {
  if (IsWindow(Ws().ddeWindow)) return Ws().ddeWindow;
  if (!GetClassInfo(kDdeClass))
    RegisterClass({.name = std::string(kDdeClass), .procedure = DDEWNDPROC});
  Ws().ddeWindow = CreateWindow({.className = kDdeClass});
  return Ws().ddeWindow;
}

void Initiate() {
  const ATOM application = GlobalAddAtom(kProgramManagerModule);
  const ATOM topic = GlobalAddAtom(kProgramManagerModule);
  // The flag spans just the DdeInitiate call, so an acknowledgement can choose the server only
  // while that call runs.
  Ws().isInitiating = true;
  DdeInitiate(DdeWindow(), application, topic);
  Ws().isInitiating = false;
  GlobalDeleteAtom(application);
  GlobalDeleteAtom(topic);
}

// A live server is reused as it is. Otherwise Program Manager is asked for a conversation, and if
// nobody answers it is started and asked once more. A new server is restored if minimised and then
// disabled, so that the user cannot work in it between the commands.
HWND Connect() {
  if (IsWindow(Ws().ddeServer)) return Ws().ddeServer;
  Ws().ddeServer = {};
  Initiate();
  if (!Ws().ddeServer && WinExec(kProgramManagerModule, SW_SHOWNORMAL)) Initiate();
  if (!Ws().ddeServer) return {};
  BringWindowToTop(Ws().ddeServer);
  if (IsIconic(Ws().ddeServer)) ShowWindow(Ws().ddeServer, SW_RESTORE);
  EnableWindow(Ws().ddeServer, false);
  return Ws().ddeServer;
}

// Program Manager's next window: a tenth of the screen in from each side, two from the bottom.
// It is written whether or not PROGMAN.INI exists yet, which makes the file.
void PlaceProgramManager(const std::string& progmanIni) {
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  WriteProfileString("Settings", "Window",
                     Format("%d %d %d %d 1", width / 10, height / 10, width - width / 10,
                            height - 2 * (height / 10)),
                     progmanIni);
}

struct GroupRun {
  std::string progmanIni;
  std::string name;  // The group's name in Program Manager.
  // False once the user typed a name other than the proposal; CreateUnderNewName then builds its
  // next proposal from the typed name.
  bool isProposed = true;
};

// The stamps are optional: a file that appears counts as a change, while one that is missing both
// times does not.
bool IniChanged(const GroupRun& run, const std::optional<FileStamp>& before) {
  return GetFileStamp(run.progmanIni) != before;
}

// Dialog 811, with the proposal; nothing for Cancel.
std::optional<std::string> AskGroupName(const std::string& proposal) {
  std::string typed;
  const int answer = WsDialogBox(
      WsDialog::kGroupName, [&](HWND dialog, Message message, WParam wParam, LParam) -> LResult {
        if (message == WM_INITDIALOG) {
          WsCenterDialog(dialog);
          SetDlgItemText(dialog, ws_ids::kGroupName, proposal);
          return 1;
        }
        if (message != WM_COMMAND) return 0;
        if (wParam == IDOK) typed = GetDlgItemText(dialog, ws_ids::kGroupName);
        if (wParam == IDOK || wParam == IDCANCEL) EndDialog(dialog, wParam);
        return 1;
      });
  return answer == IDOK ? std::optional(typed) : std::nullopt;
}

// Returns the identifier of the checked button on Continue, or IDCANCEL. The first choice is
// checked at the start, so Continue has an answer even if the user touches nothing.
int AskAboutExistingGroup(std::string_view name) {
  return WsDialogBox(
      WsDialog::kGroupExists, [&](HWND dialog, Message message, WParam wParam, LParam) -> LResult {
        if (message == WM_INITDIALOG) {
          WsCenterDialog(dialog);
          SetDlgItemText(dialog, kGroupText, Format(WsLoadString(WsString::kGroupExists), name));
          CheckRadioButton(dialog, kFirstChoice, kThirdChoice, kFirstChoice);
          return 1;
        }
        if (message != WM_COMMAND) return 0;
        if (wParam == IDCANCEL) EndDialog(dialog, IDCANCEL);
        if (wParam != kCmdContinue) return 1;
        for (uint16_t id : {kFirstChoice, kSecondChoice, kThirdChoice}) {
          if (IsDlgButtonChecked(dialog, id)) EndDialog(dialog, id);
        }
        return 1;
      });
}

// New names until one makes a group: nothing when the user cancels.
std::optional<GroupOutcome> CreateUnderNewName(GroupRun& run) {
  std::string base = run.name;
  int suffix = 1;
  while (true) {
    // For a group "Tools" the proposals run Tools_1, Tools_2 and so on while the user accepts them
    // and they are taken. If the user types "Extra" and that is taken too, the next proposal is
    // Extra_1.
    const std::string proposal = Format("%s_%d", base, suffix);
    const std::optional<std::string> typed = AskGroupName(proposal);
    if (!typed) return std::nullopt;
    run.isProposed = *typed == proposal;
    // Stamped anew in each round, right before the command, so that a change can be credited to
    // this name.
    const std::optional<FileStamp> before = GetFileStamp(run.progmanIni);
    if (!WsProgmanCreateGroup(*typed, false)) return GroupOutcome::kNoServer;
    if (IniChanged(run, before)) {
      run.name = *typed;
      return GroupOutcome::kMade;
    }
    WsMessageBox(Format(WsLoadString(WsString::kCannotCreateGroup), *typed),
                 MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL, Ws().mainWindow);
    if (run.isProposed) {
      ++suffix;
    } else {
      base = *typed;
      suffix = 1;
    }
  }
}

// Tries the INF's name first. An unchanged PROGMAN.INI means that the group was there already, and
// then the user chooses between a new name, replacing the group, skipping it and leaving the
// installation.
GroupOutcome CreateGroup(GroupRun& run) {
  const std::optional<FileStamp> before = GetFileStamp(run.progmanIni);
  if (!WsProgmanCreateGroup(run.name, false)) return GroupOutcome::kNoServer;
  if (IniChanged(run, before)) return GroupOutcome::kMade;
  while (true) {
    switch (AskAboutExistingGroup(run.name)) {
      case kFirstChoice:
        if (std::optional<GroupOutcome> outcome = CreateUnderNewName(run)) return *outcome;
        run.isProposed = true;
        break;  // Cancel starts the group over with its own name.
      case kSecondChoice:
        // No stamp is compared here, because the user has agreed to replace the group; the result
        // depends only on whether Program Manager could be reached.
        return WsProgmanCreateGroup(run.name, true) ? GroupOutcome::kMade : GroupOutcome::kNoServer;
      case kThirdChoice: return GroupOutcome::kSkipped;
      default: return GroupOutcome::kLeave;
    }
  }
}

// A file of the INF, found in the application or the database directory.
std::optional<std::string> FindInstalled(std::string_view name) {
  // The application directory is searched first, so it wins when both hold a file of that name. A
  // directory that is not set is passed over.
  for (const std::string* directory : {&Ws().applicationDirectory, &Ws().databaseDirectory}) {
    if (directory->empty()) continue;
    std::string path = JoinPath(*directory, name);
    if (FileExists(path)) return path;
  }
  return std::nullopt;
}

// The program is the first word's name after its last separator, which ends at a blank or a
// control character; the arguments after it may hold paths of their own.
std::optional<std::string> ResolveCommand(const std::string& command) {
  size_t end = 0;
  while (end < command.size() && static_cast<unsigned char>(command[end]) > ' ') ++end;
  // The search starts at the last character of the first word, so separators in the arguments are
  // not seen. In "C:\APP\TOOL.EXE D:\X.INI" the word ends at 15 and the last separator is at 6,
  // which leaves "TOOL.EXE". An empty command, or a word that ends in a separator, leaves no name
  // and gives nothing.
  const size_t separator = command.find_last_of("\\/:", end == 0 ? 0 : end - 1);
  const size_t start = separator == std::string::npos || separator >= end ? 0 : separator + 1;
  if (start == end) return std::nullopt;
  const std::optional<std::string> program = FindInstalled(command.substr(start, end - start));
  if (!program) return std::nullopt;
  // The directory where the program was found replaces the one in the command; the arguments
  // follow unchanged, with their leading blank.
  return *program + command.substr(end);
}

// Program Manager adds items to its active group, so this must run right after the group was
// created and before another one is.
void AddItems(const CopyEngine& engine, HWND server, std::string_view section) {
  BringWindowToTop(server);
  for (std::optional<InfLine> line = InfFindSection(engine.inf, section); line;
       line = InfNextLine(*line)) {
    const std::string title = InfGetField(*line, kItemTitle).value_or("");
    std::string icon = InfGetField(*line, kItemIcon).value_or("");
    if (!icon.empty()) {
      icon = WsResolveCopyPath(engine, icon);
      // An item whose icon file or program is not installed is left out, so that no icon points to
      // a file that is not there.
      if (!FindInstalled(FileNamePart(icon))) continue;
    }
    const std::optional<std::string> command =
        ResolveCommand(WsResolveCopyPath(engine, InfGetField(*line, kItemCommand).value_or("")));
    if (!command) continue;
    const int iconIndex = std::atoi(InfGetField(*line, kItemIconIndex).value_or("0").c_str());
    WsProgressLine(kLine3, title);
    // An item without an icon file gives, for example, [additem(C:\APP\TOOL.EXE,"Tool",,0)], and
    // Program Manager then takes the icon from the program itself.
    WsDdeExecute(server, Format("[additem(%s,\"%s\",%s,%d)]", *command, title, icon, iconIndex));
  }
}

// The groups shown minimised, the one brought to the front, and Program Manager told to end.
void FinishGroups(std::optional<InfLine> first) {
  const HWND server = Connect();
  if (!server) return;
  std::optional<std::string> front;
  // A line without a show command has its group minimised. Of the lines with one, the first names
  // the group for the front, and the others stay as they are.
  for (std::optional<InfLine> line = first; line; line = InfNextLine(*line)) {
    const std::string name = InfGetField(*line, kGroupField).value_or("");
    if (InfGetField(*line, kShowCommand).value_or("").empty()) {
      WsDdeExecute(server, Format("[showgroup(%s,%d)]", name, kShowMinimized));
    } else if (!front) {
      front = name;
    }
  }
  // For a group that exists, creategroup only activates it. It comes after the showgroup commands
  // so that none of them takes the front away again.
  if (front) WsDdeExecute(server, Format("[creategroup(%s)]", *front));
  EnableWindow(server, true);
  WsDdeExecute(server, "[exitprogman(1)]");
  Ws().ddeServer = {};
}

}  // namespace

// The server must be the one that Connect returned: for another window the wait ends at once and
// the result is 0. The wait also ends when the server's window goes away or it terminates the
// conversation.
int WsDdeExecute(HWND server, std::string_view command) {
  const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, command.size() + 1);
  if (const LockedBlock locked(block); locked) {
    locked.bytes().Put(0, AsBytes(command));
  }
  // Reset before the command is posted, so that the answer to an earlier command is not taken for
  // this one.
  Ws().isAnswered = false;
  Ws().lastAck = 0;
  const HWND client = DdeWindow();
  if (block && PostMessage(server, WM_DDE_EXECUTE, client, DdeParam{0, block}.Pack())) {
    while (!Ws().isAnswered && IsWindow(server) && Ws().ddeServer == server) {
      // Only DDE messages are fetched, so posted input for the installer's windows stays queued
      // during the wait. WM_QUIT passes the filter all the same and is posted again for the outer
      // message loop.
      const MSG message = GetMessage({.first = WM_DDE_FIRST, .last = WM_DDE_LAST});
      if (message.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(message.wParam));
        break;
      }
      DispatchMessage(message);
    }
  }
  GlobalFree(block);
  // The wait may have ended without an answer, so both are checked: a refusal arrives as an answer
  // without the DDE_fAck bit.
  return Ws().isAnswered && (Ws().lastAck & DDE_fAck) ? 1 : 0;
}

// The handle tells only that Program Manager was reached, not that it made the group, which is why
// CreateGroup compares the file stamps.
HWND WsProgmanCreateGroup(std::string_view name, bool replace) {
  const HWND server = Connect();
  if (!server) return {};
  if (replace) WsDdeExecute(server, Format("[deletegroup(%s)]", name));
  WsDdeExecute(server, Format("[creategroup(%s)]", name));
  return server;
}

int WsBuildProgmanGroups(const CopyEngine& engine) {
  const std::string progmanIni =
      SearchFile(kProgramManagerIni).value_or(JoinPath(kWindowsDirectory, kProgramManagerIni));
  // Done before the first command, as the file has to exist and be settled when CreateGroup takes
  // its first stamp.
  PlaceProgramManager(progmanIni);
  const std::optional<InfLine> first = InfFindSection(engine.inf, kGroupsSection);
  if (!first) return 0;
  WsProgressOpen(Ws().mainWindow);
  WsProgressLine(kLine1, WsLoadString(WsString::kBuildingGroups));
  // One step for each group line, whatever becomes of the group.
  WsProgressRange(InfCountLines(first));
  for (std::optional<InfLine> line = first; line; line = InfNextLine(*line)) {
    const std::string section = InfGetField(*line, kGroupField).value_or("");
    WsProgressLine(kLine2, section);
    GroupRun run{.progmanIni = progmanIni, .name = section};
    const GroupOutcome outcome = CreateGroup(run);
    // Leaving gives Program Manager back to the user's control before ending it, and closes the
    // progress dialog before its owner, the main window, is destroyed.
    if (outcome == GroupOutcome::kLeave) {
      if (const HWND server = Connect()) {
        EnableWindow(server, true);
        WsDdeExecute(server, "[exitprogman(1)]");
      }
      Ws().ddeServer = {};
      WsProgressClose();
      DestroyWindow(Ws().mainWindow);
      return 0;
    }
    // The items come from the section that the INF names, even when the user gave the group
    // another name. Skipped groups get none.
    if (outcome == GroupOutcome::kMade) AddItems(engine, Ws().ddeServer, section);
    WsProgressAdvance(1);
  }
  FinishGroups(first);
  WsProgressClose();
  return 1;
}

}  // namespace parlotte
