// Accelerators.

#include "platform/user/menus/menu_record.h"
#include "platform/user/user.h"

namespace parlotte {
namespace {

// The mask is compared for equality below, so one modifier too many spoils a match: with Control
// and Shift down, an entry with just FCONTROL is not found.
uint8_t ModifiersDown() {
  return (IsKeyDown(VK_SHIFT) ? FSHIFT : 0) | (IsKeyDown(VK_CONTROL) ? FCONTROL : 0) |
         (IsKeyDown(VK_MENU) ? FALT : 0);
}

// Lets the window bring the command's menu up to date, as if it were opened, and then looks.
bool IsCommandEnabled(HWND window, uint16_t command) {
  const user::MenuPath path = user::FindMenuLine(GetMenu(window), command, MF_BYCOMMAND);
  // A command that no menu line carries counts as enabled.
  if (!path.line()) return true;
  SendMessage(window, WM_INITMENU, GetMenu(window));
  // The menu of a step hangs from the line of the step before, so the path {bar, 1}, {popup, 3}
  // sends one WM_INITMENUPOPUP, for the popup with position 1.
  for (size_t depth = 1; depth < path.steps.size(); ++depth) {
    SendMessage(window, WM_INITMENUPOPUP, path.steps[depth].menu, path.steps[depth - 1].position);
  }
  // Searched again because the handlers may have changed the menu. Every step is checked, so a
  // greyed title also disables the commands below it.
  const user::MenuPath updated = user::FindMenuLine(GetMenu(window), command, MF_BYCOMMAND);
  return std::ranges::all_of(updated.steps, [](const user::MenuPath::Step& step) {
    return user::FindMenu(step.menu)->At(step.position)->isChoosable();
  });
}

}  // namespace

bool TranslateAccelerator(HWND window, AcceleratorTable table, const MSG& message) {
  if (!IsWindow(window) || (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN)) {
    return false;
  }
  const auto found = std::ranges::find_if(table, [&](const Accelerator& accelerator) {
    return accelerator.key == message.wParam && accelerator.modifiers == ModifiersDown();
  });
  if (found == table.end()) return false;
  const uint16_t command = found->command;
  // A disabled command still uses up the key: the result stays true.
  if (IsWindowEnabled(window) && IsCommandEnabled(window, command)) {
    SendMessage(window, WM_COMMAND, command, MakeLong(0, Command::kFromAccelerator));
  }
  return true;
}

}  // namespace parlotte
