// Windows that write down the messages they get, and whose answers a test can supply.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/user/user.h"

namespace parlotte {

// Gives nothing to leave a message to the default procedure.
using ProbeHandler = std::function<std::optional<LResult>(HWND, Message, WParam, LParam)>;

class Probes {
 public:
  // The name is also the window's text.
  HWND Make(std::string name, uint32_t style, RECT rect, HWND parent = {},
            ProbeHandler handler = {});
  HWND MakeTop(std::string name, RECT rect = {100, 100, 500, 400}, ProbeHandler handler = {});
  HWND MakeChild(std::string name, HWND parent, RECT rect = {10, 10, 110, 60},
                 ProbeHandler handler = {});
  static void SetHandler(HWND window, ProbeHandler handler);

  // Both empty the log. The first gives the messages that have one of these names, as in
  // "form:CREATE field:SETFOCUS".
  std::string Take(std::string_view names);
  std::vector<MSG> TakeAll(Message message);

 private:
  struct Probe;
  struct Entry {
    std::string window;
    MSG message;
  };

  static LResult Procedure(HWND window, Message message, WParam wParam, LParam lParam);

  std::vector<Entry> log_;
};

}  // namespace parlotte
