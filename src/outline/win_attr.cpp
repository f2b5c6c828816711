#include "outline/win_attr.h"

#include "outline/predicates.h"
#include "outline/storage/item_storage.h"
#include "outline/storage/win_attr_layout.h"

namespace parlotte {

using namespace store;

namespace {

Bytes RecordOf(HITEM item) {
  const RecordRef found = FindItem(item);
  return found ? found.items().WinAttr(found.unit()) : Bytes();
}

std::optional<WinAttrLayout::Bit> BitOf(ConstBytes record, ItemType attribute,
                                        WinAttrBitmap bitmap) {
  const WinAttrLayout* layout = WinAttrLayout::Of(record);
  return layout ? layout->BitOf(attribute, bitmap) : std::nullopt;
}

}  // namespace

bool WinAttrHas(ItemType type, ItemType attribute) {
  const WinAttrLayout* layout = WinAttrLayout::Of(type);
  return layout && layout->Has(attribute);
}

std::span<const ItemType> WinAttrListTypes(ItemType type) {
  const WinAttrLayout* layout = WinAttrLayout::Of(type);
  return layout ? layout->attributes() : std::span<const ItemType>();
}

bool WinAttrCreate(HITEM item) { return WinAttrCreate(item, ItemGetType(item)); }

bool WinAttrCreate(HITEM item, ItemType recordType) {
  const RecordRef found = FindItem(item);
  const WinAttrLayout* layout = WinAttrLayout::Of(recordType);
  if (!found || !layout) return false;
  const bool hasClass = ItemHasFlag(item, ItemFlag::kClassObject) || ItemIsClassChild(item) ||
                        ItemTypeIsClass(recordType) || ItemIsClassToolBar(item);
  ReleaseStoredObjects(found);
  found.items().FreeVariableSlots(found.unit());
  return NoteWrite(found.items().WriteData(
      found.unit(), DataCode::kWinAttr, hasClass ? layout->classDefaults() : layout->defaults()));
}

ItemType WinAttrRecordType(HITEM item) {
  const ConstBytes record = RecordOf(item);
  return WinAttrLayout::Of(record) ? ItemType{record.U16(0)} : ItemType::kNone;
}

bool WinAttrTestFlag(HITEM item, ItemType attribute, WinAttrBitmap bitmap) {
  const ConstBytes record = RecordOf(item);
  const auto bit = BitOf(record, attribute, bitmap);
  return bit && (record.U8(bit->offset) & bit->mask);
}

void WinAttrSetFlag(HITEM item, ItemType attribute, WinAttrBitmap bitmap, bool on) {
  const Bytes record = RecordOf(item);
  if (const auto bit = BitOf(record, attribute, bitmap)) {
    record.SetU8(bit->offset, (record.U8(bit->offset) & ~bit->mask) | (on ? bit->mask : 0));
  }
}

}  // namespace parlotte
