/*
 * Logs each message that a probe window gets and lets a handler answer it before the default
 * procedure does. Make passes a Probe through the creation parameter, and Procedure attaches it to
 * the window and finds it again for later messages. All windows of one Probes object share its
 * log, so the entries show the order of messages across windows; Take and TakeAll read that log
 * and empty it.
 */
#include "harness/platform/probe.h"

#include <algorithm>
#include <map>

#include "base/text.h"
#include "platform/gdi/color.h"

namespace parlotte {
namespace {

constexpr std::string_view kProbeClass = "Probe";

// An unknown name throws, so a misspelt one fails the test instead of matching nothing.
Message MessageNamed(std::string_view name) {
  static const std::map<std::string_view, Message> kMessages = {
      {"NCCREATE", WM_NCCREATE},
      {"NCCALCSIZE", WM_NCCALCSIZE},
      {"CREATE", WM_CREATE},
      {"SIZE", WM_SIZE},
      {"MOVE", WM_MOVE},
      {"SHOWWINDOW", WM_SHOWWINDOW},
      {"PARENTNOTIFY", WM_PARENTNOTIFY},
      {"DESTROY", WM_DESTROY},
      {"NCDESTROY", WM_NCDESTROY},
      {"NCACTIVATE", WM_NCACTIVATE},
      {"ACTIVATE", WM_ACTIVATE},
      {"SETFOCUS", WM_SETFOCUS},
      {"KILLFOCUS", WM_KILLFOCUS},
      {"PAINT", WM_PAINT},
      {"MOUSEACTIVATE", WM_MOUSEACTIVATE},
      {"LBUTTONDOWN", WM_LBUTTONDOWN},
      {"LBUTTONUP", WM_LBUTTONUP},
      {"LBUTTONDBLCLK", WM_LBUTTONDBLCLK},
      {"ENTERMENULOOP", WM_ENTERMENULOOP},
      {"INITMENU", WM_INITMENU},
      {"INITMENUPOPUP", WM_INITMENUPOPUP},
      {"EXITMENULOOP", WM_EXITMENULOOP},
      {"COMMAND", WM_COMMAND},
      {"QUERYENDSESSION", WM_QUERYENDSESSION},
      {"ENDSESSION", WM_ENDSESSION},
  };
  return kMessages.at(name);
}

}  // namespace

// Points back to the log's owner, which must therefore outlive the windows: they still log while
// they are being destroyed. DesktopTest declares its probes before its desktop for this order.
struct Probes::Probe {
  Probes* probes;
  std::string name;
  ProbeHandler handler;
};

LResult Probes::Procedure(HWND window, Message message, WParam wParam, LParam lParam) {
  // Attached before the lookup below, so that WM_NCCREATE itself is logged and offered to the
  // handler.
  if (const auto* create = lParam.Get<CREATESTRUCT>(); create && message == WM_NCCREATE) {
    AttachToWindow<Probe>(window, *create->param.Get<Probe>());
  }
  if (const Probe* probe = WindowAttachment<Probe>(window)) {
    // Logged before the handler runs, so a message comes ahead of those that its handler causes.
    probe->probes->log_.push_back({probe->name, {window, message, wParam, lParam}});
    // A copy, because the handler may call SetHandler or destroy its window while it runs.
    const ProbeHandler handler = probe->handler;
    if (const auto answer = handler ? handler(window, message, wParam, lParam) : std::nullopt) {
      return *answer;
    }
  }
  return DefWindowProc(window, message, wParam, lParam);
}

HWND Probes::Make(std::string name, uint32_t style, RECT rect, HWND parent, ProbeHandler handler) {
  RegisterClass({.name = std::string(kProbeClass),
                 .procedure = Procedure,
                 .style = CS_DBLCLKS,
                 .background = GetSysColorBrush(COLOR_WINDOW),
                 .cursor = LoadCursor(IDC_ARROW)});
  Probe probe{this, std::move(name), std::move(handler)};
  // The text comes from the probe, since the name has been moved there.
  return CreateWindow({.className = kProbeClass,
                       .text = probe.name,
                       .style = style,
                       .x = rect.left,
                       .y = rect.top,
                       .cx = rect.width(),
                       .cy = rect.height(),
                       .parent = parent,
                       .param = &probe});
}

HWND Probes::MakeTop(std::string name, RECT rect, ProbeHandler handler) {
  return Make(std::move(name), WS_OVERLAPPEDWINDOW | WS_VISIBLE, rect, {}, std::move(handler));
}

HWND Probes::MakeChild(std::string name, HWND parent, RECT rect, ProbeHandler handler) {
  return Make(std::move(name), WS_CHILD | WS_VISIBLE, rect, parent, std::move(handler));
}

// The window must be a live one that Make has created.
void Probes::SetHandler(HWND window, ProbeHandler handler) {
  WindowAttachment<Probe>(window)->handler = std::move(handler);
}

std::string Probes::Take(std::string_view names) {
  std::string found;
  // Empties the whole log, including the messages that were not asked for. With "SIZE PAINT", a
  // logged MOVE is lost, and the rest come in the order of arrival, not in that of the names.
  for (const Entry& entry : std::exchange(log_, {})) {
    for (std::string_view name : Split(names, ' ')) {
      if (MessageNamed(name) != entry.message.message) continue;
      found += (found.empty() ? "" : " ") + entry.window + ":" + std::string(name);
    }
  }
  return found;
}

std::vector<MSG> Probes::TakeAll(Message message) {
  std::vector<MSG> found;
  for (const Entry& entry : std::exchange(log_, {})) {
    if (entry.message.message == message) found.push_back(entry.message);
  }
  return found;
}

}  // namespace parlotte
