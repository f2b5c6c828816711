/*
 * Builds the tree of popups for one item from a template and resolves ids and item data back to
 * what the lines stand for. A row's id comes from its place in lines_, a value's from its place in
 * values_, which holds the cascade opened last; a value id therefore means something only until
 * another cascade of values is opened. Drawn lines carry an index into looks_, which only grows,
 * so older indexes stay good. Cascades of values are created empty and filled by OpenCascade.
 */
#include "editor/properties/menu_lines.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "editor/properties/inline_editor.h"
#include "outline/navigation.h"
#include "platform/user/menu.h"
#include "resources/item_type_table.h"

namespace parlotte {
namespace {

constexpr uint16_t kNoId = 0;
constexpr uint16_t kFirstRowId = 1;
// Rows count up from 1 and values from here, so the two ranges stay apart while there are fewer
// than 1000 rows.
constexpr uint16_t kFirstValueId = 1000;

// A range test, so it relies on the order of the enumerators from kValues to kShownText.
bool OpensValues(RowKind kind) { return kind >= RowKind::kValues && kind <= RowKind::kShownText; }

uint16_t FlagsOf(const ValueLine& value) {
  return MF_DISABLED | (value.isChecked ? MF_CHECKED : 0) | (value.isGrayed ? MF_GRAYED : 0);
}

HeadingLook HeadingOf(const Property& heading) {
  std::string text(TrimEnd(ItemTypeKeyword(ItemGetType(heading.carrier)), ": "));
  if (heading.isReadOnly) text.append("\n").append(kReadOnlyNote);
  return {text.append("\n").append(heading.row->label)};
}

}  // namespace

PropertyLines::PropertyLines(HITEM item) : item_(item) {
  menu_ = PropMenuBuild(PropMenuTemplate());
  UpdateGraying();
}

// Destroying a menu also destroys the popups attached to it, so the cascades need no call of their
// own.
PropertyLines::~PropertyLines() { DestroyMenu(menu_); }

HMENU PropertyLines::PropMenuBuild(std::span<const PropMenuTemplateRow> rows) {
  const HMENU menu = CreatePopupMenu();
  // A separator waits here until a row follows it. Groups without rows thus leave no double line,
  // and none stands first or last.
  bool needsSeparator = false;
  for (const PropMenuTemplateRow& row : rows) {
    if (row.kind == RowKind::kSeparator) {
      // The heading has a rule of its own.
      needsSeparator =
          GetMenuItemCount(menu) > 0 && lines_.back().property.kind() != RowKind::kHeading;
    } else if (const std::optional<Property> property = FindProperty(item_, row)) {
      if (std::exchange(needsSeparator, false)) AppendMenu(menu, MF_SEPARATOR);
      AppendRow(menu, *property);
    }
  }
  return menu;
}

void PropertyLines::AppendRow(HMENU menu, const Property& property) {
  const PropMenuTemplateRow& row = *property.row;
  // The position is the count before the line is added, and it includes separators, as
  // MF_BYPOSITION expects.
  Line line{property, menu, static_cast<uint16_t>(GetMenuItemCount(menu))};
  // Matches the index that push_back gives the line below. A cascade adds its inner rows first,
  // but it is appended without this id.
  const uint16_t id = kFirstRowId + lines_.size();
  if (row.kind == RowKind::kHeading) {
    AppendDrawn(menu, MF_DISABLED, id, HeadingOf(property));
  } else if (row.kind == RowKind::kCascade || OpensValues(row.kind)) {
    line.cascade = row.rows ? PropMenuBuild(row.rows()) : CreatePopupMenu();
    AppendMenu(menu, MF_POPUP, Raw(line.cascade), row.label);
  } else {
    AppendMenu(menu, MF_DISABLED, id, row.label);
  }
  // Comes after the inner rows, so that back() in PropMenuBuild is the last row of the menu being
  // built and not one of a cascade.
  lines_.push_back(line);
}

void PropertyLines::AppendDrawn(HMENU menu, uint16_t flags, uint16_t id, PropMenuDrawRecord look) {
  looks_.push_back(std::move(look));
  AppendMenu(menu, flags | MF_OWNERDRAW, id, looks_.size() - 1);
}

void PropertyLines::UpdateGraying() const {
  for (const Line& line : lines_) {
    // A cascade has to be enabled to open. It has no id either, hence the positions.
    const uint16_t usual = line.cascade ? MF_ENABLED : MF_DISABLED;
    EnableMenuItem(line.menu, line.position,
                   MF_BYPOSITION | (IsGrayed(line.property) ? MF_GRAYED : usual));
  }
}

const Property* PropertyLines::OpenCascade(HMENU cascade) {
  const auto line = std::ranges::find(lines_, cascade, &Line::cascade);
  if (line == lines_.end() || !OpensValues(line->property.kind())) return nullptr;
  const Property& property = line->property;

  while (DeleteMenu(cascade, 0, MF_BYPOSITION)) continue;
  if (property.kind() == RowKind::kValues) {
    values_ = PropMenuValueCascade(property);
  } else if (property.kind() == RowKind::kEnhancements) {
    values_ = PropMenuEnhancementCascade(property);
  } else {
    // With no values, FindValue gives null while an editor is open; the one line added is the
    // blank the editor covers.
    values_.clear();
    AppendDrawn(cascade, MF_DISABLED, kNoId, EditorLook{InlineEditorLines(property)});
  }
  AppendValues(cascade);
  return &property;
}

void PropertyLines::AppendValues(HMENU cascade) {
  const auto swatch =
      std::ranges::find_if(values_, [](const ValueLine& line) { return line.swatch.has_value(); });
  if (swatch != values_.end()) return AppendColorTable(cascade, swatch - values_.begin());

  uint16_t id = kFirstValueId;
  for (const ValueLine& value : values_) {
    // A separator uses up an id as well, which keeps ids in step with the places in values_.
    AppendMenu(cascade, value.label.empty() ? MF_SEPARATOR : FlagsOf(value), id++, value.label);
  }
}

// Each of the two columns has half of every text, and then half of the swatches.
void PropertyLines::AppendColorTable(HMENU cascade, size_t firstSwatch) {
  // Rounds up, so an odd swatch goes left: 3 texts and 17 swatches give 12, so 3 to 11 stand left
  // and 12 to 19 right.
  const size_t middle = (firstSwatch + values_.size() + 1) / 2;
  for (const bool isRight : {false, true}) {
    for (size_t index = 0; index < values_.size(); ++index) {
      const ValueLine& value = values_[index];
      // The column break rides on value 0, so the first value must be a text, which is added in
      // both columns.
      const uint16_t flags = FlagsOf(value) | (isRight && index == 0 ? MF_MENUBREAK : 0);
      if (!value.swatch) {
        // Both halves of a text have the same id, so either one chooses the value.
        AppendDrawn(cascade, flags, kFirstValueId + index, WideTextLook{value.label, isRight});
      } else if (isRight == (index >= middle)) {
        AppendDrawn(cascade, flags, kFirstValueId + index, SwatchLook{*value.swatch});
      }
    }
  }
}

const Property* PropertyLines::FindCommand(uint16_t id) const {
  // An id of 0 gives -1, which becomes the largest size_t and fails the test; the same wrap turns
  // row ids away in FindValue.
  const size_t index = id - kFirstRowId;
  return index < lines_.size() ? &lines_[index].property : nullptr;
}

const ValueLine* PropertyLines::FindValue(uint16_t id) const {
  const size_t index = id - kFirstValueId;
  return index < values_.size() ? &values_[index] : nullptr;
}

}  // namespace parlotte
