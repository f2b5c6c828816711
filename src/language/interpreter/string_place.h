// A variable, element or temporary that holds a string holds one reference to it. These move such
// references between places. The empty string has the null handle, which is not counted.
#pragma once

#include "language/interpreter/value.h"
#include "outline/strings.h"

namespace parlotte::exec {

// A handle is loaded and stored whole: a load that straddles recent stores has to wait for them.
inline HSTRING HandleIn(ConstBytes place) {
  HSTRING handle;
  std::memcpy(&handle.value, place.First(sizeof handle).data(), sizeof handle);
  return handle;
}

inline HSTRING ExchangeHandleIn(Bytes place, HSTRING handle) {
  const HSTRING replaced = HandleIn(place);
  std::memcpy(place.data(), &handle.value, sizeof handle);
  return replaced;
}

// A further reference to a string.
inline HSTRING Share(HSTRING handle) {
  if (handle) StrAddRef(handle);
  return handle;
}

// The place's own reference, which leaves it empty.
inline HSTRING TakeHandleFrom(Bytes place) { return ExchangeHandleIn(place, {}); }

// Hands a reference to a place, and releases the one that it held.
inline void PutHandleIn(Bytes place, HSTRING handle) {
  if (const HSTRING replaced = ExchangeHandleIn(place, handle)) StrRelease(replaced);
}

inline void ReleaseStringIn(Bytes place) { PutHandleIn(place, {}); }

// Makes the place's string the join of `head` and `tail`: in its own room when nothing else holds
// it, else in a new string.
inline void PutJoinIn(Bytes place, ConstBytes head, ConstBytes tail) {
  if (!StrJoinInto(HandleIn(place), head, tail)) PutHandleIn(place, Share(StrJoin(head, tail)));
}

}  // namespace parlotte::exec
