/*
 * Appends little-endian numbers and raw bytes to a vector, and takes fields off the front of a
 * view, throwing DamagedData when one runs past its end.
 */
#include "base/bytes.h"

#include "base/words.h"

namespace parlotte {

void ThrowDamagedData() { throw DamagedData(); }

void AppendU16(ByteVector& out, uint16_t value) {
  out.push_back(LowByte(value));
  out.push_back(HighByte(value));
}

void AppendU32(ByteVector& out, uint32_t value) {
  AppendU16(out, LowWord(value));
  AppendU16(out, HighWord(value));
}

void AppendBytes(ByteVector& out, ConstBytes bytes) {
  out.insert(out.end(), bytes.begin(), bytes.end());
}

ConstBytes ByteReader::Take(size_t count) {
  const ConstBytes taken = rest_.First(count);
  rest_ = rest_.From(count);
  return taken;
}

std::string_view ByteReader::Text() {
  const std::string_view text = rest_.Text();
  // Without an ending zero, the size plus one exceeds the rest, so Take throws.
  Take(text.size() + 1);
  return text;
}

}  // namespace parlotte
