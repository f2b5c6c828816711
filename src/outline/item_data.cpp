/*
 * Looks up an item's record and reads or writes the values in its data area. Reads return views
 * into the store, while writes of numbers and text all pass through ItemWriteData, which checks
 * them and reports the outcome to NoteWrite. The live window and instance count are kept apart
 * from these values and bypass that route.
 */
#include "outline/item_data.h"

#include <algorithm>

#include "outline/form_units.h"
#include "outline/storage/item_storage.h"
#include "resources/item_type_table.h"

namespace parlotte {

using namespace store;

namespace {

bool BelongsToStore(RecordRef item, DataCode code) {
  return code == DataCode::kWinAttr || (code == DataCode::kItem && item.namesItsClone());
}

// Reads four bytes without checking, so the length must have been tested, as ItemWriteData does.
// The axis comes from the item's type.
int PixelsOfCoord(RecordRef item, ConstBytes coord) {
  const bool isVertical = ItemTypeHasFlag(item.record().type(), TypeFlag::kVertical);
  return WndInchesToPixels(coord.I32(0), isVertical ? Axis::kVertical : Axis::kHorizontal,
                           state.hooks.screenCell());
}

// Both values go into the area at once, so that a failure leaves neither.
bool WriteCoord(RecordRef item, ConstBytes coord) {
  const ByteVector pixels = NumberValue(DataCode::kInt, PixelsOfCoord(item, coord));
  ByteVector area = WithDataRecord(item.items().DataArea(item.unit()), DataCode::kCoord, coord);
  area = WithDataRecord(area, DataCode::kInt, pixels);
  return item.items().SetDataArea(item.unit(), area);
}

}  // namespace

std::optional<ConstBytes> ItemFindData(HITEM item, DataCode code) {
  const RecordRef found = FindItem(item);
  if (!found) return std::nullopt;
  return found.items().FindData(found.unit(), code);
}

// The return value tells whether the value is complete, not whether the buffer was filled. A value
// of 6 bytes in a buffer of 4 leaves its first 4 bytes and gives false; one of 2 bytes is followed
// by two zeros and gives true.
bool ItemReadData(HITEM item, DataCode code, Bytes buffer) {
  const std::optional<ConstBytes> value = ItemFindData(item, code);
  buffer.Fill(0);
  if (!value) return false;
  buffer.Put(0, value->First(std::min(value->size(), buffer.size())));
  return value->size() <= buffer.size();
}

bool ItemWriteData(HITEM item, DataCode code, ConstBytes value) {
  const RecordRef found = FindItem(item);
  // The lookup has to come first, because BelongsToStore reads the record.
  if (!found || !SuitsDataCode(code, value.size()) || BelongsToStore(found, code)) return false;
  if (code == DataCode::kCoord) return NoteWrite(WriteCoord(found, value));
  return NoteWrite(found.items().WriteData(found.unit(), code, value));
}

void ItemRemoveData(HITEM item, DataCode code) {
  const RecordRef found = FindItem(item);
  if (!found || BelongsToStore(found, code)) return;
  found.items().RemoveData(found.unit(), code);
  // Counts as a change even if the item had no value of this code.
  NoteChange();
}

std::vector<DataCode> ItemDataCodes(HITEM item) {
  std::vector<DataCode> codes;
  if (const RecordRef found = FindItem(item)) {
    for (const DataRecord& record : DataRecords(found.items().DataArea(found.unit()))) {
      codes.push_back(record.code);
    }
  }
  return codes;
}

uint32_t ItemGetNumber(HITEM item, DataCode code) { return NumberOf(ItemFindData(item, code)); }

bool ItemSetNumber(HITEM item, DataCode code, uint32_t value) {
  return ItemWriteData(item, code, NumberValue(code, value));
}

std::string_view ItemGetText(HITEM item) { return TextOf(ItemFindData(item, DataCode::kText)); }

bool ItemSetText(HITEM item, std::string_view text) {
  return ItemWriteData(item, DataCode::kText, TextValue(text));
}

HWND ItemGetHwnd(HITEM item) {
  const RecordRef found = FindItem(item);
  return found ? found.liveWindow().window : HWND();
}

// Window and count are stored as a pair, so each setter reads back the other half to keep it.
bool ItemSetHwnd(HITEM item, HWND window) {
  const RecordRef found = FindItem(item);
  if (found) found.SetLiveWindow({window, found.liveWindow().instances});
  return static_cast<bool>(found);
}

int ItemGetInstanceCount(HITEM item) {
  const RecordRef found = FindItem(item);
  return found ? found.liveWindow().instances : 0;
}

void ItemSetInstanceCount(HITEM item, int count) {
  if (const RecordRef found = FindItem(item))
    found.SetLiveWindow({found.liveWindow().window, count});
}

}  // namespace parlotte
