/*
 * Numbers format texts downward and looks them up both ways. The Formats items are counted afresh
 * on each call, while added texts keep their numbers from OutFormatListInit until
 * OutFormatListFree.
 */
#include "outline/format_list.h"

#include <algorithm>
#include <limits>

#include "outline/item_data.h"
#include "outline/navigation.h"
#include "outline/storage/state.h"

namespace parlotte {

using namespace store;

namespace {

constexpr int kFirstFormatNumber = -2;

auto FormatItems() { return ItemChildren(OutGlobalSection(ItemType::kFormats)); }

}  // namespace

// One number is left unused between the two runs.
void OutFormatListInit() {
  int number = kFirstFormatNumber;
  // Three items take -2 to -4 and leave number at -5, so the added texts start at -6.
  for ([[maybe_unused]] const HITEM item : FormatItems()) --number;
  state.addedFormats = AddedFormats{.firstNumber = number - 1};
}

void OutFormatListFree() { state.addedFormats.reset(); }

std::optional<int16_t> OutFindFormat(std::string_view text) {
  if (text.empty()) return std::nullopt;
  int number = kFirstFormatNumber;
  for (const HITEM item : FormatItems()) {
    // The first of several equal texts gives the number.
    if (ItemGetText(item) == text) return number;
    --number;
  }
  if (!state.addedFormats) return std::nullopt;
  const std::vector<std::string>& texts = state.addedFormats->texts;
  const auto found = std::ranges::find(texts, text);
  if (found == texts.end()) return std::nullopt;
  return state.addedFormats->firstNumber - (found - texts.begin());
}

std::optional<std::string> OutGetFormatText(int16_t number) {
  if (state.addedFormats && number <= state.addedFormats->firstNumber) {
    // With -6 as the first number, -8 is the text at index 2.
    const size_t index = state.addedFormats->firstNumber - number;
    if (index >= state.addedFormats->texts.size()) return std::nullopt;
    return state.addedFormats->texts[index];
  }
  int itemNumber = kFirstFormatNumber;
  for (const HITEM item : FormatItems()) {
    // The number is compared before it is stepped down, so the first item answers to -2.
    if (itemNumber-- == number) return std::string(ItemGetText(item));
  }
  return std::nullopt;
}

std::optional<int16_t> OutAddFormatString(std::string_view text) {
  if (!state.addedFormats || text.empty()) return std::nullopt;
  std::vector<std::string>& texts = state.addedFormats->texts;
  // Worked out as an int, so that running past the 16-bit range shows before the result is
  // narrowed.
  const int number = state.addedFormats->firstNumber - static_cast<int>(texts.size());
  if (number < std::numeric_limits<int16_t>::min()) return std::nullopt;
  texts.emplace_back(text);
  return number;
}

}  // namespace parlotte
