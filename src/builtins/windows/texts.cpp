// The built-ins for the texts of windows: their own, those of their labels and status bars, their
// names and their named properties.
//
// A text that goes to a window is copied first, since the actions that run meanwhile may change it.

#include "builtins/binding.h"
#include "language/model/symbols.h"
#include "platform/user/window.h"
#include "windows/form/windowless.h"
#include "windows/item_text.h"
#include "windows/named_properties.h"
#include "windows/status_bar.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

// Gives the length received. With no window, or no room, the variable is left as it is.
template <std::string (*kRead)(HWND)>
size_t ReceiveText(HWND window, StringRef& text, int maxLength) {
  if (maxLength <= 0 || !IsWindow(window)) return 0;
  text = StringRef(kRead(window).substr(0, maxLength));
  return text.text().size();
}

constexpr auto VexGetWindowText = ReceiveText<WndGetItemText>;
constexpr auto VexGetWindowLabelText = ReceiveText<WndGetItemLabelText>;
constexpr auto VexStatusGetText = ReceiveText<WndStatusGetText>;

bool VexSetWindowText(HWND window, std::string_view text) {
  return WndSetItemText(window, std::string(text));
}

bool VexSetWindowLabelText(HWND window, std::string_view text) {
  return WndSetItemLabelText(window, std::string(text));
}

constexpr auto VexGetWindowLabel = WndGetLabelWindow;
constexpr auto VexStatusSetText = WndStatusSetText;
constexpr auto VexStatusSetVisible = WndShowStatusBar;
constexpr auto VexTBarSetVisible = WndShowToolBar;

bool VexGetItemName(HWND window, StringRef& name) {
  if (!WndHasItem(window)) return false;
  name = StringRef(SymNameOfItem(WndGetItem(window)));
  return !name.text().empty();
}

constexpr auto VexWindowSetProperty = WndSetNamedProperty;

bool VexWindowGetProperty(HWND window, std::string_view name, StringRef& value) {
  const std::optional<std::string> found = WndGetNamedProperty(window, name);
  value = StringRef(found.value_or(""));
  return found.has_value();
}

}  // namespace

BuiltinFamily WindowTextBuiltins() {
  return {
      PARLOTTE_BUILTIN(VexGetWindowText),      PARLOTTE_BUILTIN(VexGetWindowLabelText),
      PARLOTTE_BUILTIN(VexStatusGetText),      PARLOTTE_BUILTIN(VexSetWindowText),
      PARLOTTE_BUILTIN(VexSetWindowLabelText), PARLOTTE_BUILTIN(VexGetWindowLabel),
      PARLOTTE_BUILTIN(VexStatusSetText),      PARLOTTE_BUILTIN(VexStatusSetVisible),
      PARLOTTE_BUILTIN(VexTBarSetVisible),     PARLOTTE_BUILTIN(VexGetItemName),
      PARLOTTE_BUILTIN(VexWindowSetProperty),  PARLOTTE_BUILTIN(VexWindowGetProperty),
  };
}

}  // namespace parlotte
