// Arithmetic on integers of a machine word, -2^63 among them, for the quick ways of numbers.
#pragma once

#include <cstdint>

namespace parlotte::exec {

// False when the result would not fit a machine word, or the operation leaves it to other ways.
using WordOperation = bool (*)(int64_t a, int64_t b, int64_t& result);

inline bool WordSum(int64_t a, int64_t b, int64_t& sum) {
  return !__builtin_add_overflow(a, b, &sum);
}

inline bool WordDifference(int64_t a, int64_t b, int64_t& difference) {
  return !__builtin_sub_overflow(a, b, &difference);
}

inline bool WordProduct(int64_t a, int64_t b, int64_t& product) {
  return !__builtin_mul_overflow(a, b, &product);
}

template <typename Relation>
bool WordRelation(int64_t a, int64_t b, int64_t& holds) {
  holds = Relation{}(a, b);
  return true;
}

}  // namespace parlotte::exec
