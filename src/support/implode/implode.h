// The implode format: a sliding dictionary with fixed prefix codes, in its binary mode. A stream
// ends itself. docs/implode-format.md describes it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace parlotte {

enum class ImplodeDictionary : uint8_t { k1024 = 4, k2048 = 5, k4096 = 6 };

std::vector<uint8_t> Implode(std::span<const uint8_t> data, ImplodeDictionary dictionary);

// Decodes the stream that starts `input`; more may follow it. What does not fit into `output` is
// dropped. Returns the number of bytes stored, or nothing if the stream is damaged or cut short.
std::optional<size_t> Explode(std::span<const uint8_t> input, std::span<uint8_t> output);
// Decodes no more of the stream than fills `output`, and needs no more of it. Returns the number
// of bytes stored, fewer only where the stream ends first.
std::optional<size_t> ExplodeStart(std::span<const uint8_t> input, std::span<uint8_t> output);

// The most that `size` bytes can take when imploded: nine bits each, the header and the end mark.
constexpr size_t MaxImplodedSize(size_t size) { return size + size / 8 + 5; }

}  // namespace parlotte
