#include "outline/storage/item_storage.h"

#include "outline/storage/win_attr_layout.h"
#include "resources/string_id.h"
#include "services/message_box.h"

namespace parlotte::store {
namespace {

std::optional<size_t> SlotOf(ConstBytes record, ItemType attribute, DataCode code) {
  const WinAttrLayout* layout = WinAttrLayout::Of(record);
  return layout ? layout->SlotOf(attribute, code) : std::nullopt;
}

void ReleaseAt(Bytes value) {
  const BlobId blob{value.U16(0)};
  value.SetU16(0, 0);
  BlobRelease(blob);
}

}  // namespace

bool NoteWrite(bool hadRoom) {
  NoteChange();  // Even a write that fails may have moved the segment.
  return hadRoom || ErrorBox(StringId::kSectionFull);
}

std::optional<ConstBytes> FindSlotValue(RecordRef item, ItemType attribute, DataCode code) {
  const ConstBytes record = item.items().WinAttr(item.unit());
  const std::optional<size_t> slot = SlotOf(record, attribute, code);
  if (!slot) return std::nullopt;
  if (const size_t size = DescribeDataCode(code).fixedSize) return record.Sub(*slot, size);
  const ConstBytes value = item.items().VariableSlot(item.unit(), *slot);
  return value.empty() ? std::nullopt : std::optional(value);
}

bool WriteSlotValue(RecordRef item, ItemType attribute, DataCode code, ConstBytes value) {
  const Bytes record = item.items().WinAttr(item.unit());
  const std::optional<size_t> slot = SlotOf(record, attribute, code);
  if (!slot || !SuitsDataCode(code, value.size())) return false;
  if (DescribeDataCode(code).fixedSize == 0) {
    return NoteWrite(item.items().WriteVariableSlot(item.unit(), *slot, value));
  }
  record.Put(*slot, value);
  return NoteWrite(true);
}

void ReleaseStoredObjects(RecordRef item) {
  const Bytes record = item.items().WinAttr(item.unit());
  if (const WinAttrLayout* layout = WinAttrLayout::Of(record)) {
    for (const size_t slot : layout->resourceSlots()) ReleaseAt(record.From(slot));
  }
  if (const auto own = item.items().FindData(item.unit(), DataCode::kResource)) ReleaseAt(*own);
}

}  // namespace parlotte::store
