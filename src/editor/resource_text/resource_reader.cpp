/*
 * Reads resource text line by line and changes the outline to match. Importer keeps a stack of
 * open blocks with the application at the bottom, and last_ holds what the latest line named,
 * which a following Begin opens. Within a block, a line is matched against the keywords its owner
 * can have, the item or attribute is located, and the value is stored if it differs from the
 * present one. List texts and tab order are collected in the block and settled at its End. The
 * first line that cannot be applied ends the run.
 */
#include <algorithm>
#include <vector>

#include "base/text.h"
#include "editor/design/tab_order.h"
#include "editor/resource_text/resource_file.h"
#include "editor/resource_text/resource_lines.h"
#include "editor/resource_text/resource_values.h"
#include "language/compiler/compiler.h"
#include "outline/attributes.h"
#include "outline/item_line.h"
#include "outline/item_text.h"
#include "outline/outlines.h"
#include "outline/predicates.h"
#include "outline/resource_ids.h"
#include "outline/strings.h"
#include "outline/tree.h"
#include "platform/kernel/files.h"
#include "resources/string_id.h"
#include "support/formats/date_format.h"
#include "support/formats/input_mask.h"
#include "support/formats/number_format.h"

namespace parlotte {

using namespace resource_text;

namespace {

constexpr size_t kMaxBlocks = 40;

// What a line names: an item, or with another type than the item's, one of its attributes.
struct Target {
  HITEM item = {};
  ItemType type = ItemType::kNone;
};

// The lines between a Begin and its End.
struct Block {
  Target owner;
  // The next existing text of the list that a line of the file will take over; null once they are
  // used up, or for other blocks.
  HITEM nextListText = {};
  // The window's controls. The first tabItemsRead of them are already in the order of the file;
  // the rest are still to be named.
  std::vector<HITEM> tabOrder = {};
  size_t tabItemsRead = 0;
};

bool IsWord(std::string_view line, StringId word) {
  return EqualsIgnoringCase(line, LoadString(word));
}

// Attributes are tried before children, and the first keyword that fits wins. What follows the
// keyword is returned as the value.
std::optional<KeywordMatch> MatchKeyword(std::string_view line, Target owner) {
  const ItemTypeInfo& info = DescribeItemType(owner.type);
  for (const ItemTypes* types : {&info.attributes, &info.defaultChildren, &info.allowedChildren}) {
    for (const ItemType type : *types) {
      if (const auto value = ItemTypeMatchKeyword(line, type)) return KeywordMatch{type, *value};
    }
  }
  return std::nullopt;
}

// A value as it reads once it has stood in a file, where blanks around its first line are lost.
std::string AsRead(std::string_view value) {
  const std::string_view first = value.substr(0, value.find(kLineEnd));
  return std::string(Trim(first)).append(value.substr(first.size()));
}

// A format or mask that is not one of the standard ones must be a picture that the field can use.
bool SuitsField(Target target, std::string_view picture) {
  if (target.type == ItemType::kInputMask) return InputMask::Parse(picture).has_value();
  const bool isDate = AttrGetList(target.item, ItemType::kDataType) == choice::kDateTime;
  return isDate ? IsValidDatePicture(picture) : IsValidNumberPicture(picture);
}

bool StoreValue(Target target, std::string_view value) {
  using enum ItemType;
  // Either wording for the class's value is accepted for either kind of attribute. A choice gets
  // the wording for choices, anything else an empty value.
  if (IsWord(value, StringId::kClassDefaultText) || IsWord(value, StringId::kClassDefaultChoice)) {
    const bool isChoice = DescribeItemType(target.type).display == DisplayClass::kChoice;
    value = isChoice ? LoadString(StringId::kClassDefaultChoice) : std::string_view();
  }
  SetValueOptions options;
  if (TypeIsOneOf(target.type, kFormat, kInputMask) && !SuitsField(target, value)) {
    options.offered = std::span<const std::string>();
  }
  if (!ItemSetValueFromText(target.item, target.type, value, options)) return false;
  // The value is already stored here, so the application counts as changed even if loading the
  // file below fails.
  AppMarkModified();
  if (target.type == kIconFile) return CmpLoadIconFile(target.item);
  const bool namesPicture = TypeIsOneOf(target.type, kPictureFileName, kButtonPictureFileName);
  // A picture name whose file does not exist is still accepted as a value. Only a file that exists
  // has to load.
  return !namesPicture || !FileExists(value) || CmpLoadPictureFile(target.item, target.type);
}

class Importer {
 public:
  explicit Importer(std::string_view text) : lines_(text) {}

  std::optional<ResourceLine> Run() {
    blocks_.push_back({{OutApplicationItem(), ItemType::kApplication}});
    while (const std::optional<std::string_view> line = lines_.Next()) {
      if (!Apply(*line)) return lines_.Current();
    }
    return std::nullopt;
  }

 private:
  bool Apply(std::string_view line) {
    // A Begin opens the last item named again; any other line names its own.
    if (IsWord(line, StringId::kBegin)) return Begin(last_);
    // Cleared for each line other than Begin, so that a Begin cannot open something named before
    // an unrelated line.
    last_ = {};
    if (IsWord(line, StringId::kEnd)) return End();
    if (IsWord(line, StringId::kStringTable)) {
      last_ = {OutGlobalSection(ItemType::kConstants), ItemType::kUserConstants};
      return true;
    }
    const Target owner = blocks_.back().owner;
    // In the string table lines start with the names of constants, not with keywords.
    if (owner.type == ItemType::kUserConstants) return ApplyString(StringNameOf(line));
    const std::optional<KeywordMatch> match = MatchKeyword(line, owner);
    // The continuation is taken only after the match, because the type decides whether and how a
    // value goes on.
    return match && ApplyValue(match->type,
                               std::string(match->value) + lines_.TakeContinuation(match->type));
  }

  bool Begin(Target owner) {
    // With 40 blocks open, the application's included, a further one gets an empty owner. It is
    // pushed all the same, so that its End closes it and not the block around it.
    Block block{blocks_.size() < kMaxBlocks ? owner : Target()};
    if (owner.type == ItemType::kListInitialization)
      block.nextListText = ItemFirstChild(owner.item);
    if (owner.type == ItemType::kContents && !TypeIsToolBar(ItemGetType(ItemParent(owner.item)))) {
      block.tabOrder = FedTabOrderList(ItemParent(owner.item));
    }
    blocks_.push_back(std::move(block));
    return true;
  }

  bool End() {
    // The application's own block was not opened by a Begin, so an End for it is an error. This
    // also keeps blocks_.back() valid throughout the run.
    if (blocks_.size() == 1) return false;
    const Block block = std::move(blocks_.back());
    blocks_.pop_back();
    // Texts that the file did not reach are removed: with five in the outline and three in the
    // file, the last two go. The next sibling is fetched before the deletion, while the item can
    // still be asked for it.
    for (HITEM surplus = block.nextListText; surplus;) {
      ItemDelete(std::exchange(surplus, ItemNextSibling(surplus)));
      AppMarkModified();
    }
    // The order is applied only now, when the file has named all the controls it is going to name.
    if (!block.tabOrder.empty()) FedApplyTabOrder(ItemParent(block.owner.item), block.tabOrder);
    return true;
  }

  bool ApplyString(std::string_view name) {
    const std::vector<Symbol> symbols = SymLookup(name);
    const auto constant = std::ranges::find_if(symbols, IsStringConstant);
    if (constant == symbols.end()) return false;
    const std::optional<std::string> text = lines_.TakeString();
    if (!text) return false;
    AppMarkModified();
    // A text that is already the same is a success without being stored.
    return *text == StrText({constant->value}) || StrSetText({constant->value}, *text);
  }

  bool ApplyValue(ItemType type, const std::string& value) {
    if (type == ItemType::kFormSize) return SkipBlock();
    const Target owner = blocks_.back().owner;
    const bool isSlot = IsAttributeOf(owner, type);
    // Window objects without a resource id are found by name, so the value here is a name to look
    // up and not something to store.
    if (!isSlot && ItemTypeIsWindowObject(type) && !ItemTypeHasFlag(type, TypeFlag::kResourceId)) {
      return EnterWindow(FindNamed(owner.item, type, value));
    }
    // An attribute keeps the owner's item and changes only the type. A Begin after it then opens a
    // block for the attribute's own attributes on the same item.
    last_ = {isSlot ? owner.item : FindChild(type), type};
    if (!last_.item) return false;
    if (!isSlot && !NoteTabPosition(last_.item)) return false;
    // A value that the file leaves as it was keeps what the file cannot tell, such as that it
    // follows its class.
    return DescribeItemType(type).display == DisplayClass::kNone ||
           value == AsRead(values_.Of(last_.item, type)) || StoreValue(last_, value);
  }

  static bool IsAttributeOf(Target owner, ItemType type) {
    const ItemTypes& attributes = DescribeItemType(owner.type).attributes;
    return std::ranges::find(attributes, type) != attributes.end();
  }

  // Reads past the block without applying it. The first End finishes it, so the block must not
  // contain another.
  bool SkipBlock() {
    std::optional<std::string_view> line = lines_.Next();
    while (line && !IsWord(*line, StringId::kEnd)) line = lines_.Next();
    return true;
  }

  HITEM FindNamed(HITEM parent, ItemType type, std::string_view name) const {
    for (const HITEM child : ItemChildren(parent)) {
      if (ItemGetType(child) == type && values_.NameOf(child) == name) return child;
    }
    return {};
  }

  bool EnterWindow(HITEM window) {
    last_ = {window, ItemGetType(window)};
    if (window) AppMarkModified();
    return window && NoteTabPosition(window);
  }

  HITEM FindChild(ItemType type) {
    Block& block = blocks_.back();
    if (ItemTypeHasFlag(type, TypeFlag::kResourceId))
      return FindByResourceId(block.owner.item, type);
    if (type != ItemType::kListText) return ItemFindChild(block.owner.item, type);
    // List texts have no name or id and are matched by position. When the existing ones run out, a
    // new one is appended.
    if (block.nextListText)
      return std::exchange(block.nextListText, ItemNextSibling(block.nextListText));
    AppMarkModified();
    return ItemAppendChild(block.owner.item, type);
  }

  // The id stands on the next line.
  HITEM FindByResourceId(HITEM parent, ItemType type) {
    // This takes a line, so if the id is wrong the import reports the id's line and not the one
    // before it.
    const auto text = ItemTypeMatchKeyword(lines_.Next().value_or(""), ItemType::kResourceId);
    const int64_t id = ParseInteger(text.value_or("")).value_or(0);
    // An id must fit in 16 bits: 65537 would shrink to 1, differs from it, and so finds nothing.
    const HITEM item = id == static_cast<uint16_t>(id) ? ItemFindByUniqueId(parent, id) : HITEM();
    return ItemGetType(item) == type ? item : HITEM();
  }

  // The order in which the file gives a window's controls becomes their tab order. False for a
  // control that is given twice.
  bool NoteTabPosition(HITEM item) {
    Block& block = blocks_.back();
    const auto place = std::ranges::find(block.tabOrder, item);
    if (place == block.tabOrder.end()) return true;
    const auto next = block.tabOrder.begin() + static_cast<ptrdiff_t>(block.tabItemsRead++);
    // From A B C, a file naming C, A, B gives C B A, then C A B, then no change. Naming C again
    // finds it at 0, before the next place, and fails. An item outside the list has passed
    // already.
    if (place < next) return false;
    std::iter_swap(place, next);
    return true;
  }

  // The names are gathered once, when the importer is made, before any line is applied.
  const Values values_;
  Lines lines_;
  std::vector<Block> blocks_;
  Target last_;
};

}  // namespace

std::optional<ResourceLine> ResourceImportApply(std::string_view text) {
  return Importer(text).Run();
}

}  // namespace parlotte
