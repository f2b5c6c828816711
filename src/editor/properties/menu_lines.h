// The popups of one opening of the property menu, and what their lines stand for. Every line but a
// cascade is disabled, so that the menu does not close when the line is chosen.
#pragma once

#include <vector>

#include "editor/properties/drawing.h"
#include "editor/properties/property.h"
#include "editor/properties/value_lines.h"

namespace parlotte {

class PropertyLines {
 public:
  explicit PropertyLines(HITEM item);
  ~PropertyLines();
  PropertyLines(const PropertyLines&) = delete;
  PropertyLines& operator=(const PropertyLines&) = delete;

  HMENU menu() const { return menu_; }

  // Fills a cascade of values afresh as it opens. Null for a popup that holds rows.
  const Property* OpenCascade(HMENU cascade);

  // These take the id of a line, and give null for a line of another sort.
  const Property* FindCommand(uint16_t id) const;
  const ValueLine* FindValue(uint16_t id) const;

  const PropMenuDrawRecord& LookOf(uint32_t itemData) const { return looks_.at(itemData); }

  // After a change, which may gray other rows.
  void UpdateGraying() const;

 private:
  struct Line {
    Property property;
    HMENU menu{};
    uint16_t position = 0;
    HMENU cascade{};
  };

  HMENU PropMenuBuild(std::span<const PropMenuTemplateRow> rows);
  void AppendRow(HMENU menu, const Property& property);
  void AppendDrawn(HMENU menu, uint16_t flags, uint16_t id, PropMenuDrawRecord look);
  void AppendValues(HMENU cascade);
  void AppendColorTable(HMENU cascade, size_t firstSwatch);

  HITEM item_;
  std::vector<Line> lines_;
  std::vector<ValueLine> values_;  // Of the cascade that was opened last.
  std::vector<PropMenuDrawRecord> looks_;
  HMENU menu_{};
};

}  // namespace parlotte
