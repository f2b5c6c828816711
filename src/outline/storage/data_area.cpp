/*
 * Builds changed copies of an item's packed run of values, and shapes numbers and texts into
 * values for it. The area passed in is not written to, so storing the result is up to the caller.
 */
#include "outline/storage/data_area.h"

#include "base/words.h"

namespace parlotte::store {

std::vector<DataRecord> DataRecords(ConstBytes area) {
  std::vector<DataRecord> records;
  // Each record takes at least its code byte, so the walk moves on every time.
  for (size_t start = 0; start < area.size(); start = records.back().end) {
    records.push_back(DataRecordAt(area, start));
  }
  return records;
}

ByteVector WithDataRecord(ConstBytes area, DataCode code, ConstBytes value) {
  const std::optional<DataRecord> old = FindDataRecord(area, code);
  ByteVector result;
  // The 3 allows for a code byte and a two-byte length.
  result.reserve(area.size() + value.size() + 3);
  AppendBytes(result, old ? area.First(old->start) : area);
  result.push_back(Raw(code));
  // Four bytes under a fixed-size code take 1 + 4 = 5 bytes, under another code 1 + 2 + 4 = 7. The
  // length field limits a value to 65535 bytes.
  if (DescribeDataCode(code).fixedSize == 0) AppendU16(result, value.size());
  AppendBytes(result, value);
  if (old) AppendBytes(result, area.From(old->end));
  return result;
}

ByteVector WithoutDataRecord(ConstBytes area, DataCode code) {
  const std::optional<DataRecord> old = FindDataRecord(area, code);
  if (!old) return area.ToVector();
  ByteVector result = area.First(old->start).ToVector();
  AppendBytes(result, area.From(old->end));
  return result;
}

bool SuitsDataCode(DataCode code, size_t length) {
  const size_t fixedSize = DescribeDataCode(code).fixedSize;
  return IsValidDataCode(code) && (fixedSize == 0 || fixedSize == length);
}

ByteVector NumberValue(DataCode code, uint32_t number) {
  ByteVector value;
  AppendU32(value, number);
  // Codes without a fixed size keep all four bytes.
  if (DescribeDataCode(code).fixedSize == sizeof(uint16_t)) value.resize(sizeof(uint16_t));
  return value;
}

ByteVector TextValue(std::string_view text) {
  ByteVector value = AsBytes(text).ToVector();
  // The zero counts towards the length: "ab" becomes three bytes.
  value.push_back(0);
  return value;
}

}  // namespace parlotte::store
