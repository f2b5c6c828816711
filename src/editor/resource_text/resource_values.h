// What the writer and the reader of resource text agree on.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "language/model/symbols.h"
#include "outline/handles.h"
#include "resources/item_type.h"

namespace parlotte::resource_text {

inline constexpr std::string_view kLineEnd = "\r\n";
inline constexpr std::string_view kEscapedQuote = "\\'";
inline constexpr char kContinuationMark = '+';
inline constexpr size_t kContinuationDepth = 2;

// Whether the further lines of the type's values begin with the continuation mark.
constexpr bool MarksContinuations(ItemType type) {
  return type == ItemType::kBackgroundText || type == ItemType::kColumnTitle;
}

inline bool IsStringConstant(const Symbol& symbol) {
  return symbol.type == ItemType::kString && symbol.isDeclaredConstant();
}

// The values that stand behind the keywords.
class Values {
 public:
  Values();

  // A run-only file has the names of its windows only in its symbol table.
  std::string NameOf(HITEM item) const;
  std::string Of(HITEM item, ItemType attribute = ItemType::kSelf) const;

 private:
  std::unordered_map<HITEM, std::string> names_;
};

}  // namespace parlotte::resource_text
