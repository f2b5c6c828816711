// The eight settings of form printing, which an application sets between jobs and which last for
// the life of the program.
#pragma once

#include <cstdint>
#include <optional>

namespace parlotte {

// The numbers by which application code names them; there is no 2.
enum class PrintParam : int {
  kDraftMode = 1,
  kCopyCount = 3,
  kMarginLeft = 4,  // Thousandths of an inch.
  kMarginTop = 5,
  kPrintAll = 6,
  kFromPage = 7,
  kToPage = 8,
  kShowFormPageRect = 9,
};

inline constexpr int kHighestPrintParam = 9;

// Nothing for a number that names no parameter.
std::optional<int16_t> PrtGetParam(int n);
// False, and nothing stored, when the number names no parameter or the value is out of its range.
bool PrtSetParam(int n, int16_t value);
void PrtSetParamDefaults();

// The stored value of a parameter that exists.
int16_t PrtParam(PrintParam which);

}  // namespace parlotte
