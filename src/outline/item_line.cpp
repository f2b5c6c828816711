/*
 * Builds the keyword and text of an item's line, works out how many display lines stand above it,
 * and goes the other way by recognizing which type a line of text belongs to. The two match
 * functions at the end choose the candidate types from the parent, and ItemTypeMatchKeyword
 * decides on each one and cuts out its value.
 */
#include "outline/item_line.h"

#include "base/format.h"
#include "base/text.h"
#include "outline/class_lookup.h"
#include "outline/item_text.h"
#include "outline/line_counts.h"
#include "outline/predicates.h"
#include "resources/item_type_table.h"
#include "resources/string_id.h"

namespace parlotte {
namespace {

constexpr size_t kLongestBuiltKeyword = 126;

// What a class child is called: by the name of its member, or by its kind if it can have none.
std::string MemberName(HITEM classChild) {
  const ItemType type = ItemGetType(classChild);
  if (ItemTypeHasFlag(type, TypeFlag::kResourceId)) {
    return std::string(TrimEnd(ItemTypeKeyword(type), ":"));
  }
  const HITEM member = ClassChildFindOrigin(classChild);
  return member ? ItemValueText(member) : std::string(LoadString(StringId::kPlaceholderUntitled));
}

bool ContinuesWord(char character) { return IsCharAlphaNumeric(character) || character == '_'; }

// The first type that matches wins, so the order of the list decides between keywords that begin
// alike.
std::optional<KeywordMatch> MatchAny(std::string_view line, const ItemTypes& types) {
  for (ItemType type : types) {
    if (const auto value = ItemTypeMatchKeyword(line, type)) return KeywordMatch{type, *value};
  }
  return std::nullopt;
}

}  // namespace

std::string ItemGetLineKeyword(HITEM item) {
  const ItemTypeInfo& info = DescribeItemType(ItemGetType(item));
  std::string keyword;
  if (info.type == ItemType::kMappedObject) {
    keyword = ItemValueText(item, ItemType::kUdvMap);
  } else if (ItemIsFromClass(item)) {
    keyword = ItemValueText(item, ItemType::kClass);
  }
  // An object whose class or map has no name falls back to the keyword of its type, unshortened.
  if (keyword.empty()) return std::string(info.keyword);

  if (ItemIsClassChild(item)) {
    keyword = Format(LoadString(StringId::kMemberFromClass), MemberName(item), keyword);
  }
  // The cut comes before the colon, so a built keyword has at most 127 characters.
  return keyword.substr(0, kLongestBuiltKeyword) + (info.display == DisplayClass::kNone ? "" : ":");
}

std::string ItemLineText(HITEM item) {
  return ItemGetLineKeyword(item) + ' ' + ItemValueText(item);
}

int32_t ItemGetLineNumber(HITEM item) {
  if (!ItemIsShown(item)) return kLineNotShown;
  int32_t lines = 0;
  // Each level adds the listed siblings before it with all their child lines, and each ancestor
  // but the root adds its own. If A has 1 line and 2 child lines, and B after it has 1, then B's
  // first child is at 1 + 1 + 2 = 4.
  for (HITEM level : ItemAndAncestors(item)) {
    if (level != item && ItemParent(level)) lines += ItemGetLineCount(level);
    for (HITEM before : ItemRange<ItemPrevListedSibling>(ItemPrevListedSibling(level))) {
      lines += ItemGetLineCount(before) + ItemGetChildLines(before);
    }
  }
  return lines;
}

std::optional<std::string_view> ItemTypeMatchKeyword(std::string_view line, ItemType type,
                                                     KeywordCase mode) {
  const ItemTypeInfo& info = DescribeItemType(type);
  const std::string_view keyword = TrimEnd(info.keyword);
  // An empty keyword would match every line.
  if (keyword.empty()) return std::nullopt;
  const bool begins = mode == KeywordCase::kExact ? line.starts_with(keyword)
                                                  : StartsWithIgnoringCase(line, keyword);
  if (!begins) return std::nullopt;

  const std::string_view rest = line.substr(keyword.size());
  const std::string_view value = TrimStart(rest);
  if (keyword.ends_with(':') || keyword.ends_with('?') || keyword == "!") return value;
  if (info.flags.Has(TypeFlag::kBareValue)) {
    // The keyword must end where the word ends: with a keyword "Set", the line "Settle" is
    // refused, while "Set x" gives "x".
    if (!rest.empty() && ContinuesWord(rest.front())) return std::nullopt;
    return value;
  }
  // A keyword that takes no value may be followed by a remark.
  if (!value.empty() && value.front() != '!') return std::nullopt;
  // An empty value means that the line matches; a null result means that it does not.
  return std::string_view();
}

std::optional<KeywordMatch> OutTextMatchChildKeyword(std::string_view line, ItemType parent) {
  // Remarks are tried first, so they are recognized under any parent, even one whose line would
  // otherwise become a marker as a whole.
  if (const auto remark = ItemTypeMatchKeyword(line, ItemType::kComment)) {
    return KeywordMatch{ItemType::kComment, *remark};
  }
  if (parent == ItemType::kComment || parent == ItemType::kClassItemMarker) {
    return KeywordMatch{ItemType::kClassItemMarker, line};
  }
  const ItemTypeInfo& info = DescribeItemType(parent);
  if (const auto child = MatchAny(line, info.allowedChildren)) return child;
  if (!info.flags.Has(TypeFlag::kResourceId)) return std::nullopt;
  return MatchAny(line, {ItemType::kResourceId});
}

std::optional<KeywordMatch> OutTextMatchAttrKeyword(std::string_view line, ItemType parent) {
  return MatchAny(line, DescribeItemType(parent).attributes);
}

}  // namespace parlotte
