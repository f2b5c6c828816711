// Writing a text outline.
#include "appfile/text/data_block.h"
#include "appfile/text/lines.h"
#include "appfile/text_outline.h"
#include "base/format.h"
#include "base/text.h"
#include "outline/item_data.h"
#include "outline/item_line.h"
#include "outline/item_text.h"
#include "outline/outlines.h"
#include "outline/predicates.h"
#include "outline/resource_ids.h"
#include "outline/win_attr.h"
#include "resources/item_type_table.h"

namespace parlotte {
namespace text_outline {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

void AppendText(std::string& out, std::string_view keyword, std::string_view value) {
  // The space stands only between two non-empty parts, so a keyword without a value leaves no
  // blank at the line's end.
  out.append(keyword).append(keyword.empty() || value.empty() ? "" : " ").append(value);
  out.append(kLineEnd);
}

class Writer {
 public:
  // The flag settles both the form of each line and whether stored data goes out.
  explicit Writer(TextOutlineForm form) : hasBlocks_(form == TextOutlineForm::kHead) {}

  // Moves the text out of the writer, so it works only on an expiring one and serves for a single
  // outline.
  std::string Write() && {
    std::optional<int> omittedLevel;
    for (HITEM item = ItemNextPreorder(OutRoot()); item; item = ItemNextPreorder(item)) {
      const int level = ItemGetDepth(item);
      // In preorder the items below an omitted one follow it directly with greater levels. If one
      // at level 2 is omitted, those at 3 and 4 are skipped, and the next at 2 or above is judged
      // afresh.
      if (omittedLevel && level > *omittedLevel) continue;
      omittedLevel = ItemIsOmitted(item) ? std::optional(level) : std::nullopt;
      if (!omittedLevel) WriteItem(item, level);
    }
    return std::move(out_);
  }

 private:
  void WriteItem(HITEM item, int level) {
    const ItemTypeInfo& info = DescribeItemType(ItemGetType(item));
    WriteLine(level, info.type, ItemGetValueTextForSave(item), bool(ItemFirstListedChild(item)));
    // An item's blocks come straight after its line, before its resource id and attributes, whose
    // lines would otherwise stand between.
    WriteBlocks(item, ItemType::kSelf, ItemDataCodes(item));
    if (info.flags.Has(TypeFlag::kResourceId)) {
      WriteLine(level + 1, ItemType::kResourceId, Format("%u", ItemGetResourceId(item)));
    }
    if (info.flags.Has(TypeFlag::kWinAttrRecord)) {
      WriteAttributes(item, info.type, level + 1);
    } else if (hasBlocks_) {
      WriteCommentedAttributes(item, level + 1);
    }
  }

  // `parent` is the type of the item's record, or a group in it.
  void WriteAttributes(HITEM item, ItemType parent, int level) {
    for (ItemType attribute : DescribeItemType(parent).attributes) {
      WriteLine(level, attribute, ItemGetValueTextForSave(item, attribute));
      WriteBlocks(item, attribute, DescribeItemType(attribute).dataCodes);
      // The recursion writes a group's members one level below it and ends at types that list no
      // attributes.
      WriteAttributes(item, attribute, level + 1);
    }
  }

  // A window that was made a comment keeps its attributes, as long as its text still names it.
  void WriteCommentedAttributes(HITEM item, int level) {
    const ItemType recordType = WinAttrRecordType(item);
    if (recordType == ItemType::kNone) return;
    // Once the text has been edited so that it no longer matches the record's type, the attributes
    // are left out.
    if (!ItemTypeMatchKeyword(ItemGetText(item), recordType)) return;
    AppendText(out_, kWinAttrLine,
               ItemHasFlag(item, ItemFlag::kClassObject) ? kWinAttrOfClass : "");
    // The attribute lines keep their levels, but the two lines around them carry none.
    WriteAttributes(item, recordType, level);
    AppendText(out_, kEndWinAttrLine, "");
  }

  void WriteBlocks(HITEM item, ItemType attribute, const std::vector<DataCode>& codes) {
    if (!hasBlocks_) return;
    for (DataCode code : codes) WriteDataBlock(out_, item, attribute, code);
  }

  void WriteLine(int level, ItemType type, std::string_view value, bool hasChildren = false) {
    // The indented form has no place for the "+" or "-", so `hasChildren` is dropped here.
    if (!hasBlocks_) return ResTextWriteLine(out_, level, ItemTypeKeyword(type), value);
    out_ += Format("%s %d %s  ", kHeadLine, level, hasChildren ? "+" : "-");
    AppendText(out_, ItemTypeKeyword(type), value);
  }

  const bool hasBlocks_;
  std::string out_;
};

}  // namespace
}  // namespace text_outline

std::string OutTextWrite(TextOutlineForm form) { return text_outline::Writer(form).Write(); }

void ResTextWriteLine(std::string& out, int level, std::string_view keyword,
                      std::string_view value) {
  using namespace text_outline;
  // Each line break in the value is followed by the TABs of a deeper line. With continuations two
  // levels deeper, a value at level 1 goes on after three TABs.
  const std::string lineBreak = std::string(kLineEnd).append(level + kContinuationDepth, '\t');
  out.append(level, '\t');
  AppendText(out, keyword, ReplaceAll(value, kLineEnd, lineBreak));
}

}  // namespace parlotte
