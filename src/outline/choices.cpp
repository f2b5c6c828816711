#include "outline/choices.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "outline/form_units.h"
#include "resources/string_id.h"

namespace parlotte {
namespace {

using Offer = std::optional<std::span<const std::string>>;

// The choice that stands for a free value, such as "(Inches)", cannot be chosen by its name.
bool IsFreeValueChoice(const ChoiceListInfo& info, const Choice& entry) {
  return info.freeCode != DataCode::kNull && !info.isDynamic && entry.value == choice::kFreeValue;
}

std::optional<uint32_t> ParseNumber(DataCode code, std::string_view text) {
  switch (code) {
    case DataCode::kInt: return ParseIntValue(text);
    case DataCode::kCoord: return WndParseInchesText(text);
    case DataCode::kWinStyle: return WndParseHexLong(text);
    default: return std::nullopt;
  }
}

std::optional<ParsedChoice> FreeValue(ChoiceList list, std::string_view text) {
  const ChoiceListInfo& info = DescribeChoiceList(list);
  ParsedChoice parsed{.list = choice::kFreeValue, .freeCode = info.freeCode};
  if (info.isDynamic) {
    const bool isPicture = list == ChoiceList::kFormat || list == ChoiceList::kInputMask;
    parsed.list = isPicture ? choice::kPictureText : choice::kNamedFont;
  }
  if (info.freeCode == DataCode::kText) {
    parsed.text = text;
    return parsed;
  }
  const std::optional<uint32_t> number = ParseNumber(info.freeCode, text);
  if (!number) return std::nullopt;
  parsed.number = *number;
  return parsed;
}

// "char[20]", in a list that has "char[]".
std::optional<ParsedChoice> SizedArray(const Choice& entry, std::string_view text) {
  if (!entry.text.ends_with("[]") || !text.ends_with(']')) return std::nullopt;
  const std::string_view opening = entry.text.substr(0, entry.text.size() - 1);
  if (!StartsWithIgnoringCase(text, opening)) return std::nullopt;
  const std::optional<uint16_t> size =
      ParseIntValue(text.substr(opening.size(), text.size() - opening.size() - 1));
  if (!size) return std::nullopt;
  return ParsedChoice{.list = entry.value, .freeCode = DataCode::kInt, .number = *size};
}

// The candidates whose names the text begins, or equals.
std::vector<ParsedChoice> Matches(ChoiceList list, std::string_view text, Offer offered,
                                  bool (*matches)(std::string_view name, std::string_view text)) {
  const ChoiceListInfo& info = DescribeChoiceList(list);
  std::vector<ParsedChoice> found;
  for (const Choice& entry : ListChoices(list)) {
    if (matches(entry.text, text) && !IsFreeValueChoice(info, entry))
      found.push_back({entry.value});
  }
  if (!info.isDynamic || !offered) return found;
  for (const std::string& name : *offered) {
    if (!matches(name, text)) continue;
    if (const std::optional<ParsedChoice> parsed = FreeValue(list, name)) found.push_back(*parsed);
  }
  return found;
}

}  // namespace

std::vector<Choice> ListChoices(ChoiceList list) {
  const ChoiceListInfo& info = DescribeChoiceList(list);
  const std::span<const Choice> rest = DescribeChoiceList(info.continuation).choices;
  std::vector<Choice> choices(info.choices.begin(), info.choices.end());
  choices.insert(choices.end(), rest.begin(), rest.end());
  return choices;
}

std::string_view ChoiceText(ChoiceList list, uint16_t value) {
  if (value == choice::kClassDefault && DescribeChoiceList(list).hasClassDefault) {
    return LoadString(StringId::kClassDefaultChoice);
  }
  const std::vector<Choice> choices = ListChoices(list);
  const auto entry = std::ranges::find(choices, value, &Choice::value);
  return entry == choices.end() ? std::string_view() : entry->text;
}

std::optional<ParsedChoice> ItemParseKeywordValue(ChoiceList list, std::string_view text,
                                                  Offer offered) {
  text = Trim(text);
  if (text.empty()) return std::nullopt;
  const std::vector<ParsedChoice> equal = Matches(list, text, offered, EqualsIgnoringCase);
  if (!equal.empty()) return equal.front();

  const ChoiceListInfo& info = DescribeChoiceList(list);
  for (const Choice& entry : info.choices) {
    if (std::optional<ParsedChoice> array = SizedArray(entry, text)) return array;
  }
  if (!info.isDynamic || !offered) {
    if (std::optional<ParsedChoice> free = FreeValue(list, text)) return free;
  }
  const std::vector<ParsedChoice> begun = Matches(list, text, offered, StartsWithIgnoringCase);
  if (begun.size() != 1) return std::nullopt;
  return begun.front();
}

std::optional<uint16_t> ParseIntValue(std::string_view text) {
  const std::optional<int64_t> value = ParseInteger(Trim(text));
  if (!value || *value < INT16_MIN || *value > UINT16_MAX) return std::nullopt;
  return static_cast<uint16_t>(*value);
}

std::string WndFormatHexLong(uint32_t value) { return Format("0x%08lX", value); }

std::optional<uint32_t> WndParseHexLong(std::string_view text) {
  text = Trim(text);
  if (!ConsumePrefix(text, "0x") && !ConsumePrefix(text, "0X")) return std::nullopt;
  const std::optional<int64_t> value = ParseInteger(text, 16);
  if (!value || *value < 0 || *value > UINT32_MAX) return std::nullopt;
  return static_cast<uint32_t>(*value);
}

}  // namespace parlotte
