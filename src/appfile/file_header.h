// The 16 bytes with which a binary application file begins.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "base/bytes.h"
#include "base/flags.h"

namespace parlotte {

struct AppFileHeader {
  static constexpr size_t kSize = 16;

  enum class Flag : uint16_t { kCompiled = 0x01, kNotEditable = 0x02, kHasStartupList = 0x04 };

  // Nothing unless the bytes begin with a whole header.
  static std::optional<AppFileHeader> Parse(ConstBytes bytes);
  void AppendTo(ByteVector& file) const;

  uint16_t version = 0;
  uint16_t blockSize = 0;
  Flags<Flag> flags = {};
  bool isRunOnly = false;
};

}  // namespace parlotte
