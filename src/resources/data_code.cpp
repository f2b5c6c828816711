/*
 * Keeps one constant table of data types whose row number is the numeric value of a DataCode, and
 * answers lookups in both directions from it. Going from a code to its description is a plain
 * index; going from a keyword to its code is a linear search. Row 0 belongs to kNull, which also
 * answers for invalid codes and is never found by name.
 */
#include "resources/data_code.h"

#include <iterator>

namespace parlotte {
namespace {

constexpr uint8_t kAnySize = 0;
constexpr bool kTextBlock = true;

// In code order.
constexpr DataTypeDesc kDataTypes[] = {
    {"NULL", kAnySize},
    {"TEXT", kAnySize},
    {"INT", 2},
    {"LONG", 4},
    {"HBITMAP", kAnySize},
    {"LIST", 2},
    {"HWND", 2},
    {"STRUCT", kAnySize},
    {"COORD", 4},
    {"CODE", kAnySize},
    {"VAROFFSET", 2},
    {"DLGITEM", 2},
    {"METAFILEPICT", kAnySize, kTextBlock},
    {"HANDLE", 2},
    {"ICON", kAnySize, kTextBlock},
    {"ARRAYBOUNDS", 8},
    {"INCLUDEHITEM", 4},
    {"PICTURE", kAnySize},
    {"CLASS_MSGS", kAnySize},
    {"HITEM", 4},
    {"WINATTR", kAnySize},
    {"RESOURCEID", 2},
    {"FENNICKQUERYDEF", kAnySize, kTextBlock},
    {"FENNICKCOLUMNINFO", kAnySize, kTextBlock},
    {"WINSTYLE", 4},
    {"QORNB", 4, kTextBlock},
    {"RESOURCE", 2, kTextBlock},
    {"VIEWSIZE", 2, kTextBlock},
    {"VIEWINFO", kAnySize, kTextBlock},
    {"VIRTFUN", kAnySize},
    {"VIRTFUNMERGED", 2},
    {"CCDATA", kAnySize, kTextBlock},
    {"CCSIZE", 2, kTextBlock},
    {"CLASSCHILDOFFSET", 4},
    {"ORDINAL", 2},
    {"CLASSPROPS", kAnySize, kTextBlock},
    {"CLASSPROPSSIZE", 2, kTextBlock},
    {"FENNICKVIEWDEF", 2},
};
// Catches a missing or surplus row, but not two swapped ones; the order has to be kept in step
// with the enum by hand.
static_assert(std::size(kDataTypes) == kDataCodeCount);

}  // namespace

const DataTypeDesc& DescribeDataCode(DataCode code) {
  // A value of 38 or more would index past the table, so it falls back to row 0 like kNull.
  return kDataTypes[IsValidDataCode(code) ? static_cast<size_t>(code) : 0];
}

std::optional<DataCode> FindDataCode(std::string_view name) {
  // Starts at 1, so "NULL" gives nullopt. The match is exact: "LONG" gives kLong, "long" nothing.
  for (size_t code = 1; code < kDataCodeCount; ++code) {
    if (kDataTypes[code].name == name) return static_cast<DataCode>(code);
  }
  return std::nullopt;
}

}  // namespace parlotte
