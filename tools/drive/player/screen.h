// Finding things on the screen as a user does: by what they say.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/user/handles.h"

namespace parlotte::drive {

// Something that can be pointed at.
struct Target {
  HWND window{};  // The window that it is, or that it lies in.
  RECT rect{};    // On the screen.
};

// Finds the live window, or the windowless item, that has a name in the application.
using ItemFinder = std::function<std::optional<Target>(std::string_view name)>;

// Whether a label says `wanted`, apart from its "&", its shortcut and a final "...", ":" or "!".
bool Says(std::string_view label, std::string_view wanted);

// The windows that are not hidden, the uppermost top-level one and its descendants first.
std::vector<HWND> VisibleWindows();

// A window by its item name, "#id" or text, a label standing for the control after it.
std::optional<Target> FindWindowTarget(std::string_view name, const ItemFinder& findItem);
// The same, or else any text that is painted on the screen.
std::optional<Target> FindTarget(std::string_view name, const ItemFinder& findItem);

// Whether a window's text, or painted text, contains this.
bool IsTextShown(std::string_view text);

// The uppermost message box or popup menu; null if there is none.
HWND OpenMessageBox();
HWND OpenPopupMenu();

// A line of the popup that `window` is, or of its bar, on the screen.
std::optional<RECT> FindMenuLine(HWND window, std::string_view label);
// The uppermost window whose bar has this line; null if there is none.
HWND FindMenuBar(std::string_view label);
// The position of a line that has a text; nothing if there is none.
std::optional<int> MenuPosition(HMENU menu, std::string_view label);

// The list box that a window is, or that a combo box has; null for any other.
HWND ListOf(HWND window);
std::vector<std::string> ListLines(HWND list);

// All visible windows, one a line, indented by depth.
std::string DescribeWindows();

}  // namespace parlotte::drive
