// The built-ins with which an application opens, reads, changes and saves outlines. An outline's
// slot travels as a Window Handle, an item as a Number; one that names nothing gives 0 or FALSE.

#include "outline/outlines.h"

#include "appfile/app_file.h"
#include "appfile/text_outline.h"
#include "builtins/binding.h"
#include "language/interpreter/arrays.h"
#include "language/interpreter/debugger.h"
#include "outline/copying.h"
#include "outline/item_data.h"
#include "outline/item_text.h"
#include "outline/line_counts.h"
#include "outline/predicates.h"
#include "outline/tree.h"
#include "outline/win_attr.h"
#include "platform/kernel/files.h"
#include "platform/user/window.h"

namespace parlotte {
namespace {

// The bits by which application code names the two flags that are its own.
constexpr std::pair<uint16_t, ItemFlag> kUserFlags[] = {{1, ItemFlag::kUser1},
                                                        {2, ItemFlag::kUser2}};

// A built-in that only asks the store about an item of an outline.
template <auto kOperation>
auto InSlot(OutlineSlot slot, HITEM item) {
  // The scope makes the slot's outline the current one until the function returns. The item
  // functions take no slot, so without it they would look the item up in whatever outline was
  // current before.
  const OutlineScope scope(slot);
  return kOperation(item);
}

// Each of these is one store function with a slot put in front. A store function fits here only if
// it can be called with an item alone; the return type follows from it, so the built-ins answer
// with an item, a type or a truth value as the store does.
constexpr auto VexOutlineParent = InSlot<ItemParent>;
constexpr auto VexOutlineFirstChild = InSlot<ItemFirstChildRaw>;
constexpr auto VexOutlineLastChild = InSlot<ItemLastChild>;
constexpr auto VexOutlineNextSibling = InSlot<ItemNextSiblingRaw>;
constexpr auto VexOutlinePreviousSibling = InSlot<ItemPrevSiblingRaw>;
constexpr auto VexOutlineNextLine = InSlot<ItemNextListed>;
constexpr auto VexOutlineItemType = InSlot<ItemGetType>;
constexpr auto VexOutlineItemIsIncluded = InSlot<ItemIsOmitted>;
constexpr auto VexOutlineDeleteItem = InSlot<ItemDelete>;

// This is the slot of the running application, not OutCurrentSlot(), which changes for a while
// whenever a built-in opens a scope.
OutlineSlot VexOutlineCurrent() { return OutApplicationSlot(); }

OutlineSlot VexOutlineLoad(std::string_view path) {
  // A failed probe is replaced by a default AppFileInfo, so that a file that cannot be probed and
  // one that is no application take the same way out.
  const AppFileInfo info = AppFileProbe(path).value_or(AppFileInfo());
  if (!info.isApplication) return OutlineSlot::kNone;
  // Binary files go to the loader by path. Only the text form is read into memory here and parsed
  // from there.
  if (info.isBinary) return AppOutlineLoadFile(path);
  const std::optional<ByteVector> text = ReadFile(path);
  // Selecting the slot that is already current looks idle, but the end of the scope puts that slot
  // back, whichever one OutTextRead leaves selected. The result is computed before the scope ends,
  // so the new slot still reaches the caller.
  const OutlineScope restore(OutCurrentSlot());
  return text ? OutTextRead(ConstBytes(*text).Chars()) : OutlineSlot::kNone;
}

// Unloading goes in three steps: collect the windows of the outline's top items, destroy them,
// then free the outline. The outline goes last, because its windows were made from its items and
// may still need them while they are being destroyed.
bool VexOutlineUnload(OutlineSlot slot) {
  if (slot == OutApplicationSlot()) return false;  // Its code is running.
  // The handles are copied out first, so that no walk over the items is under way while windows
  // are being destroyed.
  std::vector<HWND> windows;
  {
    // The inner block ends the scope before the first DestroyWindow, which sends messages and so
    // can run other code. That code then finds the caller's outline current, not this one.
    const OutlineScope scope(slot);
    for (const HITEM item : ItemChildren(OutApplicationItem()))
      windows.push_back(ItemGetHwnd(item));
  }
  for (const HWND window : windows) {
    // The check is made just before each call, since destroying one window also destroys those it
    // owns, which may come later in the list. It also passes over items that have no window.
    if (IsWindow(window)) DestroyWindow(window);
  }
  return OutFreeOutline(slot);
}

bool VexOutlineSave(OutlineSlot slot, std::string_view path) {
  return OutSaveToFile(slot, path, OutlineFileForm::kBinary);
}

// This differs from VexOutlineSave only in the form it asks for: indented or plain text in place
// of binary.
bool VexOutlineSaveAsText(OutlineSlot slot, std::string_view path, bool indented) {
  return OutSaveToFile(slot, path,
                       indented ? OutlineFileForm::kIndentedText : OutlineFileForm::kText);
}

bool VexOutlineInfo(std::string_view path, bool& isApplication, bool& isBinary, bool& isRunOnly,
                    int& isEmbedded, bool& isCurrentVersion, int& version) {
  // When the probe fails the function leaves before the first assignment, so the caller's
  // variables keep their old values. They mean something only after TRUE.
  const std::optional<AppFileInfo> info = AppFileProbe(path);
  if (!info) return false;
  isApplication = info->isApplication;
  isBinary = info->isBinary;
  isRunOnly = info->isRunOnly;
  isEmbedded = info->isEmbedded;
  isCurrentVersion = info->isCurrentVersion;
  version = info->version;
  return true;
}

HITEM VexOutlineTop(OutlineSlot slot) {
  const OutlineScope scope(slot);
  return OutRoot();
}

int VexOutlineItemLevel(OutlineSlot slot, HITEM item) {
  const OutlineScope scope(slot);
  // Existence is tested first, so ItemGetDepth is asked only about items that exist, and a missing
  // one has level 0.
  return ItemExists(item) ? ItemGetDepth(item) : 0;
}

HITEM VexOutlineChildOfType(OutlineSlot slot, HITEM item, ItemType type, bool deep) {
  const OutlineScope scope(slot);
  return deep ? ItemFindChildDeep(item, type) : ItemFindChild(item, type);
}

// The two title built-ins differ in how the keyword comes back: this one returns it, the next
// stores it in a variable and answers TRUE. Neither takes a slot, as the keyword depends on the
// type alone.
std::string VexOutlineItemTitleX(ItemType type) { return std::string(ItemTypeKeyword(type)); }

bool VexOutlineItemTitle(ItemType type, StringRef& title) {
  title = StringRef(ItemTypeKeyword(type));
  return true;
}

// Callers that name no attribute mean the item's own value, which the store knows as kSelf.
ItemType AttributeOrSelf(ItemType attribute) {
  return attribute == ItemType::kNone ? ItemType::kSelf : attribute;
}

// All the built-ins that read an item's text end here. It opens the scope itself, so its callers
// need none, and it returns a string of its own that stays valid after the scope has ended.
std::string ValueText(OutlineSlot slot, HITEM item, ItemType attribute, bool orPlaceholder) {
  const OutlineScope scope(slot);
  if (!ItemExists(item)) return {};
  return orPlaceholder ? ItemValueTextOrPlaceholder(item, attribute)
                       : ItemValueText(item, attribute);
}

std::string VexOutlineItemTextX(OutlineSlot slot, HITEM item, bool orPlaceholder) {
  return ValueText(slot, item, ItemType::kSelf, orPlaceholder);
}

// The answer is TRUE even for an item that does not exist, whose text then comes back empty.
// Application code that must tell a missing item from an empty one has to ask in another way.
bool VexOutlineItemTypeText(OutlineSlot slot, HITEM item, ItemType attribute, bool orPlaceholder,
                            StringRef& text) {
  text = StringRef(ValueText(slot, item, AttributeOrSelf(attribute), orPlaceholder));
  return true;
}

bool VexOutlineItemText(OutlineSlot slot, HITEM item, bool orPlaceholder, StringRef& text) {
  return VexOutlineItemTypeText(slot, item, ItemType::kSelf, orPlaceholder, text);
}

bool VexOutlineSetTypeData(OutlineSlot slot, HITEM item, ItemType attribute, std::string_view text,
                           int lines) {
  const OutlineScope scope(slot);
  // Ancestors are told of the change only when the item is shown. ItemIsShown is asked inside the
  // same scope, before the value is set.
  return ItemSetValueFromText(item, AttributeOrSelf(attribute), text,
                              {.lines = lines, .tellAncestors = ItemIsShown(item)});
}

bool VexOutlineSetData(OutlineSlot slot, HITEM item, std::string_view text, int lines) {
  return VexOutlineSetTypeData(slot, item, ItemType::kSelf, text, lines);
}

// Zero, negative numbers and numbers from kDataCodeCount upward all become kNull, so the cast
// never makes a DataCode outside the known range. With code -1, for example, the first test fails
// and the store is asked for kNull.
DataCode CheckedCode(int code) {
  return code > 0 && code < static_cast<int>(kDataCodeCount) ? static_cast<DataCode>(code)
                                                             : DataCode::kNull;
}

bool VexOutlineGetDTData(OutlineSlot slot, HITEM item, int code, int32_t& value) {
  const OutlineScope scope(slot);
  // The buffer has exactly the size of the result and starts as zeros, so there are four bytes to
  // decode even if the read fills none of them.
  ByteVector bytes(sizeof(value));
  const bool isWhole = ItemReadData(item, CheckedCode(code), bytes);
  // The value is assigned whether or not the read succeeded. Only the returned flag tells whether
  // it is a whole stored number.
  value = ConstBytes(bytes).I32(0);
  return isWhole;
}

// The counterpart of VexOutlineGetDTData writes four bytes. It takes the value unsigned while the
// reader returns it signed, so 4294967295 is read back as -1.
bool VexOutlineSetDTData(OutlineSlot slot, HITEM item, int code, uint32_t value) {
  const OutlineScope scope(slot);
  ByteVector bytes;
  AppendU32(bytes, value);
  return ItemWriteData(item, CheckedCode(code), bytes);
}

bool VexOutlineIsBreak(OutlineSlot slot, HITEM item) {
  const OutlineScope scope(slot);
  return ItemHasFlag(item, ItemFlag::kBreakpoint);
}

bool VexOutlineSetBreak(OutlineSlot slot, HITEM item, bool on) {
  const OutlineScope scope(slot);
  ItemSetFlag(item, ItemFlag::kBreakpoint, on);
  // Only the application's own outline holds the code being run, so breakpoints in other outlines
  // do not concern the debugger. The call follows ItemSetFlag, so that the debugger finds the new
  // state.
  if (slot == OutApplicationSlot()) ExecDebugBreakPointsChanged();
  return true;
}

// The store's flags are translated into the bits of kUserFlags: an item with only kUser2 gives 2,
// one with both gives 3. Other flags of the item never show.
uint16_t UserFlagsOf(HITEM item) {
  uint16_t bits = 0;
  for (const auto& [bit, flag] : kUserFlags) bits |= ItemHasFlag(item, flag) ? bit : 0;
  return bits;
}

constexpr auto VexOutlineGetItemFlags = InSlot<UserFlagsOf>;

// Only flags whose bit is given are changed, all to the same state; bits that kUserFlags does not
// list are ignored. With bits 2 and on false, kUser2 is cleared and kUser1 stays as it was.
bool VexOutlineSetItemFlags(OutlineSlot slot, HITEM item, uint16_t bits, bool on) {
  const OutlineScope scope(slot);
  for (const auto& [bit, flag] : kUserFlags) {
    if (bits & bit) ItemSetFlag(item, flag, on);
  }
  // The answer tells whether the item exists, not whether a flag changed.
  return ItemExists(item);
}

// A flag that is set must not be excluded, and one that is clear must not be required. With
// required 1 and excluded 2, an item having only kUser1 passes; one having both fails at bit 2,
// and one having neither fails at bit 1. A bit given in both masks lets no item pass.
bool HasUserFlags(HITEM item, uint16_t required, uint16_t excluded) {
  for (const auto& [bit, flag] : kUserFlags) {
    if (bit & (ItemHasFlag(item, flag) ? excluded : required)) return false;
  }
  return true;
}

// Passing each result back as after walks through all the matches, until no item is returned. Only
// siblings are looked at, never their children.
HITEM VexOutlineNextLikeItem(OutlineSlot slot, HITEM parent, HITEM after, std::string_view text,
                             uint16_t required, uint16_t excluded) {
  const OutlineScope scope(slot);
  // Once after is given, parent is not looked at: the search goes on along the siblings of after.
  const HITEM first = after ? ItemNextSiblingRaw(after) : ItemFirstChildRaw(parent);
  for (const HITEM item : ItemRange<ItemNextSiblingRaw>(first)) {
    // The flags are tested first, which spares building the text of items that fail them. The text
    // may stand anywhere in the item's own text, and case counts.
    if (HasUserFlags(item, required, excluded) &&
        ItemValueText(item).find(text) != std::string::npos) {
      return item;
    }
  }
  return {};
}

HITEM VexOutlineInsertItem(OutlineSlot slot, HITEM parent, HITEM after, ItemType type) {
  const OutlineScope scope(slot);
  // A section that belongs under the parent by default, is not a skipped type and is not there yet
  // may be inserted without asking ItemCanTakeChild. Once the parent has one, a second goes
  // through the ordinary test.
  const bool isMissingSection = ItemTypeIsDefaultChild(ItemGetType(parent), type) &&
                                !TypeIsSkipped(type) && !ItemFindChild(parent, type);
  if (!isMissingSection && !ItemCanTakeChild(parent, type, false)) return {};
  const HITEM item = ItemInsert(parent, after, type);
  // The new child changes what the parent has to show, so its line counts are made up again, but
  // only if something was inserted.
  if (item) ItemRecountChildLines(parent, Recount::kShowOneLevel);
  return item;
}

HITEM VexOutlineCopyItem(OutlineSlot sourceSlot, HITEM source, OutlineSlot slot, HITEM parent,
                         HITEM after, bool contents, bool actions) {
  // The scope selects the target outline, where parent and after live. The source item belongs to
  // another slot, which is therefore passed along with it.
  const OutlineScope scope(slot);
  return OutCopyItem(parent, after, sourceSlot, source, {.contents = contents, .actions = actions});
}

int VexOutlineGetAttributes(OutlineSlot slot, HITEM item, HARRAY array) {
  // VexOutlineItemType opens and closes a scope of its own. None is needed afterwards, since the
  // list is found by the type alone.
  const std::span<const ItemType> attributes = WinAttrListTypes(VexOutlineItemType(slot, item));
  const auto count = static_cast<int32_t>(attributes.size());
  const ArrayInfo info = ArrGetInfo(array).value_or(ArrayInfo());
  // Both refusals come before the array is touched, so an item without attributes or an array of
  // another kind leaves it as it was.
  if (count == 0 || info.kind != ValueClass::kNumber) return 0;
  if (info.upper < count && !ArrSetBounds(array, info.lower, count)) return 0;
  for (int32_t index = 0; index < count; ++index) {
    ArrSetElement(array, index, Value(NumFromInteger(Raw(attributes[index]))));
  }
  return count;
}

// These drive the full design environment. This program is none, and gives each a fixed answer.
constexpr BuiltinId kDesignTimeBuiltins[] = {
    BuiltinId::VexOutlineCreateDesignWindow, BuiltinId::VexOutlineSetFormFlags,
    BuiltinId::VexOutlineGetFormFlags,       BuiltinId::VexOutlineSetDrawTool,
    BuiltinId::VexOutlineGetDrawTool,        BuiltinId::VexOutlineCanAlignWindows,
    BuiltinId::VexOutlineAlignWindows,       BuiltinId::VexOutlineCanMoveToFront,
    BuiltinId::VexOutlineCanMoveToBack,      BuiltinId::VexOutlineMoveToFront,
    BuiltinId::VexOutlineMoveToBack,         BuiltinId::VexOutlineOrderTabs,
    BuiltinId::VexOutlineDontCustomizeType,  BuiltinId::VexOutlineSetCustomCmd,
    BuiltinId::VexOutlineClearCustomCmds,    BuiltinId::VexOutlineItemOfWindow,
    BuiltinId::VexOutlineOutlineOfWindow,    BuiltinId::VexOutlineWindowOfItem,
    BuiltinId::VexOutlineLockDrawTool,       BuiltinId::VexOutlineIsWindowItem,
    BuiltinId::VexOutlineIsItemMarked,       BuiltinId::VexOutlineChangeSelect,
    BuiltinId::VexOutlineIsDrawToolLocked,   BuiltinId::VexOutlineCustomizeItem,
    BuiltinId::VexOutlineItemChangeUpdate,   BuiltinId::VexOutlineWindowItemOfItem,
    BuiltinId::VexOutlineCreateItem,         BuiltinId::VexOutlineFirstMarked,
    BuiltinId::VexOutlineNextMarked,         BuiltinId::VexOutlineIsClassChildRef,
    BuiltinId::VexOutlineRefreshInclude,
};

// One function is made for each fixed answer. It looks at none of its arguments, so built-ins with
// quite different parameters can share it.
template <int64_t kAnswer>
Value Answer(BuiltinArguments) {
  return Value(kAnswer);
}

}  // namespace

// The table pairs each id with the function that serves it. VexOutlineSetItemClassObject has a
// fixed answer too, but 1, so it stands here and not in kDesignTimeBuiltins.
BuiltinFamily OutlineBuiltins() {
  BuiltinFamily family = {
      PARLOTTE_BUILTIN(VexOutlineChildOfType),
      PARLOTTE_BUILTIN(VexOutlineCopyItem),
      PARLOTTE_BUILTIN(VexOutlineCurrent),
      PARLOTTE_BUILTIN(VexOutlineDeleteItem),
      PARLOTTE_BUILTIN(VexOutlineFirstChild),
      PARLOTTE_BUILTIN(VexOutlineGetAttributes),
      PARLOTTE_BUILTIN(VexOutlineGetDTData),
      PARLOTTE_BUILTIN(VexOutlineGetItemFlags),
      PARLOTTE_BUILTIN(VexOutlineInfo),
      PARLOTTE_BUILTIN(VexOutlineInsertItem),
      PARLOTTE_BUILTIN(VexOutlineIsBreak),
      PARLOTTE_BUILTIN(VexOutlineItemIsIncluded),
      PARLOTTE_BUILTIN(VexOutlineItemLevel),
      PARLOTTE_BUILTIN(VexOutlineItemText),
      PARLOTTE_BUILTIN(VexOutlineItemTextX),
      PARLOTTE_BUILTIN(VexOutlineItemTitle),
      PARLOTTE_BUILTIN(VexOutlineItemTitleX),
      PARLOTTE_BUILTIN(VexOutlineItemType),
      PARLOTTE_BUILTIN(VexOutlineItemTypeText),
      PARLOTTE_BUILTIN(VexOutlineLastChild),
      PARLOTTE_BUILTIN(VexOutlineLoad),
      PARLOTTE_BUILTIN(VexOutlineNextLikeItem),
      PARLOTTE_BUILTIN(VexOutlineNextLine),
      PARLOTTE_BUILTIN(VexOutlineNextSibling),
      PARLOTTE_BUILTIN(VexOutlineParent),
      PARLOTTE_BUILTIN(VexOutlinePreviousSibling),
      PARLOTTE_BUILTIN(VexOutlineSave),
      PARLOTTE_BUILTIN(VexOutlineSaveAsText),
      PARLOTTE_BUILTIN(VexOutlineSetBreak),
      PARLOTTE_BUILTIN(VexOutlineSetDTData),
      PARLOTTE_BUILTIN(VexOutlineSetData),
      PARLOTTE_BUILTIN(VexOutlineSetItemFlags),
      PARLOTTE_BUILTIN(VexOutlineSetTypeData),
      PARLOTTE_BUILTIN(VexOutlineTop),
      PARLOTTE_BUILTIN(VexOutlineUnload),
      {BuiltinId::VexOutlineSetItemClassObject, Answer<1>},
  };
  // An id added to kDesignTimeBuiltins gets the answer 0 here. One that gains a real function must
  // be taken off that list, or the family would hold two entries for it.
  for (const BuiltinId id : kDesignTimeBuiltins) family.push_back({id, Answer<0>});
  return family;
}

}  // namespace parlotte
