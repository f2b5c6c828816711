// Opening a file and showing one of its forms must not wait for all the others.
#include <string>
#include <vector>

#include "app/run.h"
#include "base/format.h"
#include "bench/harness.h"
#include "editor/edited_window.h"
#include "editor/open_save.h"
#include "editor/state.h"
#include "harness/appfile/text_outline_fixture.h"
#include "harness/platform/desktop.h"
#include "language/compiler/make_application.h"

namespace parlotte {
namespace {

// Both the compile step and the editor use this path: OpeningOf writes the program here before any
// timing starts, and each timed pass opens it again.
constexpr char kFile[] = "C:\\forms.run";
constexpr int kRows = 8;

// Takes the number of the row, which also gives its place.
std::string RowOfItems(int row) {
  // The rows stand 0.4 inch apart, counted in whole tenths so that no floating point is needed:
  // row 7 gives 28 tenths, written as 2.8.
  const std::string top = Format("      Top: %d.%d\"\n", row * 4 / 10, row * 4 % 10);
  return Format("    Background Text: Amount %d\n      Left: 0.2\"\n", row) + top +
         Format("    Data Field: df%d\n      Left: 1.5\"\n", row) + top +
         Format("    Pushbutton: pb%d\n      Title: Clear\n      Left: 3.5\"\n", row) + top +
         Format("      Message Actions\n        On VEM_Click\n          Set df%d = ''\n", row);
}

std::string OutlineOf(int forms) {
  std::string lines;
  for (int form = 0; form < forms; ++form) {
    lines += Format("Form Window: frm%d\n  Title: Form %d\n", form, form);
    lines += "  Width: 6\"\n  Height: 4\"\n  Contents\n";
    for (int row = 0; row < kRows; ++row) lines += RowOfItems(row);
  }
  return OutlineText(lines);
}

// Each pass opens the whole file but switches to its last form only. The message loop runs until
// the queue is empty, so the painting of that form counts in the time.
void OpenAndShow(benchmark::State& state) {
  for (auto _ : state) {
    EditorFileOpen(kFile);
    EdcSwitchEditedWindow(EdcWindowsOfType(ItemType::kFormWindow).back());
    if (!EdcEditedWindowHandle()) state.SkipWithError("the form did not open");
    while (const std::optional<MSG> message = PeekMessage(PM_REMOVE)) DispatchMessage(*message);
  }
  // Posted only after the last pass, since the passes need the main window.
  PostMessage(Editor().mainWindow, WM_CLOSE);
}

Measurement OpeningOf(int forms) {
  return [forms](benchmark::State& state) {
    if (!MakeApplication(OutlineOf(forms), kFile, [](uint32_t, std::string_view) {})) {
      return state.SkipWithError("the forms did not compile");
    }
    TestDesktop desktop;
    // Handed over before RunParlotte is called, because the passes run inside the started editor.
    desktop.Later([&] { OpenAndShow(state); });
    RunParlotte(std::vector<std::string>{kFile});
  };
}

// There are 100 times as many forms on the first side, so a cost per form would push the ratio
// towards 100, while a constant cost keeps it near 1.
const Comparison kOpenGrowth("open-growth", OpeningOf(200), OpeningOf(2));

}  // namespace
}  // namespace parlotte
