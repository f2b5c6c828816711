// CRC-32 with the reflected polynomial 0xEDB88320.
#pragma once

#include <cstdint>

#include "base/bytes.h"

namespace parlotte {

// Continues a CRC over more bytes. The result is not inverted, as the published CRC-32 is.
uint32_t Crc32Update(ConstBytes bytes, uint32_t crc = 0xFFFFFFFF);

}  // namespace parlotte
