// Opens any bytes as an application file and runs it: the run's start, the start-up and create
// handlers, the SQL that they prepare, and the first events of its windows. Damage must end in a
// message, and the run must stop cleanly.
#include "appfile/app_file.h"
#include "base/bytes.h"
#include "harness/base/test_files.h"
#include "harness/builtins/windowless_app.h"
#include "harness/runtime/item_windows.h"
#include "harness/services/message_boxes.h"
#include "language/interpreter/errors.h"
#include "language/interpreter/run.h"
#include "outline/outlines.h"
#include "platform/host/headless_host.h"
#include "platform/user/user.h"
#include "services/non_local_exit.h"
#include "windows/destruction.h"

namespace parlotte {
namespace {

constexpr uint32_t kTimePassed = 1500;
constexpr int kMostEscapes = 20;

// A dialog that waits for its user is sent Escape, a few times for each input.
struct Session : BuiltinsSession {
  Session() {
    layer.desktop.host().SetDirector([this](bool isBusy) {
      if (isBusy || escapes >= kMostEscapes) return false;
      ++escapes;
      layer.desktop.gestures().Press({VK_ESCAPE});
      return true;
    });
  }

  ScratchHome home;
  WindowLayer layer;
  int escapes = 0;
};

// Whatever damage comes to light ends the run, as the main loop sees to; so does a dialog that
// Escape cannot end.
template <typename Action>
void Guarded(Action&& action) {
  try {
    ExcCatch(action);
  } catch (const DamagedData&) {
  } catch (const Stalled&) {
  }
}

void WorkTheWindows(TestDesktop& desktop) {
  desktop.Pump();
  for (const HWND window : TopLevelWindows()) {
    if (IsWindowVisible(window) && IsWindowEnabled(window)) desktop.Click(window);
  }
  desktop.Press("Tab Tab Enter");
  desktop.PassTime(kTimePassed);
  desktop.Pump();
}

}  // namespace
}  // namespace parlotte

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace parlotte;
  static Session& session = *new Session;  // For every input; never torn down.
  const MessageBoxes boxes;
  session.escapes = 0;
  PutFile(ScratchPath("drive_c/fuzz.run"), ConstBytes(data, size).Chars());
  const OutlineSlot slot = AppFileRead("fuzz.run");
  if (slot != OutlineSlot::kNone) {
    Guarded([] {
      ExecClearHalt();
      if (ExecPrepareRun()) ExecRunStart();
    });
    Guarded([&] { WorkTheWindows(session.layer.desktop); });
    Guarded([] {
      WndDestroyAppWindows();
      if (ExecIsRunning()) ExecRunStop();
      WndDestroyAppWindows();
    });
  }
  OutShutDown();
  return 0;
}
