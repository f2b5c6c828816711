/*
 * Builds message texts from the string table and shows them in task-modal boxes, or hands them to
 * the route that replaces the screen. The id and text variants end in AppMessageBox, which notes
 * that a box was shown until TakeMessageBoxShown reads and clears the note.
 */
#include "services/message_box.h"

#include <string>
#include <utility>

#include "platform/user/input.h"
#include "platform/user/window.h"
#include "resources/string_id.h"
#include "services/state.h"

namespace parlotte {
namespace {

constexpr size_t kLongestMessage = 511;

std::string MessageText(StringId id, FormatArgs arguments) {
  const std::string_view format = LoadString(id);
  // An id without text still gives a box that tells which one it was.
  if (format.empty()) return Format("Error ID %u!", id);
  return FormatList(format, arguments).substr(0, kLongestMessage);
}

int ShowBox(HWND owner, std::string_view text, std::string_view caption, uint16_t style) {
  // Read before the box opens and set again afterwards, if that window still exists.
  const HWND systemModal = GetSysModalWindow();
  const int answer = MessageBox(OwnerWindowChoose(owner), text, caption, style | MB_TASKMODAL);
  if (IsWindow(systemModal)) SetSysModalWindow(systemModal);
  return answer;
}

}  // namespace

HWND OwnerWindowChoose(HWND window) {
  const ServiceSettings& settings = Services();
  if (window == kNoOwner) return {};
  if (window)
    return window == settings.mainWindow && settings.mainWindowOwnsNothing ? HWND{} : window;
  const HWND focus = GetFocus();
  return focus ? focus : GetActiveWindow();
}

int AppMessageBox(HWND owner, std::string_view text, std::string_view caption, uint16_t style) {
  // Set ahead of the route, so that routed boxes count as well.
  services::GetState().messageBoxShown = true;
  if (Services().boxRoute) return Services().boxRoute(text, style);

  int answer = 0;
  Services().hooks.withApplicationOutline([&] { answer = ShowBox(owner, text, caption, style); });
  return answer;
}

int MessageBoxIdV(HWND owner, StringId format, uint16_t style, FormatArgs arguments) {
  // A copy, so the caption stays valid if the settings change while the box is open.
  const std::string caption = Services().programName;
  return AppMessageBox(owner, MessageText(format, arguments), caption, style);
}

bool TakeMessageBoxShown() { return std::exchange(services::GetState().messageBoxShown, false); }

}  // namespace parlotte
