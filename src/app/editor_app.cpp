// The application object: brings the folders up in their order, joins them through their hooks, and
// takes them down again.

#include <cstdlib>
#include <optional>

#include "app/command_line.h"
#include "app/main_loop.h"
#include "app/run.h"
#include "base/host_file.h"
#include "builtins/lifecycle.h"
#include "editor/commands.h"
#include "editor/main_window.h"
#include "editor/open_save.h"
#include "editor/properties/object_commands.h"
#include "editor/run_control.h"
#include "language/interpreter/debugger.h"
#include "language/interpreter/errors.h"
#include "language/interpreter/hooks.h"
#include "language/interpreter/run.h"
#include "outline/outlines.h"
#include "platform/user/application.h"
#include "platform/user/message_box.h"
#include "platform/user/queue.h"
#include "resources/editor/commands.h"
#include "runtime/window_hooks.h"
#include "services/dialogs.h"
#include "services/low_memory.h"
#include "services/services.h"
#include "support/controls3d/controls3d.h"
#include "support/formats/country_profile.h"
#include "windows/destruction.h"
#include "windows/layer.h"
#include "windows/pictures/ole_objects.h"

namespace parlotte {
namespace {

void FillServiceHooks() {
  ServiceHooks& hooks = Services().hooks;
  hooks.withApplicationOutline = [](const std::function<void()>& body) {
    const OutlineScope scope(EdcHasApplication() ? OutApplicationSlot() : OutCurrentSlot());
    body();
  };
  hooks.isApplicationRunning = ExecIsRunning;
  hooks.haltApplication = VexQuit;
  hooks.isEditorWindow = [](HWND window) { return window == Editor().mainWindow; };
  hooks.staysEnabledDuringRun = [](HWND window) {
    return window == Editor().mainWindow || ExecIsDebuggerWindow(window);
  };
}

void FillInterpreterHooks() {
  InterpreterHooks& hooks = ExecHooks();
  hooks.mainWindow = [] { return Editor().mainWindow; };
  hooks.translateMainAccelerator = EdcTranslateAccelerator;
  hooks.dispatchMessage = AppDispatchMessage;
  hooks.runStarting = EdcRunStarting;
}

class EditorApp : public CWinApp {
 public:
  explicit EditorApp(CommandLine commandLine) : commandLine_(std::move(commandLine)) {}

  // However far start-up came, and however the program ends.
  ~EditorApp() override { Shutdown(); }

 private:
  bool InitInstance() override { return AppStartEngine(); }

  // Every window of the session is asked, and ends with the program, under option -X.
  int ExitInstance() override {
    Shutdown();
    if (commandLine_.endsSession) ExitWindows();
    return 0;
  }

  void Shutdown() {
    if (std::exchange(isShutDown_, true)) return;
    WndDestroyAppWindows();
    if (ExecIsRunning()) ExecRunStop();
    EdcShutdown();
    BuiltinsShutdown();
    ObjUnregisterClient(WndOleClient());
    WndShutdown();
    OutShutDown();
    ResetServices();
  }

  // To leave before the main loop, by an option or the "Exit" button, is no failure.
  void Run() override {
    if (commandLine_.endsBeforeOpening) return;
    if (!OpenStartupFile()) return;
    if (commandLine_.endsAfterOpening) return;
    if (commandLine_.runs) PostMessage(Editor().mainWindow, WM_COMMAND, kCmdRun);
    AppRun();
  }

  // Whoever named the file on a terminal reads there too why it does not open.
  bool OpenStartupFile() {
    std::optional<MessageBoxEcho> echo;
    if (!commandLine_.fileName.empty()) echo.emplace();
    return EditorFileOpen(commandLine_.fileName, commandLine_.headerOffset);
  }

  bool AppStartEngine() {
    Services().hideProgressCancel = commandLine_.hidesCancel;
    Services().messageHandlingOff = commandLine_.neverPumps;
    ExecRunOptions() = {.ignoreBreakPoints = commandLine_.ignoresBreakPoints,
                        .neverPump = commandLine_.neverPumps};
    FillServiceHooks();
    FmtResetDefaultProfile();
    Register3dControls();
    if (!WndStartup()) return false;
    WndSetOleClient(ObjRegisterClient(Services().programName, AedOleObjectNotify));
    ObjSetServerWindowHook([](HWND server, bool isOpen) {
      if (isOpen) return AppAddModelessDialog(server);
      AppRemoveModelessDialog(server);
    });
    WndRuntimeStartup();
    BuiltinsStartup();
    FillInterpreterHooks();
    return EdcStartup({.isLibraryEditor = commandLine_.isLibraryEditor,
                       .offersEditableCheckBox = !commandLine_.neverPumps,
                       .applicationArguments = commandLine_.applicationArguments,
                       .endSession = [this] { Shutdown(); }});
  }

  CommandLine commandLine_;
  LowMemoryGuard lowMemoryGuard_;
  bool isShutDown_ = false;
};

}  // namespace

int RunParlotte(std::span<const std::string> arguments) {
  FailWritesPastSizeLimit();  // A save that meets the limit is a failed save.
  try {
    return EditorApp(AppParseCommandLine(arguments)).Main();
  } catch (const OutOfMemoryExit&) {
    return EXIT_FAILURE;
  }
}

}  // namespace parlotte
