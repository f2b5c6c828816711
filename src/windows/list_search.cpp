#include "windows/list_search.h"

#include <algorithm>
#include <string>

#include "base/text.h"
#include "platform/controls/controls.h"
#include "platform/user/user.h"

namespace parlotte {
namespace {

// Longer lines are compared only as far as this.
constexpr size_t kSearchBufferSize = 512;

struct ListMessages {
  Message count;
  Message getText;
  Message setSelection;
};

constexpr ListMessages kListBoxMessages{LB_GETCOUNT, LB_GETTEXT, LB_SETCURSEL};
constexpr ListMessages kComboBoxMessages{CB_GETCOUNT, CB_GETLBTEXT, CB_SETCURSEL};

bool LineStartsWith(HWND list, const ListMessages& messages, int index, std::string_view text) {
  std::string line;
  if (SendMessage(list, messages.getText, static_cast<WParam>(index), &line).number() < 0) {
    return false;
  }
  line.resize(std::min(line.size(), kSearchBufferSize - 1));
  return StartsWithIgnoringCase(line, text);
}

}  // namespace

int WndListSearch(HWND list, int start, std::string_view text, bool select, ListKind kind) {
  const ListMessages& messages = kind == ListKind::kComboBox ? kComboBoxMessages : kListBoxMessages;
  const int count = SendMessage(list, messages.count).number();
  start = std::max(start, 0);
  const auto search = [&](int from, int to) {
    for (int index = from; index < to; ++index) {
      if (LineStartsWith(list, messages, index, text)) return index;
    }
    return -1;
  };
  int found = search(start, count);
  if (found < 0 && start > 0) found = search(0, std::min(start + 1, count));
  if (found >= 0 && select) SendMessage(list, messages.setSelection, static_cast<WParam>(found));
  return found;
}

}  // namespace parlotte
