/*
 * Tests the counted strings behind HSTRING handles. The strings of a compile live in twelve heaps;
 * StrHeapsStoreInApp puts them into the outline, and StrAttachAppHeaps makes the same handles read
 * from there until StrHeapsDetachFromApp. The heap tests keep the expected texts in a map by
 * handle and compare them after storage changes, while the join tests compare with a newly made
 * string.
 */
#include "outline/strings.h"

#include <map>
#include <ranges>

#include "harness/outline/outline_test.h"

namespace parlotte {
namespace {

using Strings = OutlineTest;

TEST_F(Strings, HandlesWithoutStorageReadAsEmpty) {
  // The null handle reads as an empty text, whose length of 1 is the closing zero.
  EXPECT_EQ(StrGetLength({}), 1u);
  EXPECT_EQ(StrGetLength(StrNewEmpty()), 10u);
  const HSTRING dead = StrFromText("gone");
  StrAddRef(dead);
  // This gives up the only reference, so the string is freed and its handle names nothing from
  // here on.
  EXPECT_FALSE(StrRelease(dead));
  for (const HSTRING string : {dead, HSTRING{0x000C0003}, HSTRING{0x00200002}, HSTRING{0x80000002},
                               HSTRING{0x00030032}, HSTRING{0x001FFFFE}}) {
    EXPECT_EQ(StrGetLength(string), 0u) << string.value;
    EXPECT_EQ(StrText(string), "");
    EXPECT_FALSE(StrSetText(string, "x"));
  }
}

TEST_F(Strings, AreCountedAndMayBeGivenTheirOwnText) {
  HSTRING variable;
  StrHandleAssign(variable, StrFromText("one two"));
  // Assigning a string to itself must neither free it nor add a reference.
  StrHandleAssign(variable, variable);
  EXPECT_EQ(HSGetRef(variable), 1);

  const HSTRING copy = StrDuplicate(variable);
  // The new text is a view into the string's own bytes, from offset 4, so source and target
  // overlap.
  ASSERT_TRUE(StrSetText(variable, StrText(variable).substr(4)));
  EXPECT_EQ(StrLock(variable).Chars(), std::string_view("two\0", 4));
  ASSERT_TRUE(StrSetLength(variable, 100000));
  EXPECT_EQ(StrText(variable), "two");
  EXPECT_EQ(StrText(copy), "one two");
}

TEST_F(Strings, OfACompileKeepTheirHandlesInTheOutline) {
  const OutlineSlot application = OutCreateOutline();
  StrResetHeaps();
  EXPECT_FALSE(StrCreate(10232));
  std::map<HSTRING, std::string> expected;
  for (int step = 0; step < 3000; ++step) {
    const std::string text = Noise(Below(300));
    // The upper half of a handle is the number of its heap, and a compile uses 0 to 11. A random
    // value below 12 << 16 thus picks some live string, or none if it lies past the last one.
    auto some = expected.lower_bound({static_cast<uint32_t>(Below(12 << 16))});
    if (step % 3 != 0 || some == expected.end()) {
      const HSTRING string = StrFromText(text);
      StrAddRef(string);
      // If the map already had the handle, a live string's handle would have been given out twice.
      ASSERT_TRUE(string && expected.emplace(string, text).second);
    } else if (step % 2 == 0) {
      ASSERT_TRUE(StrSetText(some->first, text));
      some->second = text;
    } else {
      StrRelease(some->first);
      expected.erase(some);
    }
  }
  ASSERT_TRUE(StrHeapsStoreInApp());
  StrAttachAppHeaps();

  OutCreateOutline();  // Another current outline changes nothing.
  for (const auto& [string, text] : expected) {
    // A string read from the outline is not counted: the release does not free it and the count
    // reads as -1.
    StrRelease(string);
    ASSERT_EQ(StrText(string), text);
    ASSERT_EQ(HSGetRef(string), -1);
  }
  // Strings made while the outline's heaps are attached get heap numbers from 12 up, so their
  // handles cannot equal those of the compile.
  EXPECT_GE(StrFromText("of the run").value >> 16, 12u);

  OutMakeCurrent(application);
  StrHeapsDetachFromApp();
  EXPECT_EQ(StrText(expected.begin()->first), expected.begin()->second);
  // The count from the compile is back, untouched by the release above.
  EXPECT_EQ(HSGetRef(expected.begin()->first), 1);
}

TEST_F(Strings, OfTheOutlineAreFoundAgainWhenTheirHeapsChange) {
  const OutlineSlot application = OutCreateOutline();
  StrResetHeaps();
  std::map<HSTRING, std::string> expected;
  for (int step = 0; step < 48; ++step) expected.emplace(StrFromText(Noise(20)), "");
  for (auto& [string, text] : expected) text = StrText(string);
  ASSERT_TRUE(StrHeapsStoreInApp());
  StrAttachAppHeaps();

  const HSTRING grown = expected.begin()->first;
  uint32_t length = 1000;
  for (const auto& [string, text] :
       std::ranges::subrange(std::next(expected.begin()), expected.end())) {
    // Each string is read before and after a growth, so a location kept from the first read would
    // give wrong bytes in the second. Over the 47 strings the length goes from 1512 to 25064.
    ASSERT_EQ(StrText(string), text);
    ASSERT_TRUE(StrSetLength(grown, length += 512));  // Moves the strings of its heap.
    ASSERT_EQ(StrText(string), text);
  }

  OutFreeOutline(application);
  EXPECT_EQ(StrGetLength(std::next(expected.begin())->first), 0u);
}

TEST_F(Strings, OfACompileFillTheirHeapsAndThenFail) {
  OutCreateOutline();
  StrResetHeaps();
  int count = 0;
  while (StrCreate(10000)) ++count;
  // Each of the twelve heaps takes six strings of this size; after that StrCreate returns the null
  // handle.
  EXPECT_EQ(count, 12 * 6);
}

// A string that one place alone holds takes a join or a text in its own room, copied in pieces
// whose size depends on the length; it must hold the same bytes as a new string would.
TEST_F(Strings, FilledInTheirOwnRoomHoldWhatANewStringWould) {
  const std::string source = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGH";
  // The sizes lie on and beside 4, 8 and 16, the usual widths of such pieces.
  for (const size_t headSize : {0, 1, 3, 4, 5, 7, 8, 9, 15, 16, 17, 40}) {
    for (const size_t tailSize : {1, 2, 4, 8, 11, 16, 17, 33}) {
      const ConstBytes head = AsBytes(std::string_view(source).substr(0, headSize));
      const ConstBytes tail = AsBytes(std::string_view(source).substr(3, tailSize));
      const HSTRING fresh = StrJoin(head, tail);
      HSTRING held;
      StrHandleAssign(held, StrFromText("an older and longer text than any of the joins"));
      ASSERT_TRUE(StrJoinInto(held, head, tail)) << headSize << " " << tailSize;
      EXPECT_EQ(StrLock(held).ToVector(), StrLock(fresh).ToVector()) << headSize << " " << tailSize;

      // The same join from strings: the text of one, all the bytes of the other.
      const HSTRING headText = StrFromText(head.Chars());
      // StrJoin adds no closing zero, so this string holds just the tail's bytes. headText does
      // end in a zero, which the join must leave out.
      const HSTRING tailBytes = StrJoin(tail, {});
      StrSetText(held, "a text in between");
      ASSERT_TRUE(StrJoinTextInto(held, headText, tailBytes)) << headSize << " " << tailSize;
      EXPECT_EQ(StrLock(held).ToVector(), StrLock(fresh).ToVector()) << headSize << " " << tailSize;

      const std::string_view text = std::string_view(source).substr(1, headSize);
      ASSERT_TRUE(StrSetTextInto(held, text)) << headSize;
      EXPECT_EQ(StrLock(held).Chars(), std::string(text) + '\0') << headSize;
      StrRelease(held);
    }
  }
}

// A join from strings goes into the string's own room only when nothing else holds that string
// and it is neither piece; a piece without bytes leaves the join to the caller.
TEST_F(Strings, JoinedFromStringsInTheirOwnRoomOnlyWhenTheyAloneAreChanged) {
  HSTRING held;
  StrHandleAssign(held, StrFromText("held"));
  HSTRING shared;
  StrHandleAssign(shared, StrFromText("shared"));
  StrAddRef(shared);
  const HSTRING tail = StrFromText(" tail");
  const HSTRING noBytes{0x000C0003};
  // In order: the target has a second holder, is its own head, is its own tail, gets a head or a
  // tail without bytes, or has no storage itself.
  const struct {
    HSTRING string, head, tail;
  } kRefused[] = {{shared, tail, tail},  {held, held, tail},    {held, tail, held},
                  {held, noBytes, tail}, {held, tail, noBytes}, {noBytes, tail, tail}};
  for (const auto& [string, head, end] : kRefused) {
    EXPECT_FALSE(StrJoinTextInto(string, head, end)) << string.value << " " << head.value;
  }
  EXPECT_EQ(StrText(held), "held");
  EXPECT_EQ(StrText(shared), "shared");
  // A string with two holders may still be a piece, since only the target is written.
  ASSERT_TRUE(StrJoinTextInto(held, shared, tail));
  EXPECT_EQ(StrText(held), "shared tail");
}

}  // namespace
}  // namespace parlotte
