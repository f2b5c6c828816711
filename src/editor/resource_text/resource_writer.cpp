/*
 * Writes the outline as keyword lines, nested by Begin and End, with the string table last.
 * WriteChildren walks the tree and decides what is left out; WriteItem and WriteAttributes pass
 * what remains to WriteLine. Begin and End are not written by the walk itself: GoTo derives them
 * from the difference between level_, the level of the last line, and that of the next.
 */
#include "appfile/text_outline.h"
#include "base/text.h"
#include "editor/resource_text/resource_file.h"
#include "editor/resource_text/resource_values.h"
#include "outline/outlines.h"
#include "outline/predicates.h"
#include "outline/resource_ids.h"
#include "outline/strings.h"
#include "resources/string_id.h"

namespace parlotte {

using namespace resource_text;

namespace {

constexpr int kTopLevel = 1;
constexpr int kDeclarationLevel = 2;

bool IsEmptySection(HITEM item) {
  using enum ItemType;
  return TypeIsOneOf(ItemGetType(item), kContents, kMdiContents, kTableContents, kMenu) &&
         !ItemFirstListedChild(item);
}

// An item that is not exported at the top, or among the global declarations, takes its subtree
// along; deeper down it leaves only itself out.
bool DropsSubtree(HITEM item, int level, bool inGlobals) {
  // This comes before the test for exportable types, so an empty section is dropped at any level.
  if (IsEmptySection(item)) return true;
  if (ItemHasTypeFlag(item, TypeFlag::kExportable)) return false;
  // An unexported item at level 3 loses its own line, but its children are still visited at level
  // 4.
  return level == kTopLevel || (level == kDeclarationLevel && inGlobals);
}

class Writer {
 public:
  std::string Write() {
    WriteChildren(OutApplicationItem(), kTopLevel);
    WriteStringTable();
    // The text is moved out, so a Writer serves for one call.
    return std::move(out_);
  }

 private:
  // One Begin however many levels are entered, and an End for each level left.
  void GoTo(int level) {
    if (level_ < level) {
      ResTextWriteLine(out_, level_, LoadString(StringId::kBegin), {});
      level_ = level;
    }
    while (level_ > level) ResTextWriteLine(out_, --level_, LoadString(StringId::kEnd), {});
  }

  void WriteLine(int level, ItemType type, std::string value) {
    if (MarksContinuations(type)) {
      // A column title of Unit and price on two lines gets a plus sign before price. The reader
      // takes marked lines of these types at any indent.
      value = ReplaceAll(value, kLineEnd, std::string(kLineEnd) + kContinuationMark);
    }
    GoTo(level);
    ResTextWriteLine(out_, level, ItemTypeKeyword(type), value);
  }

  void WriteChildren(HITEM parent, int level, bool inGlobals = false) {
    for (const HITEM item : ItemChildren(parent)) {
      if (DropsSubtree(item, level, inGlobals)) continue;
      if (ItemHasTypeFlag(item, TypeFlag::kExportable)) WriteItem(item, level);
      const bool isGlobals = ItemGetType(item) == ItemType::kGlobalDeclarations;
      // Whether the walk is in the global declarations is settled at the top level and handed down
      // unchanged from there.
      WriteChildren(item, level + 1, level == kTopLevel ? isGlobals : inGlobals);
    }
  }

  void WriteItem(HITEM item, int level) {
    WriteLine(level, ItemGetType(item), values_.Of(item));
    if (ItemHasTypeFlag(item, TypeFlag::kResourceId)) {
      // The id goes straight after the item's line and on the same level, because the reader looks
      // for it on the very next line before it can find the item.
      WriteLine(level, ItemType::kResourceId, std::to_string(ItemGetResourceId(item)));
    }
    WriteAttributes(item, ItemGetType(item), level + 1);
  }

  void WriteAttributes(HITEM item, ItemType group, int level) {
    for (const ItemType attribute : DescribeItemType(group).attributes) {
      // An attribute that is not exported takes the attributes nested in it along.
      if (!ItemTypeHasFlag(attribute, TypeFlag::kExportable)) continue;
      WriteLine(level, attribute, values_.Of(item, attribute));
      // Nested attributes belong to the same item; only the group changes.
      WriteAttributes(item, attribute, level + 1);
    }
  }

  void WriteStringTable() {
    // Closes the blocks that the last item left open, so that the table's heading stands at the
    // top level.
    GoTo(kTopLevel);
    ResTextWriteLine(out_, kTopLevel, LoadString(StringId::kStringTable), {});
    GoTo(kTopLevel + 1);
    SymEnumAll([&](const Symbol& symbol) {
      if (!IsStringConstant(symbol)) return true;
      // Only quotes are escaped. Backslashes and line ends go out as they are, which TakeString
      // allows for.
      const std::string text = ReplaceAll(StrText({symbol.value}), "'", kEscapedQuote);
      out_.append(level_, '\t').append(symbol.name + "='" + text + "'").append(kLineEnd);
      return true;
    });
    // Nothing follows the table, so its End has to be asked for here.
    GoTo(kTopLevel);
  }

  const Values values_;
  std::string out_;
  int level_ = kTopLevel;
};

}  // namespace

std::string ResTextWrite() { return Writer().Write(); }

}  // namespace parlotte
