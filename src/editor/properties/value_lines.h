// The lines of a cascade of values: a plain list, a table of colours, or the font's check list.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editor/properties/property.h"
#include "platform/gdi/color.h"

namespace parlotte {

struct ValueLine {
  std::string label = {};  // Empty for a separator.
  std::string value = {};  // What choosing the line stores.
  bool isChecked = false;
  bool isGrayed = false;
  std::optional<COLORREF> swatch = {};  // Shown in place of the label.
};

// The lines with swatches come last.
std::vector<ValueLine> PropMenuValueCascade(const Property& property);

std::vector<ValueLine> PropMenuEnhancementCascade(const Property& property);

}  // namespace parlotte
