// An independent decoder of the implode format, to hold ours against.
#pragma once

extern "C" {
#include <libdynamite.h>
}

#include <algorithm>
#include <cstring>

#include "base/bytes.h"

namespace parlotte {

// Whether the stream decodes to exactly as many bytes as `output` has.
inline bool ExplodeWithDynamite(ConstBytes input, Bytes output) {
  struct Transfer {
    ConstBytes input;
    Bytes output;
  } transfer{input, output};

  const auto read = [](void* buffer, size_t size, void* cookie) {
    ConstBytes& rest = static_cast<Transfer*>(cookie)->input;
    size = std::min(size, rest.size());
    std::copy_n(rest.begin(), size, static_cast<uint8_t*>(buffer));
    rest = rest.From(size);
    return size;
  };
  const auto write = [](void* buffer, size_t size, void* cookie) {
    Bytes& room = static_cast<Transfer*>(cookie)->output;
    size = std::min(size, room.size());
    std::copy_n(static_cast<const uint8_t*>(buffer), size, room.begin());
    room = room.From(size);
    return size;
  };
  return dynamite_explode(read, write, &transfer) == DYNAMITE_SUCCESS && transfer.output.empty();
}

}  // namespace parlotte
