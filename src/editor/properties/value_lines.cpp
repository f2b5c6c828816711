/*
 * Builds the lines of a cascade from the carrier's present value, either as a list of values with
 * checks and swatches or as the check list of font enhancements. A line holds the complete text
 * that choosing it stores, so whoever handles the choice need not know which kind of cascade it
 * came from.
 */
#include "editor/properties/value_lines.h"

#include <algorithm>
#include <set>

#include "base/text.h"
#include "editor/properties/values.h"
#include "outline/choices.h"
#include "outline/color_index.h"
#include "outline/inheritance.h"
#include "outline/item_text.h"
#include "outline/predicates.h"
#include "resources/string_id.h"

namespace parlotte {
namespace {

// Only a name from a colour list whose value is at most 0xFFFFFF gets a swatch: 0x00FF00 does,
// while 0x1000000 stays a line of text.
std::optional<COLORREF> SwatchOf(ChoiceList list, std::string_view name) {
  constexpr uint32_t kWhite = 0xFFFFFF;  // What lies above it is no plain colour.
  if (list != ChoiceList::kColor && list != ChoiceList::kTransparentColor) return std::nullopt;
  const std::optional<ParsedChoice> color = ItemParseKeywordValue(list, name);
  if (!color || ColorIndexToRgb(color->list) > kWhite) return std::nullopt;
  return ColorIndexToRgb(color->list);
}

std::string EnhancementName(uint16_t value) {
  return std::string(ChoiceText(ChoiceList::kFontEnhancement, value));
}

// The name of an enhancement is those of its styles in alphabetical order, joined by "-".
std::string WithStyleToggled(std::string_view enhancement, std::string_view toggled) {
  // The set supplies the alphabetical order. The labels are found by substring, so none may be
  // part of another.
  std::set<std::string_view> styles;
  for (std::string_view style : kFontStyleLabels) {
    const bool isOn = enhancement.find(style) != enhancement.npos;
    // The comparison flips the toggled style and keeps the others. With styles A and B, toggling A
    // in "A-B" gives "B"; toggling B then leaves no style, and the name for plain is returned.
    if (isOn != (style == toggled)) styles.insert(style);
  }
  std::string name;
  for (std::string_view style : styles) name.append(name.empty() ? "" : "-").append(style);
  return name.empty() ? EnhancementName(choice::kPlain) : name;
}

}  // namespace

std::vector<ValueLine> PropMenuValueCascade(const Property& property) {
  const HITEM item = property.carrier;
  const ItemType attribute = property.attribute();
  // These differ while the item follows its class, and both are then checked.
  const std::string value = ItemValueText(item, attribute);
  const std::string shown = AttrShownText(item, attribute);
  const bool lacksFieldView = attribute == ItemType::kView && ItemIsChildTable(item);

  std::vector<ValueLine> lines;
  for (const std::string& text : AttrValueListBuild(item, attribute)) {
    // Label and value are the same text, so a number picture is passed on in its display form;
    // StorePicture turns it back.
    lines.push_back(
        {.label = text,
         .value = text,
         .isChecked = EqualsIgnoringCase(text, value) || text == shown,
         .isGrayed = lacksFieldView && text == ChoiceText(ChoiceList::kView, choice::kFieldView),
         .swatch = SwatchOf(ItemTypeChoiceClass(attribute), text)});
  }
  // The order within both groups stays: red, Default, blue becomes Default, red, blue.
  std::stable_partition(lines.begin(), lines.end(),
                        [](const ValueLine& line) { return !line.swatch; });
  return lines;
}

std::vector<ValueLine> PropMenuEnhancementCascade(const Property& property) {
  const std::string current = ItemValueText(property.carrier, property.attribute());
  std::vector<ValueLine> lines;
  if (ClassAttrIsInherited(property.carrier, property.attribute())) {
    const std::string label(LoadString(StringId::kClassDefaultChoice));
    const bool follows = AttrUsesClassDefault(property.carrier, property.attribute());
    // This line works as a switch. While the item follows its class, choosing it stores the
    // class's present value as the item's own; otherwise it stores the class default text.
    lines.push_back({label, follows ? current : label, follows});
  }
  for (const std::string& name :
       {EnhancementName(choice::kDefault), EnhancementName(choice::kPlain)}) {
    lines.push_back({name, name, name == current});
  }
  // A line with an empty label is the separator before the styles.
  lines.emplace_back();
  for (std::string_view style : kFontStyleLabels) {
    lines.push_back({std::string(style), WithStyleToggled(current, style),
                     current.find(style) != current.npos});
  }
  return lines;
}

}  // namespace parlotte
