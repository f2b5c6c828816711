/*
 * Writes a subtree as text, one line for each item in preorder, so that two states can be compared
 * as strings. Dump writes an item's own data, then its attributes, then calls itself for the
 * children; DumpValue adds a single value.
 */
#include "harness/outline/outline_dump.h"

#include "base/format.h"
#include "outline/attributes.h"
#include "outline/blob_store.h"
#include "outline/inheritance.h"
#include "outline/item_data.h"
#include "outline/navigation.h"
#include "outline/win_attr.h"
#include "resources/item_type_table.h"

namespace parlotte {
namespace {

void DumpValue(std::string& out, HITEM item, ItemType attribute, DataCode code) {
  if (code == DataCode::kWinAttr || code == DataCode::kItem) return;
  out += Format(" %u=", code);
  if (code == DataCode::kResource) {
    // The name and bytes are written instead of the blob's id, so two blobs with equal contents
    // read the same under different ids.
    const BlobId blob = ItemGetBlobId(item, attribute);
    out += BlobGetInfo(blob).value_or(BlobInfo()).name;
    out += ConstBytes(BlobGetData(blob).value_or(ByteVector())).Chars();
  } else {
    out += AttrFindData(item, attribute, code).value_or(ConstBytes()).Chars();
  }
}

void Dump(std::string& out, HITEM item, int depth) {
  out += Format("%d %u", depth, ItemGetType(item));
  for (const DataCode code : ItemDataCodes(item)) DumpValue(out, item, ItemType::kSelf, code);
  for (const ItemType attribute : WinAttrListTypes(WinAttrRecordType(item))) {
    // The mark keeps an attribute left to the class apart from one set to the same value.
    out += AttrUsesClassDefault(item, attribute) ? " *" : " ;";
    for (const DataCode code : DescribeItemType(attribute).dataCodes) {
      DumpValue(out, item, attribute, code);
    }
  }
  out += '\n';
  for (const HITEM child : ItemChildrenRaw(item)) Dump(out, child, depth + 1);
}

}  // namespace

std::string DumpItems(HITEM top) {
  std::string out;
  Dump(out, top, 0);
  return out;
}

}  // namespace parlotte
