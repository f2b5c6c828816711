// What an MDI frame shows of its children: the window list, and a maximised child's controls.

#include "base/text.h"
#include "platform/user/core/window_record.h"
#include "platform/user/mdi/mdi_client.h"
#include "platform/user/menus/menu_record.h"

namespace parlotte::user {
namespace {

using Ornament = MenuLine::Ornament;

// Keeps the frame's menus and title in step with the MDI children. RefreshWindowList rebuilds the
// numbered lines at the end of the window menu, and listedLines records how many to take off next
// time. ShowMaximizedChild records the maximised child, then puts its controls in the menu bar and
// its title in the frame's. SetMdiMenus moves both kinds of additions from the old menus to the
// new ones.
constexpr int kHighestMnemonic = 9;

void RemoveWindowList(MdiClient& state) {
  for (int count = std::exchange(state.listedLines, 0); count > 0; --count) {
    // Deletes from the end, so the listed lines must still be the last ones in the menu.
    DeleteMenu(state.windowMenu, GetMenuItemCount(state.windowMenu) - 1, MF_BYPOSITION);
  }
}

void SetOrnaments(HMENU handle, HWND child) {
  Menu* bar = FindMenu(handle);
  if (!bar) return;
  // Old ornaments go first, so repeated calls do not pile them up, and a null child just clears
  // them.
  std::erase_if(bar->lines, [](const MenuLine& line) { return line.ornament != Ornament::kNone; });
  if (!child) return;
  if (const HMENU menu = GetSystemMenu(child)) {
    bar->lines.insert(
        bar->lines.begin(),
        {.flags = MF_POPUP, .id = menu, .submenu = menu, .ornament = Ornament::kSystemBox});
  }
  bar->lines.push_back({.id = SC_RESTORE, .ornament = Ornament::kRestoreButton});
}

void SetFrameTitle(HWND frame, MdiClient& state) {
  if (!state.maximized) {
    // Goes straight to DefWindowProc, since DefFrameProc would take the text for a new title of
    // the frame's own and call ShowMaximizedChild again.
    if (state.frameTitle) DefWindowProc(frame, WM_SETTEXT, 0, *state.frameTitle);
    return state.frameTitle.reset();
  }
  // Saved only once; reading it again would take in the child's title and grow the text with each
  // call.
  if (!state.frameTitle) state.frameTitle = GetWindowText(frame);
  DefWindowProc(frame, WM_SETTEXT, 0,
                *state.frameTitle + " - [" + GetWindowText(state.maximized) + "]");
}

}  // namespace

void RefreshWindowList(HWND client) {
  MdiClient* state = WindowAttachment<MdiClient>(client);
  if (!state || !IsMenu(state->windowMenu)) return;
  RemoveWindowList(*state);
  std::vector<HWND> children = ChildWindows(client);
  std::erase_if(children, [](HWND child) { return !(GetWindowStyle(child) & WS_VISIBLE); });
  // Ordering by id keeps a child's number steady when the stacking order changes.
  std::ranges::sort(children, {}, GetDlgCtrlID);

  if (!children.empty() && GetMenuItemCount(state->windowMenu) > 0) {
    // A successful append adds 1, so listedLines counts just the lines that are really there.
    state->listedLines += AppendMenu(state->windowMenu, MF_SEPARATOR);
  }
  int number = 0;
  for (HWND child : children) {
    std::string title;
    DefWindowProc(child, WM_GETTEXT, 0, &title);
    ++number;
    // The third child, titled A&B, is listed as "&3 A&&B", and the tenth gets no mnemonic. The
    // line's id is the child's own, by which DefFrameProc finds it again.
    state->listedLines += AppendMenu(
        state->windowMenu, child == state->active ? MF_CHECKED : MF_STRING, GetDlgCtrlID(child),
        (number <= kHighestMnemonic ? "&" : "") + std::to_string(number) + " " +
            ReplaceAll(title, "&", "&&"));
  }
}

void ShowMaximizedChild(HWND client, HWND child) {
  const HeldWindow held = Hold(client);
  MdiClient* state = WindowAttachment<MdiClient>(client);
  if (!state) return;
  state->maximized = child;
  const HWND frame = GetParent(client);
  SetOrnaments(GetMenu(frame), child);
  SetFrameTitle(frame, *state);
  DrawMenuBar(frame);
}

LResult SetMdiMenus(HWND client, HMENU bar, HMENU windowMenu) {
  MdiClient& state = *WindowAttachment<MdiClient>(client);
  const HWND frame = GetParent(client);
  const LResult previous = MakeLong(GetMenu(frame), state.windowMenu);
  if (IsMenu(windowMenu)) {
    // The list has to leave the old menu while state.windowMenu still names it.
    RemoveWindowList(state);
    state.windowMenu = windowMenu;
  }
  RefreshWindowList(client);
  if (IsMenu(bar)) {
    // The old bar is cleared while GetMenu still returns it, and the new one gets its ornaments
    // before the frame takes it.
    SetOrnaments(GetMenu(frame), {});
    SetOrnaments(bar, state.maximized);
    SetMenu(frame, bar);
  }
  return previous;
}

}  // namespace parlotte::user
