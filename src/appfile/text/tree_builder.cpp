/*
 * Builds the outline's tree from lines that the reader has split. open_ is the path from the root
 * to the latest line, and an entry stands for an item or for an attribute of the item below it in
 * the stack. For each line the reader calls CloseTo, Match, Open and SetValue in that order, and
 * Finish once at the end. Between BeginCommentedAttributes and EndCommentedAttributes,
 * commentLevel_ is set and lines are matched as attributes of the item type that a comment quotes.
 */
#include "appfile/text/tree_builder.h"

#include <algorithm>

#include "base/text.h"
#include "outline/attributes.h"
#include "outline/choices.h"
#include "outline/class_lookup.h"
#include "outline/class_members.h"
#include "outline/copying.h"
#include "outline/inheritance.h"
#include "outline/item_data.h"
#include "outline/item_text.h"
#include "outline/outlines.h"
#include "outline/predicates.h"
#include "outline/resource_ids.h"
#include "outline/tree.h"
#include "outline/win_attr.h"
#include "resources/item_type_table.h"

namespace parlotte::text_outline {
namespace {

constexpr size_t kItemRecordSize = 19;
// A commented-out part that is larger than this gets a segment of its own.
constexpr size_t kLargestSharedComment = 4000;

bool IsComment(ItemType type) {
  return type == ItemType::kComment || type == ItemType::kClassItemMarker;
}

bool Contains(const ItemTypes& types, ItemType type) {
  return std::ranges::find(types, type) != types.end();
}

// An attribute may be written without the lines of the groups that it lies in.
std::optional<KeywordMatch> MatchInGroups(std::string_view text, ItemType parent) {
  // Looks at the members of the groups, depth first, but not at the parent's own attributes, which
  // Match tries before.
  for (ItemType group : DescribeItemType(parent).attributes) {
    if (const auto member = OutTextMatchAttrKeyword(text, group)) return member;
    if (const auto member = MatchInGroups(text, group)) return member;
  }
  return std::nullopt;
}

size_t SubtreeSize(HITEM top) {
  size_t size = 0;
  for (HITEM item = top; item; item = ItemNextPreorder(item, top)) {
    // An item with 6 bytes of data counts as 25.
    size += kItemRecordSize;
    for (DataCode code : ItemDataCodes(item)) size += ItemFindData(item, code)->size();
  }
  return size;
}

// Returns the item where it then is.
HITEM MoveToOwnSegment(HITEM item) {
  const HITEM copy =
      ItemCopyTree(ItemParent(item), item, OutCurrentSlot(), item, {.ownSegment = true});
  // The move merely saves room in the shared segment, so a failed copy leaves the item where it
  // is.
  if (!copy) return item;
  ItemDelete(item);
  return copy;
}

// Members written by hand have no keys yet.
void AssignMemberKeys(HITEM definition) {
  std::vector<HITEM> keyless;
  uint16_t lastKey = AttrGetInt(definition, ItemType::kNextClassChildKey);
  // The highest key must be known before any is given out. With a stored 5 and members with keys
  // 3, 0 and 7, the counter goes to 7 first, so the keyless member cannot get a key that stands
  // further down.
  for (HITEM item = definition; item; item = ItemNextPreorder(item, definition)) {
    if (!WinAttrHas(ItemGetType(item), ItemType::kClassChildKey)) continue;
    const uint16_t key = ItemGetClassChildKey(item);
    if (key == 0) keyless.push_back(item);
    lastKey = std::max(lastKey, key);
  }
  AttrSetNumber(definition, ItemType::kNextClassChildKey, DataCode::kInt, lastKey);
  for (HITEM member : keyless) ItemAssignClassChildKey(member);
}

}  // namespace

// The root's entry stays at the bottom, and open_.back() relies on it. Levels passed to CloseTo
// must therefore not be negative.
TreeBuilder::TreeBuilder() : open_{{.item = OutRoot(), .type = ItemType::kRoot}} {}

void TreeBuilder::CloseTo(int level) {
  // Ends the commented attributes even if their end line is missing.
  if (commentLevel_ && level <= *commentLevel_) commentLevel_.reset();
  while (nextLevel() > level) Close();
}

void TreeBuilder::Close() {
  const Target closed = current();
  open_.pop_back();
  OpenLine& parent = open_.back();
  // Nested comments move along with the outermost one. An attribute's entry has the same item as
  // its parent, so closing it never counts as closing a comment.
  const bool isOutermostComment =
      IsComment(ItemGetType(closed.item)) && !IsComment(ItemGetType(parent.item));
  if (!isOutermostComment || SubtreeSize(closed.item) <= kLargestSharedComment) return;

  // The move gives the comment a new handle, and the parent must not keep the deleted one as a
  // place to insert after.
  parent.latestChild = MoveToOwnSegment(closed.item);
  if (parent.lastChild == closed.item) parent.lastChild = parent.latestChild;
}

bool TreeBuilder::TakesAttributes(const OpenLine& parent) const {
  return inCommentedAttributes() || !IsComment(ItemGetType(parent.item));
}

std::optional<KeywordMatch> TreeBuilder::Match(std::string_view text) const {
  const OpenLine& parent = open_.back();
  if (TakesAttributes(parent)) {
    if (const auto attribute = OutTextMatchAttrKeyword(text, parent.type)) return attribute;
  }
  // Below an attribute, or inside commented attributes, there are no child items to match.
  if (parent.attribute != ItemType::kSelf || inCommentedAttributes()) {
    return MatchInGroups(text, parent.type);
  }

  const ItemType parentType = ItemGetType(parent.item);
  if (Trim(text).empty()) {
    if (!ItemTypeAllowsChild(parentType, ItemType::kBlankLine)) return std::nullopt;
    return KeywordMatch{ItemType::kBlankLine};
  }
  const std::optional<KeywordMatch> child = OutTextMatchChildKeyword(text, parentType);
  if (!child) return MatchInGroups(text, parentType);
  // A second application is refused, and the reader then skips it with all that stands below it.
  if (child->type == ItemType::kApplication && OutApplicationItem()) return std::nullopt;
  return child;
}

bool TreeBuilder::Open(ItemType type) {
  OpenLine& parent = open_.back();
  // An attribute adds no item: its entry repeats the parent's item, so that lines below it can be
  // matched within the group.
  if (type == ItemType::kResourceId || WinAttrHas(WinAttrRecordType(parent.item), type)) {
    open_.push_back({.item = parent.item, .attribute = type, .type = type});
    return true;
  }
  const HITEM item = PlaceChild(parent, type);
  if (!item) return false;
  parent.latestChild = item;
  const HITEM lastChild = ItemLastChild(item);
  // With default children there is no latest child yet, so a remark ahead of the first section is
  // not placed behind them all. Other new items still go after the last one.
  const bool hasSections = !DescribeItemType(type).defaultChildren.empty();
  open_.push_back({.item = item,
                   .type = type,
                   .lastChild = lastChild,
                   .latestChild = hasSections ? HITEM{} : lastChild});
  return true;
}

// An item has its default children from the start, so a line that names one only finds it. Remarks
// follow the latest line; all else goes to the end.
HITEM TreeBuilder::PlaceChild(OpenLine& parent, ItemType type) {
  if (Contains(DescribeItemType(ItemGetType(parent.item)).defaultChildren, type)) {
    return ItemFindChild(parent.item, type);
  }
  const bool isRemark = IsComment(type) || type == ItemType::kBlankLine;
  const HITEM after = isRemark ? parent.latestChild : parent.lastChild;
  // Only the application's own line shows at first.
  const HITEM item = ItemInsert(parent.item, after, type, {.quiet = parent.item != OutRoot()});
  // A remark placed between two children leaves the last child as it was.
  if (after == parent.lastChild) parent.lastChild = item;
  return item;
}

// Finds the lowest entry, which is the item's own line and not one of its attributes. The item
// must be open, or there is nothing to dereference.
TreeBuilder::OpenLine& TreeBuilder::ItemLineOf(HITEM item) {
  return *std::ranges::find(open_, item, &OpenLine::item);
}

// Returns false if the value is not allowed; the item itself stays in the tree.
bool TreeBuilder::SetValue(std::string_view text, int lines) {
  const auto [item, attribute] = current();
  const ItemType type = open_.back().type;
  if (type == ItemType::kResourceId) {
    const std::optional<uint16_t> id = ParseIntValue(text);
    return id && ItemSetResourceId(item, *id);
  }
  if (IsComment(type)) {
    // Remembers what the comment quotes, judged as a child of the comment's parent.
    // BeginCommentedAttributes and the matching of the lines below depend on this type.
    const auto quoted = OutTextMatchChildKeyword(text, open_[open_.size() - 2].type);
    open_.back().type = quoted ? quoted->type : ItemType::kNone;
  }
  if (IsClassDefaultText(type, text)) {
    if (!ClassAttrIsInherited(item, attribute)) {
      // The position of a class starts as "Class Default" too, though it follows nothing.
      return text.empty() || inCommentedAttributes() || AttrIsClassDefaultValue(item, attribute);
    }
    AttrSetUsesClassDefault(item, attribute, true);
    return true;
  }
  if (attribute == ItemType::kClass && !inCommentedAttributes()) return SetClass(item, Trim(text));

  // Items further down are inserted quietly, so their ancestors need not hear of a new value
  // either.
  const bool isShown = ItemParent(item) == OutRoot();
  if (!ItemSetValueNoClass(item, attribute, text, {.lines = lines, .tellAncestors = isShown})) {
    return false;
  }
  if (attribute == ItemType::kClassChildRefKey && ItemGetRefKey(item) != 0) {
    ItemSetFlag(item, ItemFlag::kClassChild, true);
  }
  if (ItemIsFromClass(item) || ItemIsClassToolBar(item)) {
    AttrSetUsesClassDefault(item, attribute, false);
  }
  // Kept for SetClass, as the class may be named after other attributes.
  if (ItemHasWinAttr(item)) ItemLineOf(item).ownValues.push_back(attribute);
  return true;
}

// An object follows its class in all for which the text gives no value.
bool TreeBuilder::SetClass(HITEM item, std::string_view name) {
  if (!ItemSetClassName(item, name)) return false;
  ItemSetFlag(item, ItemFlag::kClassObject, true);
  ClassMarkInherited(item, true);
  if (const HITEM toolBar = ItemFindChild(item, ItemType::kToolBar)) {
    ClassMarkInherited(toolBar, true);
  }
  // The marking above also covered values that were read before the class line; this gives them
  // back to the object.
  for (ItemType attribute : ItemLineOf(item).ownValues) {
    AttrSetUsesClassDefault(item, attribute, false);
  }
  return true;
}

bool TreeBuilder::BeginCommentedAttributes(bool isClassObject) {
  // The latest line must be a comment that has no attribute record yet and quotes an item whose
  // type has one. On false the reader passes over the block.
  const OpenLine& comment = open_.back();
  if (!IsComment(ItemGetType(comment.item)) || WinAttrRecordType(comment.item) != ItemType::kNone ||
      !ItemTypeHasFlag(comment.type, TypeFlag::kWinAttrRecord)) {
    return false;
  }
  ItemSetFlag(comment.item, ItemFlag::kClassObject, isClassObject);
  if (!WinAttrCreate(comment.item, comment.type)) return false;
  // The comment's own level: an open comment at level 3 makes the next level 4.
  commentLevel_ = nextLevel() - 1;
  return true;
}

void TreeBuilder::EndCommentedAttributes() {
  // Closes the attribute lines but leaves the comment open, since more lines may follow below it.
  if (commentLevel_) CloseTo(*commentLevel_ + 1);
  commentLevel_.reset();
}

void TreeBuilder::Finish() {
  // Closing comes first, because it may still move a large comment and so change handles.
  CloseTo(0);
  const HITEM definitions = OutGlobalSection(ItemType::kClassDefinitions);
  if (!ItemFirstChild(definitions)) return;
  for (HITEM definition : ItemChildren(definitions)) AssignMemberKeys(definition);
  // Runs after every definition has its keys, so that objects meet complete classes.
  ClassReapplyAll();
}

}  // namespace parlotte::text_outline
