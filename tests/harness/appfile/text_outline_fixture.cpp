/*
 * Turns indented lines into a text outline, reads that into an outline slot and finds items in it.
 * OutlineText changes blanks to TABs and adds the application header where needed; LoadOutline
 * passes the result to the reader and makes the new slot the application's. ItemNamed then
 * searches whichever outline is current.
 */
#include "harness/appfile/text_outline_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "appfile/text_outline.h"
#include "base/text.h"
#include "outline/item_line.h"
#include "outline/item_text.h"
#include "outline/navigation.h"
#include "outline/outlines.h"

namespace parlotte {

std::string OutlineText(std::string_view lines) {
  constexpr int kBlanksPerLevel = 2;
  std::string out;
  std::optional<int> outerIndentation;  // That of level 0.
  bool inData = false;
  for (std::string_view line : SplitLines(lines)) {
    const std::string_view text = TrimStart(line);
    if (text.empty()) continue;
    // A ".data" block stands at the margin, whatever the level of its item.
    if (inData || text.starts_with(".data")) {
      // The ".enddata" line is still copied here, but the next line is indented as usual again.
      inData = !text.starts_with(".enddata");
      out.append(text).append("\r\n");
      continue;
    }
    const std::string margin = ReplaceAll(line.substr(0, line.size() - text.size()), "\t", "  ");
    const int indentation = static_cast<int>(margin.size());
    if (!outerIndentation) {
      const bool isWhole = ItemTypeMatchKeyword(text, ItemType::kApplication).has_value();
      if (!isWhole) out = "Application Description:\r\n\tOutline Version - 4.0.22\r\n";
      // Lines put under the added header start at level 1: with a first line at 4 blanks, level 0
      // is at 2, and (4 - 2) / 2 gives one TAB. A line further left than level 0 counts as level
      // 0.
      outerIndentation = indentation - (isWhole ? 0 : kBlanksPerLevel);
    }
    out.append(std::max(indentation - *outerIndentation, 0) / kBlanksPerLevel, '\t');
    out.append(text).append("\r\n");
  }
  return out.empty() ? "Application Description:\r\n" : out;
}

OutlineSlot LoadOutline(std::string_view lines) {
  const auto fail = [](const TextLineError& error) {
    ADD_FAILURE() << error.message << " (" << Trim(error.line) << ")";
    return true;
  };
  const OutlineSlot slot = OutTextRead(OutlineText(lines), {.onError = fail});
  OutSetApplicationSlot(slot);
  return slot;
}

HITEM ItemNamed(std::string_view text, ItemType type) {
  // Goes through the items in preorder, so a parent is found before its children.
  for (HITEM item = OutRoot(); item; item = ItemNextPreorder(item)) {
    const bool hasType = type == ItemType::kNone || ItemGetType(item) == type;
    if (hasType && ItemValueText(item) == text) return item;
  }
  ADD_FAILURE() << "No item is named " << text;
  return {};
}

}  // namespace parlotte
