// Windows made from a small text outline, on a test desktop. Functions of the test stand in for the
// application's message actions, and what the application would hear is noted.
//
//   ItemWindows app(R"(
//     Form Window: frmMain
//       Contents
//         Pushbutton: pbOk
//   )");
//   app.Open("frmMain");
//   app.desktop.Click(app["pbOk"]);
//   EXPECT_EQ(app.TakeEvents({VEM_Click}), "pbOk:Click");
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "harness/platform/desktop.h"
#include "windows/app_messages.h"
#include "windows/window_data.h"

namespace parlotte {

// A test desktop with the window layer and the runtime's hooks, and the keys of live forms.
class WindowLayer {
 public:
  WindowLayer();
  ~WindowLayer();
  WindowLayer(const WindowLayer&) = delete;
  WindowLayer& operator=(const WindowLayer&) = delete;

  // The uppermost window whose item has that name or text; null if there is none.
  HWND operator[](std::string_view name) const;

  // What the main loop does with the keys of live windows. True if it has used the message.
  static bool TranslateKeys(const MSG& message);

  TestDesktop desktop;
};

class ItemWindows : public WindowLayer {
 public:
  using Action = std::function<std::optional<int32_t>(const MSG& message)>;

  explicit ItemWindows(std::string_view outline);
  ~ItemWindows();

  HWND Open(std::string_view name, WindowMode mode = WindowMode::kRun, HWND parent = {});

  void On(std::string_view name, Message message, Action action);
  // An action that only returns a value.
  void Answer(std::string_view name, Message message, int32_t value);

  // Those of the given messages that were sent since the last call, as "dfName:Validate
  // pbOk:Click".
  std::string TakeEvents(std::initializer_list<Message> messages);

  bool staticsAsWindows = false;

 private:
  struct Event {
    std::string name;
    Message message;
  };

  std::optional<int32_t> RunAction(const MSG& message);

  OutlineSlot slot_;
  std::map<std::pair<std::string, Message>, Action> actions_;
  std::vector<Event> events_;
};

}  // namespace parlotte
