/*
 * Turns names from a script into windows and rectangles, and the windows into text for reports. A
 * name is tried as an application's item, then as "#id", then as a window's text and last as
 * painted text, which costs a repaint. Says decides what matches for window texts, menu lines and
 * painted names alike. No result is kept between calls, so a rectangle holds for the moment of the
 * search and may be stale after the next input.
 */
#include "drive/player/screen.h"

#include <algorithm>

#include "base/format.h"
#include "base/scope.h"
#include "base/text.h"
#include "drive/player/script.h"
#include "platform/controls/controls.h"
#include "platform/gdi/text.h"
#include "platform/user/menu.h"
#include "platform/user/message_box.h"
#include "platform/user/user.h"

namespace parlotte::drive {
namespace {

struct PaintedText {
  std::string text;
  RECT rect;
};

HWND First(const std::vector<HWND>& windows, const std::function<bool(HWND)>& suits) {
  const auto found = std::ranges::find_if(windows, suits);
  return found != windows.end() ? *found : HWND{};
}

// Repaints a window and notes what it writes.
std::vector<PaintedText> TextsPaintedIn(HWND window) {
  std::vector<PaintedText> texts;
  ObserveScreenText([&](std::string_view text, const RECT& rect) {
    texts.push_back({std::string(text), rect});
  });
  // The observer refers to the local list, so it has to go even if painting throws.
  const ScopeExit stop([] { ObserveScreenText({}); });
  RedrawWindow(window);
  // Paints at once, without waiting for the message loop, so the list is filled before it is
  // returned.
  UpdateWindow(window);
  return texts;
}

std::optional<RECT> FindPaintedText(HWND window,
                                    const std::function<bool(std::string_view)>& suits) {
  for (const PaintedText& painted : TextsPaintedIn(window)) {
    if (suits(painted.text)) return painted.rect;
  }
  return std::nullopt;
}

std::optional<Target> FindPaintedTarget(const std::function<bool(std::string_view)>& suits) {
  for (HWND window : TopLevelWindows()) {
    if (const auto rect = FindPaintedText(window, suits)) {
      // The text may lie in a child of the repainted window, so the target is whatever window is
      // under the middle of the text.
      return Target{WindowFromPoint(rect->center()), *rect};
    }
  }
  return std::nullopt;
}

bool IsLabel(HWND window) { return SendMessage(window, WM_GETDLGCODE).low() & DLGC_STATIC; }

HWND FindById(std::string_view name) {
  // Without a "#" and a number after it `id` is empty, and an empty optional equals no control's
  // id, so "Save" finds nothing here.
  const auto id = ConsumePrefix(name, "#") ? ParseInteger(name) : std::nullopt;
  return First(VisibleWindows(), [&](HWND window) { return id == GetDlgCtrlID(window); });
}

HWND FindByText(std::string_view text) {
  const HWND window =
      First(VisibleWindows(), [&](HWND each) { return Says(GetWindowText(each), text); });
  const HWND next = GetWindow(window, GW_HWNDNEXT);
  // A label "Name:" followed by an edit field yields the field. Before a button, another label or
  // a hidden control, the label itself is returned.
  const bool isLabelling = IsLabel(window) && IsWindowVisible(next) &&
                           !(SendMessage(next, WM_GETDLGCODE).low() & (DLGC_STATIC | DLGC_BUTTON));
  return isLabelling ? next : window;
}

HMENU MenuShownBy(HWND window) {
  const HMENU popup = GetPopupWindowMenu(window);
  return popup ? popup : GetMenu(window);
}

std::string DescribeMenu(HMENU menu) {
  std::string lines;
  for (int position = 0; position < GetMenuItemCount(menu); ++position) {
    const std::string label = GetMenuString(menu, position, MF_BYPOSITION);
    // Lines without text, such as separators, are left out: "&Open" and "E&xit" around one give
    // `menu "Open" "Exit"`.
    if (!label.empty()) lines += " " + Quoted(StripPrefixes(label));
  }
  return lines.empty() ? lines : " menu" + lines;
}

void Describe(HWND window, int depth, std::string& out) {
  // Leaves out the whole branch, children included. A visible child may give `Button "&OK" #1 at
  // 10 20 size 75 23 focused`, where an id of 0 would be omitted.
  if (!IsWindowVisible(window)) return;
  const RECT rect = GetWindowRectInParent(window);
  out += std::string(2 * depth, ' ') + GetClassName(window) + " " + Quoted(GetWindowText(window));
  if (GetDlgCtrlID(window)) out += Format(" #%u", GetDlgCtrlID(window));
  out += Format(" at %d %d size %d %d", rect.left, rect.top, rect.width(), rect.height());
  if (!IsWindowEnabled(window)) out += " disabled";
  if (window == GetActiveWindow()) out += " active";
  if (window == GetFocus()) out += " focused";
  out += DescribeMenu(MenuShownBy(window)) + "\n";
  for (HWND child : ChildWindows(window)) Describe(child, depth + 1, out);
}

}  // namespace

bool Says(std::string_view label, std::string_view wanted) {
  if (label == wanted) return true;
  ConsumePrefix(label, "\t");  // An indent, where any later tab starts a shortcut.
  // From "\t&Open...\tCtrl+O" this leaves "Open...", which then answers to both "Open..." and
  // "Open".
  const std::string shown = StripPrefixes(label.substr(0, label.find('\t')));
  const std::string_view trimmed = Trim(shown, " \b");
  // Without the test for an empty `wanted`, a label of bare punctuation such as "..." would be
  // trimmed to nothing and match it.
  return trimmed == wanted || (!wanted.empty() && TrimEnd(trimmed, ".:! ") == wanted);
}

std::vector<HWND> VisibleWindows() {
  std::vector<HWND> windows = DescendantWindows(GetDesktopWindow());
  std::erase_if(windows, [](HWND window) { return !IsWindowVisible(window); });
  return windows;
}

std::optional<Target> FindWindowTarget(std::string_view name, const ItemFinder& findItem) {
  // Calling an empty std::function throws, so a finder that was not set has to be passed over.
  if (const auto item = findItem ? findItem(name) : std::nullopt) return item;
  HWND window = FindById(name);
  if (!window) window = FindByText(name);
  return window ? std::optional(Target{window, GetWindowRect(window)}) : std::nullopt;
}

std::optional<Target> FindTarget(std::string_view name, const ItemFinder& findItem) {
  if (const auto window = FindWindowTarget(name, findItem)) return window;
  return FindPaintedTarget([&](std::string_view text) { return Says(text, name); });
}

// Unlike in Says, a part of the text is enough. Painted pieces are tested one by one, so a phrase
// that is painted in two pieces is not found that way.
bool IsTextShown(std::string_view text) {
  const auto contains = [&](std::string_view shown) { return shown.find(text) != shown.npos; };
  const auto showsIt = [&](HWND window) { return contains(StripPrefixes(GetWindowText(window))); };
  return First(VisibleWindows(), showsIt) || FindPaintedTarget(contains);
}

HWND OpenMessageBox() { return First(TopLevelWindows(), IsMessageBox); }

HWND OpenPopupMenu() {
  return First(TopLevelWindows(),
               [](HWND window) { return IsWindowVisible(window) && GetPopupWindowMenu(window); });
}

// A result of 0 is the first line, so callers must test the optional and not its value.
std::optional<int> MenuPosition(HMENU menu, std::string_view label) {
  for (int position = 0; position < GetMenuItemCount(menu); ++position) {
    if (Says(GetMenuString(menu, position, MF_BYPOSITION), label) ||
        label == Format("#%u", GetMenuItemID(menu, position))) {
      return position;
    }
  }
  return std::nullopt;
}

std::optional<RECT> FindMenuLine(HWND window, std::string_view label) {
  if (const auto position = MenuPosition(MenuShownBy(window), label)) {
    return GetMenuItemRect(window, *position);
  }
  // An owner-drawn line has no text but what is painted.
  return FindPaintedText(window, [&](std::string_view text) { return Says(text, label); });
}

HWND FindMenuBar(std::string_view label) {
  return First(TopLevelWindows(), [&](HWND window) {
    return IsWindowVisible(window) && MenuPosition(GetMenu(window), label);
  });
}

HWND ListOf(HWND window) {
  if (const HWND list = GetComboBoxList(window)) return list;
  // Message numbers overlap between classes, so the name must tell.
  const std::string name = ToLower(GetClassName(window));
  const bool isList = name.find("list") != name.npos || IsWindowOfClass(window, kComboListClass);
  return isList ? window : HWND{};
}

std::vector<std::string> ListLines(HWND list) {
  // A failed count comes back as LB_ERR, which is negative; clamped to 0 it gives an empty list
  // instead of an enormous size.
  std::vector<std::string> lines(std::max(0, SendMessage(list, LB_GETCOUNT).number()));
  for (size_t index = 0; index < lines.size(); ++index) {
    SendMessage(list, LB_GETTEXT, static_cast<WParam>(index), &lines[index]);
  }
  return lines;
}

std::string DescribeWindows() {
  std::string out;
  for (HWND window : TopLevelWindows()) Describe(window, 0, out);
  return out;
}

}  // namespace parlotte::drive
