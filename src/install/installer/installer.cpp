#include "install/installer/installer.h"

#include <optional>

#include "base/format.h"
#include "base/host_file.h"
#include "base/text.h"
#include "install/installer/autoexec_dialogs.h"
#include "install/installer/command_line.h"
#include "install/installer/completion.h"
#include "install/installer/controls.h"
#include "install/installer/copy_dialogs.h"
#include "install/installer/destinations.h"
#include "install/installer/directories.h"
#include "install/installer/frame.h"
#include "install/installer/inf_reader.h"
#include "install/installer/mode_dialogs.h"
#include "install/installer/profile_edits.h"
#include "install/installer/program_groups.h"
#include "install/installer/progress.h"
#include "install/installer/run_and_wait.h"
#include "install/installer/state.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/files.h"
#include "platform/kernel/paths.h"
#include "platform/user/message_box.h"
#include "platform/user/user.h"

namespace parlotte {
namespace {

constexpr std::string_view kMainClass = "Brenlow";
constexpr std::string_view kComponentSection = "app.copy.appstuff";
constexpr std::string_view kSqlLibrary = "HALVICK.DLL";
constexpr std::string_view kTemporaryName = "TMP";
constexpr int kMonochromeColors = 2;
constexpr int kRemoteDeselected = 1;  // The component that the remote repository replaces.

enum class Step { kAgain, kGoOn, kEnd, kFail };

InstallDirectories Directories() {
  return {.source = Ws().sourceDirectory,
          .application = Ws().applicationDirectory,
          .database = Ws().databaseDirectory,
          .third = Ws().thirdDirectory,
          .temporary = JoinPath(Ws().applicationDirectory, kTemporaryName),
          .isApplicationTyped = Ws().isApplicationTyped,
          .isDatabaseTyped = Ws().isDatabaseTyped};
}

// Leaving early: the temporary files go, and so does the main window, which ends the copying.
void LeaveEarly() {
  if (!WsConfirm(WsString::kConfirmExit)) return;
  while (WsProgressIsOpen()) WsProgressClose();
  const std::string temporary = Directories().temporary;
  for (const DirectoryEntry& entry : ListDirectory(temporary)) {
    DeleteFile(JoinPath(temporary, entry.name));
  }
  RemoveDirectory(temporary);
  DestroyWindow(Ws().mainWindow);
}

LResult MainWindowProc(HWND window, Message message, WParam wParam, LParam lParam) {
  if (message == WM_COMMAND && wParam == kCmdExitInstall) return LeaveEarly(), 0;
  if (message == WM_DESTROY) {
    Ws().mainWindow = {};
    PostQuitMessage(0);
  }
  return DefWindowProc(window, message, wParam, lParam);
}

std::optional<InfImage>& LoadedInf() {
  static std::optional<InfImage> inf;
  return inf;
}

bool FindAndLoadInf() {
  const std::string_view name = WsLoadString(WsString::kInfName);
  WsHourglass(true);
  const std::optional<std::string> path = Ws().sourceDirectory.empty()
                                              ? SearchFile(name)
                                              : SearchFile(JoinPath(Ws().sourceDirectory, name));
  if (!path) {
    WsMessageBox(Format(WsLoadString(WsString::kCannotFindInf), name), MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  std::optional<File> file = File::Open(*path);
  LoadedInf() = file ? InfLoad(*file) : std::nullopt;
  if (!LoadedInf()) {
    WsMessageBox(WsLoadString(WsString::kNoMemoryForInf), MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  Ws().inf = &*LoadedInf();
  return true;
}

bool CreateMainWindow() {
  if (!GetClassInfo(kMainClass) &&
      !RegisterClass({.name = std::string(kMainClass),
                      .procedure = MainWindowProc,
                      .style = CS_BYTEALIGNCLIENT | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                      .background = GetSysColorBrush(COLOR_WINDOW),
                      .cursor = LoadCursor(IDC_ARROW)})) {
    return false;
  }
  if (!WsRegisterControlClasses()) return false;
  Ws().mainWindow = CreateWindow({.className = kMainClass,
                                  .text = WsLoadString(WsString::kInfName),
                                  .style = WS_OVERLAPPEDWINDOW});
  return IsWindow(Ws().mainWindow);
}

bool WsInitInstance() {
  if (!FindAndLoadInf()) return false;
  const InfImage& inf = *Ws().inf;
  if (std::optional<std::string> caption = InfGetValue(inf, "dialog.caption")) {
    Ws().caption = *caption;
  }
  {
    const HDC screen = GetDC({});
    Ws().isMonochrome = GetDeviceCaps(screen, NUMCOLORS) == kMonochromeColors;
    ReleaseDC(screen);
  }
  if (!CreateMainWindow()) return false;
  if (Ws().sourceDirectory.empty()) Ws().sourceDirectory = GetCurrentDirectory();
  Ws().applicationDirectory = InfGetValue(inf, "data.appdefdir").value_or("");
  Ws().databaseDirectory = InfGetValue(inf, "data.sqldefdir").value_or("");
  Ws().componentCount = static_cast<size_t>(InfCountLines(InfFindSection(inf, kComponentSection)));
  Ws().isSelected.fill(true);
  WsHourglass(false);
  return Ws().componentCount > 0 && Ws().componentCount <= kMaxComponents;
}

// Calls `visit` with the copy section of every selected component; 0 at the first malformed
// line or the first 0 from `visit`.
int WsForEachComponent(const std::function<int(std::string_view section)>& visit) {
  size_t index = 0;
  for (std::optional<InfLine> line = InfFindSection(*Ws().inf, kComponentSection); line;
       line = InfNextLine(*line), ++index) {
    if (index >= kMaxComponents || !Ws().isSelected[index]) continue;
    const std::string field = InfGetField(*line, 1).value_or("");
    if (!field.starts_with('#')) return 0;
    if (visit(std::string_view(field).substr(1)) == 0) return 0;
  }
  return 1;
}

void WsScanComponentKinds() {
  Ws().hasRepository = Ws().hasQueryTool = false;
  WsForEachComponent([](std::string_view section) {
    for (auto [keyword, flag] : {std::pair{"grollway", &Ws().hasRepository},
                                 std::pair<const char*, bool*>{"corvat", nullptr},
                                 std::pair{"fennick", &Ws().hasQueryTool}}) {
      if (ToLower(section).find(keyword) == std::string::npos) continue;
      if (flag) *flag = true;
      break;
    }
    return 1;
  });
}

Step ChooseHowToInstall() {
  switch (WsAskMode()) {
    case kCmdWithDefaults: return WsAskDirectories() == IDOK ? Step::kGoOn : Step::kAgain;
    case kCmdWithOptions: return WsAskOptions() == IDOK ? Step::kGoOn : Step::kAgain;
    case kCmdDefaultsRemote:
      if (WsAskDirectories() != IDOK) return Step::kAgain;
      Ws().isRemote = true;
      Ws().isSelected[kRemoteDeselected] = false;
      return Step::kGoOn;
    default: return Step::kEnd;
  }
}

// Every level of the application directory, and TMP in it.
void PrepareDirectories() {
  Ws().applicationDirectory = WsQualifyDirectory(Ws().applicationDirectory);
  Ws().databaseDirectory = WsQualifyDirectory(Ws().databaseDirectory);
  // One that the installer may not use is made nowhere, and the copy refuses it.
  if (WsCheckDestination(Directories(), Ws().applicationDirectory) != kCopyDone) return;
  std::string level;
  for (std::string_view part : Split(Ws().applicationDirectory, '\\')) {
    level = level.empty() ? std::string(part) : JoinPath(level, part);
    if (level.size() > 2 && !DirectoryExists(level)) CreateDirectory(level);
  }
  // A directory that cannot be made stays the destination, for the copy to report: the files
  // never go elsewhere unasked.
  SetCurrentDirectory(Ws().applicationDirectory);
  CreateDirectory(Directories().temporary);
}

void RemoveTemporaryDirectory(const std::string& temporary) {
  for (const DirectoryEntry& entry : ListDirectory(temporary)) {
    DeleteFile(JoinPath(temporary, entry.name));
  }
  RemoveDirectory(temporary);
}

// The disk ids from the lowest to the highest: digits first, then letters.
int DiskOrder(int disk) { return IsDigit(static_cast<char>(disk)) ? disk - '0' : disk - 'a' + 10; }

Step CopyFiles(CopyEngine& engine) {
  WsProgressOpen(Ws().mainWindow);
  WsProgressLine(ws_ids::kLine1, WsLoadString(WsString::kCopyingFiles));
  WsProgressRange(static_cast<int>((engine.totals.bytesToCopy + 1023) / 1024));
  engine.installed = InfGetValue(engine.inf, "data.installed").has_value();
  std::vector<int> disks;
  for (int disk = engine.totals.lowestDisk; disk <= engine.totals.highestDisk; ++disk) {
    if (IsDigit(static_cast<char>(disk)) || (disk >= 'a' && disk <= 'z')) disks.push_back(disk);
  }
  std::sort(disks.begin(), disks.end(), [](int a, int b) { return DiskOrder(a) < DiskOrder(b); });
  for (int disk : disks) {
    engine.currentDisk = disk;
    engine.BeginTraversal();
    if (!IsWindow(Ws().mainWindow) ||
        !WsForEachComponent([&](std::string_view s) { return WsCopySection(engine, s); })) {
      RemoveTemporaryDirectory(engine.directories.temporary);
      WsProgressClose();
      return Step::kFail;
    }
  }
  RemoveTemporaryDirectory(engine.directories.temporary);
  WsProgressClose();
  return Step::kGoOn;
}

Step Prescan(CopyEngine& engine) {
  engine.directories = Directories();
  engine.totals = {};
  engine.moduleInUse = false;
  engine.BeginTraversal();
  WsScanComponentKinds();
  if (!WsForEachComponent([&](std::string_view s) { return WsPrescanSection(engine, s); })) {
    return engine.moduleInUse ? Step::kAgain : Step::kFail;
  }
  return WsCheckFreeSpace(engine.totals.space) ? Step::kGoOn : Step::kAgain;
}

// The configuration program of a component, run in the application directory.
void Configure(std::string_view key, WsString failure, bool needsExitCode) {
  const std::optional<std::string> command = InfGetValue(*Ws().inf, key);
  if (!command) return;
  SetCurrentDirectory(Ws().applicationDirectory);
  const std::string expanded = WsExpandPathMacros(*command, Directories()).value_or(*command);
  const ExecResult result = WsExecAndWait(expanded);
  if (!result.started || (needsExitCode && result.code != kExecRan)) {
    WsMessageBox(WsLoadString(failure), MB_OK | MB_ICONEXCLAMATION, Ws().mainWindow);
  }
}

int FinishInstallation(const CopyEngine& engine) {
  if (std::optional<AutoexecEdit> edit = WsReadAutoexec(Ws().applicationDirectory)) {
    if (!WsOfferAutoexec(*edit)) {
      DestroyWindow(Ws().mainWindow);
      return 0;
    }
  }
  WsWriteProfiles(*Ws().inf, Directories());
  WsHourglass(true);
  WsBuildProgmanGroups(engine);
  WsHourglass(false);
  // Found, the SQL library shows that the PATH in force already leads to what was installed.
  const bool autoexecIsCurrent = SearchFile(kSqlLibrary).has_value();
  if (Ws().hasQueryTool) Configure("data.fnksetup", WsString::kQueryToolFailed, true);
  if (Ws().hasRepository) {
    Configure(Ws().isRemote ? "data.grlInstRemote" : "data.grlInstLocal",
              WsString::kRepositoryFailed, false);
  }
  WsShowCompletion(autoexecIsCurrent);
  return 1;
}

int RunFlow() {
  CopyEngine* engineAddress = nullptr;
  CopyEngine engine(*Ws().inf, WsCopyHooks(engineAddress));
  engineAddress = &engine;
  while (true) {
    const Step chosen = ChooseHowToInstall();
    if (chosen == Step::kAgain) continue;
    if (chosen == Step::kEnd) {
      DestroyWindow(Ws().mainWindow);
      return 1;
    }
    PrepareDirectories();
    const Step scanned = Prescan(engine);
    if (scanned == Step::kAgain) continue;
    if (scanned == Step::kFail || CopyFiles(engine) == Step::kFail) return 0;
    return FinishInstallation(engine);
  }
}

// A temporary copy of the installer deletes itself, once nothing else has it open.
void WsDeleteSelf() {
  if (!Ws().deletesSelf || Ws().programFile.empty()) return;
  DeleteFile(Ws().programFile);
}

}  // namespace

int WsRunInstall(std::span<const std::string> arguments, std::string programFile) {
  FailWritesPastSizeLimit();  // A copy that meets the limit is a failed copy.
  WsResetState();
  LoadedInf().reset();
  Ws().programFile = std::move(programFile);
  const InstallerCommandLine commandLine = WsParseCommandLine(arguments);
  Ws().deletesSelf = commandLine.deletesSelf;
  Ws().sourceDirectory = commandLine.sourceDirectory;
  int result = 0;
  if (commandLine.kind == InstallerCommandLine::Kind::kInvalid) {
    WsMessageBox(WsLoadString(WsString::kBadArguments), MB_OK | MB_ICONEXCLAMATION);
  } else if (commandLine.kind == InstallerCommandLine::Kind::kCopy) {
    WsCopyOneFile(commandLine);
    result = 1;
  } else if (WsInitInstance()) {
    result = RunFlow();
  }
  if (IsWindow(Ws().mainWindow)) DestroyWindow(Ws().mainWindow);
  WsDeleteSelf();
  return result;
}

}  // namespace parlotte
