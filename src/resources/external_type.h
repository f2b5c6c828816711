// The forms in which values are handed to built-in and external functions.
#pragma once

#include <cstdint>

namespace parlotte {

// The numbers are stored in code blocks and symbol tables.
enum class ExternalType : uint8_t {
  kNone = 0,
  kStruct = 1,
  kLpStruct = 2,
  kLpConstStruct = 3,
  kBool = 22,
  kChar = 23,
  kByte = 24,
  kInt = 25,
  kWord = 26,
  kLong = 27,
  kDword = 28,
  kFloat = 29,
  kDouble = 30,
  kNumber = 31,
  kDateTime = 32,
  kHString = 33,
  kLpStr = 34,
  kHwnd = 35,
  kHSqlHandle = 36,
  kVoid = 37,
  kLpBool = 38,
  kLpChar = 39,
  kLpByte = 40,
  kLpInt = 41,
  kLpWord = 42,
  kLpLong = 43,
  kLpDword = 44,
  kLpFloat = 45,
  kLpDouble = 46,
  kLpNumber = 47,
  kLpDateTime = 48,
  kLpHwnd = 51,
  kLpHSqlHandle = 52,
  kTemplate = 53,
  kHArray = 54,
  kHFile = 55,
  kLpHFile = 56,
  kLpHString = 57,
  kLpVoid = 58,
  kCharArray = 59,
};

}  // namespace parlotte
