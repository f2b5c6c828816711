// The kinds of values that an item's data can hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace parlotte {

enum class DataCode : uint8_t {
  kNull = 0,  // Never stored.
  kText = 1,
  kInt = 2,
  kLong = 3,
  kBitmapHandle = 4,
  kList = 5,
  kHwnd = 6,
  kStruct = 7,
  kCoord = 8,
  kCode = 9,
  kVarOffset = 10,
  kDlgItem = 11,
  kMetafilePicture = 12,
  kHandle = 13,
  kIcon = 14,
  kArrayBounds = 15,
  kIncludeItem = 16,
  kPicture = 17,
  kClassMessages = 18,
  kItem = 19,
  kWinAttr = 20,
  kResourceId = 21,
  kQueryDef = 22,
  kQueryColumnInfo = 23,
  kWinStyle = 24,
  kQornb = 25,
  kResource = 26,
  kViewSize = 27,
  kViewInfo = 28,
  kVirtualFunctions = 29,
  kVirtualFunctionsMerged = 30,
  kCustomControlData = 31,
  kCustomControlSize = 32,
  kClassChildOffset = 33,
  kOrdinal = 34,
  kClassProperties = 35,
  kClassPropertiesSize = 36,
  kQueryViewDef = 37,
};

inline constexpr size_t kDataCodeCount = 38;

// Whether a record can have this code.
constexpr bool IsValidDataCode(DataCode code) {
  return code != DataCode::kNull && static_cast<size_t>(code) < kDataCodeCount;
}

struct DataTypeDesc {
  std::string_view name;     // Its keyword in text outlines.
  uint8_t fixedSize = 0;     // 0 for values of any length.
  bool isTextBlock = false;  // Text outlines carry the value, as a ".data" block.
};

// An invalid code is described as kNull.
const DataTypeDesc& DescribeDataCode(DataCode code);

std::optional<DataCode> FindDataCode(std::string_view name);

}  // namespace parlotte
