// The value part of an item's line: typed data as text, and text as typed data. An attribute is
// named as in attributes.h.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "outline/handles.h"
#include "resources/item_type.h"

namespace parlotte {

// Empty for a type that shows no value.
std::string ItemValueText(HITEM item, ItemType attribute = ItemType::kSelf);

// The same, with a placeholder such as "(untitled)" for an empty text.
std::string ItemValueTextOrPlaceholder(HITEM item, ItemType attribute = ItemType::kSelf);

// What the user sees: a value that follows its class shows as "Class Default" or "(class default)".
struct DisplayValue {
  std::string text;
  bool isMarker = false;
};
DisplayValue ItemGetDisplayValue(HITEM item, ItemType attribute = ItemType::kSelf);

// What a text outline holds: for a value that follows its class, "Class Default" if it is one of a
// closed list of choices, or else nothing.
std::string ItemGetValueTextForSave(HITEM item, ItemType attribute = ItemType::kSelf);

// Whether the text asks for the class's value: an empty one, or "Class Default" for a choice.
bool IsClassDefaultText(ItemType attribute, std::string_view text);

struct SetValueOptions {
  // The fonts, sizes or formats that a dynamic list has on offer. Without them it takes any.
  std::optional<std::span<const std::string>> offered = {};
  // The item's new number of display lines. Outside 1 to 255 the count stays.
  int lines = 0;
  bool tellAncestors = true;  // Of a changed line count.
};

// These return false, and store nothing, for a text that is no value of the attribute.

// Stores the value and nothing else.
bool ItemSetValueNoClass(HITEM item, ItemType attribute, std::string_view text,
                         const SetValueOptions& options = {});

// Also obeys a class-default text, and passes the change on to what derives from the item.
bool ItemSetValueFromText(HITEM item, ItemType attribute, std::string_view text,
                          const SetValueOptions& options = {});

// A user's change, made through AttrSetIfChanged: windows follow and the application is modified.
bool ItemSetValueFromEditor(HITEM item, ItemType attribute, std::string_view text,
                            const SetValueOptions& options = {});

}  // namespace parlotte
