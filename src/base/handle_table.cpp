/*
 * Issues handle numbers by counting up from 1, turning to returned ones only after 0xFFFE.
 */
#include "base/handle_table.h"

namespace parlotte {

uint16_t HandleNumbers::Take() {
  constexpr uint16_t kLastNumber = 0xFFFE;
  if (highest_ < kLastNumber) return ++highest_;
  if (free_.empty()) return 0;
  const uint16_t number = free_.front();
  free_.pop_front();
  return number;
}

}  // namespace parlotte
