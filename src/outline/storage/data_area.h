// An item's data area: a run of values, each after its code and, for some codes, its length.
#pragma once

#include <cstddef>
#include <optional>

#include "base/bytes.h"
#include "resources/data_code.h"

namespace parlotte::store {

// One value, by its offsets in the area.
struct DataRecord {
  DataCode code;
  size_t start;
  size_t value;
  size_t end;

  template <typename View>
  View In(View area) const {
    return area.Sub(value, end - value);
  }
};

inline DataRecord DataRecordAt(ConstBytes area, size_t start) {
  const DataCode code{area.U8(start)};
  const size_t fixedSize = DescribeDataCode(code).fixedSize;
  const size_t value = start + (fixedSize ? 1 : 3);
  return {code, start, value, value + (fixedSize ? fixedSize : area.U16(start + 1))};
}

inline std::optional<DataRecord> FindDataRecord(ConstBytes area, DataCode code) {
  for (size_t start = 0; start < area.size();) {
    const DataRecord record = DataRecordAt(area, start);
    if (record.code == code) return record;
    start = record.end;
  }
  return std::nullopt;
}

std::vector<DataRecord> DataRecords(ConstBytes area);

// The area with a value in the place of the code's old one, or else at its end.
ByteVector WithDataRecord(ConstBytes area, DataCode code, ConstBytes value);
ByteVector WithoutDataRecord(ConstBytes area, DataCode code);

// Whether a value of that length can be stored under the code.
bool SuitsDataCode(DataCode code, size_t length);

// The two forms in which values are given.
ByteVector NumberValue(DataCode code, uint32_t number);
ByteVector TextValue(std::string_view text);

// 0 for a value that is absent or is no number.
inline uint32_t NumberOf(const std::optional<ConstBytes>& value) {
  if (!value) return 0;
  if (value->size() == sizeof(uint16_t)) return value->U16(0);
  return value->size() == sizeof(uint32_t) ? value->U32(0) : 0;
}

inline std::string_view TextOf(const std::optional<ConstBytes>& value) {
  return value ? value->Text() : std::string_view();
}

}  // namespace parlotte::store
