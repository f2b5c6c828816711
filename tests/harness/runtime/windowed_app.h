// A Vex program that runs on a test desktop, with the window layer and the built-ins.
//
//   WindowedApp app(R"(
//     Form Window: frmMain
//       Contents
//         Data Field: dfName
//   )");
//   ASSERT_TRUE(app.Run()) << app.errors();
//   app.ExpectValues({{"VexSetWindowText(frmMain.dfName, 'Ann')", "1"}});
//   app.desktop.Click(app["dfName"]);
#pragma once

#include "harness/builtins/windowless_app.h"
#include "harness/runtime/item_windows.h"

namespace parlotte {

class WindowedApp : public WindowLayer, private BuiltinsSession, public VexApp {
 public:
  explicit WindowedApp(std::string_view program);
  ~WindowedApp() { Stop(); }

  // Starts the run and lets its windows settle.
  bool Run();
  // Ends it as the main loop would.
  void Stop();
};

}  // namespace parlotte
