// The notation in which the item-type table is written.
#pragma once

#include <array>
#include <initializer_list>
#include <string_view>

#include "resources/item_type_table.h"

namespace parlotte::item_types {

using Flag = TypeFlag;
using List = ChoiceList;
using Code = DataCode;

inline ItemTypes operator+(ItemTypes first, const ItemTypes& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// One entry while it is being written.
class Entry {
 public:
  explicit Entry(ItemTypeInfo& info) : info_(info) {}

  Entry Is(Flags<Flag> flags) const {
    info_.flags.Set(flags);
    return *this;
  }
  Entry Exported() const { return Is(Flag::kExportable); }

  // Its default children.
  Entry Has(const ItemTypes& sections) const {
    info_.defaultChildren = info_.defaultChildren + sections;
    return Takes(sections);
  }

  // Its other children.
  Entry Takes(const ItemTypes& children) const {
    info_.allowedChildren = info_.allowedChildren + children;
    return *this;
  }

  // The attributes of its window-attribute record.
  Entry Packs(const ItemTypes& attributes) const {
    return Groups(attributes).Is(Flag::kWinAttrRecord);
  }

  // The attributes that are written under this one.
  Entry Groups(const ItemTypes& attributes) const {
    info_.attributes = attributes;
    return *this;
  }

  Entry Stores(std::initializer_list<Code> codes) const {
    info_.dataCodes = codes;
    return *this;
  }

  Entry Counts(CounterKind kind) const {
    info_.counterKind = kind;
    info_.progressWeight = 1;
    return *this;
  }

 private:
  ItemTypeInfo& info_;
};

class Table {
 public:
  const ItemTypeInfo& operator[](ItemType type) const {
    return entries_[IsValidItemType(type) ? static_cast<size_t>(type) : 0];
  }

  // A type whose line is its keyword alone.
  Entry Section(ItemType type, std::string_view keyword) {
    return Add({.type = type, .keyword = keyword});
  }

  Entry Text(ItemType type, std::string_view keyword, Placeholder empty = Placeholder::kNothing) {
    return Add({.type = type,
                .keyword = keyword,
                .display = DisplayClass::kText,
                .defaultValue = static_cast<uint8_t>(empty)})
        .Stores({Code::kText});
  }

  // A text that only the compiler needs.
  Entry Source(ItemType type, std::string_view keyword) {
    return Text(type, keyword).Is(Flag::kSourceText);
  }

  Entry Number(ItemType type, std::string_view keyword) {
    return Add({.type = type, .keyword = keyword, .display = DisplayClass::kNumber})
        .Stores({Code::kInt});
  }

  Entry Choice(ItemType type, std::string_view keyword, List list, uint16_t initial) {
    return Add({.type = type,
                .keyword = keyword,
                .display = DisplayClass::kChoice,
                .choiceList = list,
                .defaultValue = static_cast<uint8_t>(initial)})
        .Stores({Code::kList});
  }

  Entry Question(ItemType type, std::string_view keyword, choice::YesNo initial) {
    return Choice(type, keyword, List::kYesNo, initial);
  }

  // An entry that was added before.
  Entry Amend(ItemType type) { return Entry(entries_[static_cast<size_t>(type)]); }

 private:
  Entry Add(const ItemTypeInfo& info) {
    entries_[static_cast<size_t>(info.type)] = info;
    return Amend(info.type);
  }

  std::array<ItemTypeInfo, kLastItemType + 1> entries_;
};

// The subjects of the table.
void AddApplication(Table& table);
void AddCode(Table& table);
void AddWindowAttributes(Table& table);
void AddWindows(Table& table);

// A kind of window: its types as an object, as a class and as an entry of Default Classes.
struct ObjectKind {
  ItemType object;
  ItemType classType;
  ItemType defaultClass;
  std::string_view classKeyword;
};

std::span<const ObjectKind> ObjectKinds();

// What may stand where variables, or parameters, are declared.
ItemTypes VariableTypes();
ItemTypes ParameterTypes();
ItemTypes StatementTypes();

}  // namespace parlotte::item_types
