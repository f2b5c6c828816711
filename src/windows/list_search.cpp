/*
 * Finds a line of a list box or combo box by its opening characters and can select it. The kind of
 * list picks one set of messages, so the same loop serves both controls. WndListSearch reads its
 * lines through WndReadSearchLine, so both see a long line cut at the same place.
 */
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

const ListMessages& MessagesOf(ListKind kind) {
  return kind == ListKind::kComboBox ? kComboBoxMessages : kListBoxMessages;
}

}  // namespace

std::optional<std::string> WndReadSearchLine(HWND list, int index, ListKind kind) {
  std::string line;
  // A negative result is the control's error answer, as for an index past the end.
  if (SendMessage(list, MessagesOf(kind).getText, static_cast<WParam>(index), &line).number() < 0) {
    return std::nullopt;
  }
  line.resize(std::min(line.size(), kSearchBufferSize - 1));
  return line;
}

int WndListSearch(HWND list, int start, std::string_view text, bool select, ListKind kind) {
  const ListMessages& messages = MessagesOf(kind);
  const int count = SendMessage(list, messages.count).number();
  // A start of -1, meaning no selection, becomes 0; the first pass then covers the whole list and
  // the second is skipped.
  start = std::max(start, 0);
  const auto search = [&](int from, int to) {
    for (int index = from; index < to; ++index) {
      const std::optional<std::string> line = WndReadSearchLine(list, index, kind);
      if (line && StartsWithIgnoringCase(*line, text)) return index;
    }
    return -1;
  };
  int found = search(start, count);
  // With 5 lines and a start of 3, the first pass reads 3 and 4, the second 0 to 3. With a start
  // of 9 the first pass is empty, and the limit of `count` keeps the second to 0 to 4.
  if (found < 0 && start > 0) found = search(0, std::min(start + 1, count));
  if (found >= 0 && select) SendMessage(list, messages.setSelection, static_cast<WParam>(found));
  return found;
}

}  // namespace parlotte
