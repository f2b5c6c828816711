// The strings of the language: counted blocks of bytes named by HSTRINGs.
//
// Heaps 0 to 11 hold the strings of compiled code. They are saved with the application, and once
// they are in its outline their strings are neither counted nor freed. Heaps 12 to 31 hold the
// strings of a run. A length includes the terminating zero. A handle that is odd, invalid or dead
// names an empty text of length 0 that cannot be changed.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "base/bytes.h"
#include "outline/handles.h"

namespace parlotte {

// A string of zeros without references; a length of 0 is taken as 10. Null if there is no room.
HSTRING StrCreate(uint32_t length);
inline HSTRING StrNewEmpty() { return StrCreate(0); }

// A string without references that holds the text and a terminating zero.
HSTRING StrFromText(std::string_view text);

// A string without references that holds these bytes; the terminating zero is the last of `tail`.
HSTRING StrJoin(ConstBytes head, ConstBytes tail);

// Makes a string the join of `head` and `tail` in its own room, when it is a string of the run that
// one place alone holds and neither lies in it. False, with nothing changed, otherwise.
bool StrJoinInto(HSTRING string, ConstBytes head, ConstBytes tail);
// The same for the join of `head` without its last byte, its terminating zero, and all of `tail`;
// false too when either has no bytes.
bool StrJoinTextInto(HSTRING string, HSTRING head, HSTRING tail);
// The same for the text and a terminating zero.
bool StrSetTextInto(HSTRING string, std::string_view text);

// A copy that has one reference already.
HSTRING StrDuplicate(HSTRING string);

// 1 for the null handle.
uint32_t StrGetLength(HSTRING string);

// All of a string's bytes. The views that these two give last until the string is resized or
// freed; for heaps 0 to 11, until any string of the heap is made or resized.
Bytes StrLock(HSTRING string);
// The characters before the first zero.
inline std::string_view StrText(HSTRING string) { return StrLock(string).Text(); }

// Added bytes are zero. On failure the string stays as it was.
bool StrSetLength(HSTRING string, uint32_t length);
// Stores the text and a terminating zero.
bool StrSetText(HSTRING string, std::string_view text);

void StrAddRef(HSTRING string);
// Frees the string, and then gives the null handle, when its count falls from 1 to 0.
HSTRING StrRelease(HSTRING string);
// -1 for a stored string.
int HSGetRef(HSTRING string);

// Replaces a counted handle; safe when both are the same.
inline void StrHandleAssign(HSTRING& variable, HSTRING string) {
  StrAddRef(string);
  StrRelease(std::exchange(variable, string));
}
// The same for a handle kept in the first four bytes of a place.
inline void StrHandleAssign(Bytes variable, HSTRING string) {
  HSTRING held{variable.U32(0)};
  StrHandleAssign(held, string);
  variable.SetU32(0, held.value);
}

// Frees every string of heaps 12 to 31.
void StrCreateRunHeaps();

// Makes heaps 0 to 11 those stored in the current outline, whichever outline is current later.
void StrHeapsUseAppSegments();
// Both of the above, for the start of a run.
void StrAttachAppHeaps();
// Reads the heaps stored in the current outline, so that a string that does not fit its block is
// reported as damage of the file before anything uses it.
void StrCheckStoredHeaps();

// A compile takes heaps 0 to 11 out of the current outline, emptied or as they are. Until they are
// stored again or dropped, new strings go to them, are counted, and are shorter than 10232 bytes.
void StrResetHeaps();
void StrHeapsDetachFromApp();
bool StrHeapsStoreInApp();
void StrHeapsDropDetached();

}  // namespace parlotte
