/*
 * Checks the small helpers under the rest of the program: bounded byte access, far addresses,
 * handles, formatting, code page conversion and the replacing of files. The tests are independent
 * of each other and mostly compare results with fixed tables. Those for files work in a scratch
 * directory, make a step fail or lay out leftovers of a killed save, then look at what remains on
 * disk.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "base/bytes.h"
#include "base/code_page.h"
#include "base/far_ptr.h"
#include "base/format.h"
#include "base/handle_table.h"
#include "base/host_file.h"
#include "base/scope.h"
#include "base/text.h"
#include "harness/base/test_files.h"

namespace parlotte {
namespace {

using Cases = std::vector<std::pair<std::string, std::string>>;

TEST(Bytes, AreLittleEndianAndNeverLeaveTheirBounds) {
  ByteVector storage(6);
  const Bytes bytes(storage);
  bytes.SetU32(1, 0x84030201);
  EXPECT_EQ(storage, (ByteVector{0, 1, 2, 3, 0x84, 0}));
  // Bytes 3 and 4 hold 03 84, which is 0x8403; as a signed number that is 0x8403 - 0x10000 =
  // -0x7BFD.
  EXPECT_EQ(bytes.I16(3), -0x7BFD);
  EXPECT_EQ(ConstBytes(bytes).Text(1), "\1\2\3\x84");

  EXPECT_THROW(bytes.U16(5), DamagedData);
  EXPECT_THROW(bytes.SetU32(3, 0), DamagedData);
  // The offset and the length add up to 1 once the sum wraps round, so a check that simply added
  // them would let this pass.
  EXPECT_THROW(bytes.Sub(2, SIZE_MAX), DamagedData);
  // These four bytes hold no zero, so the text has no end within its bounds.
  EXPECT_THROW(ByteReader(bytes.Sub(1, 4)).Text(), DamagedData);
}

TEST(FarPtr, ResolvesOnlyInsideALiveBlock) {
  BlockTable blocks;
  ByteVector storage = {1, 2, 3, 4};
  const FarPtr address = FarPtr::Unpack(FarPtr{blocks.Add(storage), 2}.Pack());
  // The address points 2 bytes into a block of 4, so a length of 2 just fits and 3 does not. An
  // empty address fails even for no bytes at all.
  EXPECT_EQ(blocks.Resolve(address, 2)->U16(0), 0x0403);
  EXPECT_FALSE(blocks.Resolve(address, 3));
  EXPECT_FALSE(blocks.Resolve(FarPtr{}, 0));

  blocks.Remove(address.block);
  // The same storage gets a new block number, so an address from before the removal does not come
  // to life again.
  blocks.Add(storage);
  EXPECT_FALSE(blocks.Resolve(address, 1));
}

TEST(HandleTable, ReusesAHandleOnlyWhenAllOthersAreSpent) {
  enum class Handle : uint16_t {};
  HandleTable<Handle, int> table;
  const Handle first = table.Emplace(1);
  table.Remove(first);
  // Handles go up one by one although the first is free again, which keeps a stale handle from
  // soon meaning something else. After 0xFFFE the first one is given out anew, and then there is
  // none left and the empty handle comes back.
  for (int i = 2; i < 0xFFFF; ++i) ASSERT_EQ(table.Emplace(i), Handle(i));
  EXPECT_EQ(table.Find(first), nullptr);
  EXPECT_EQ(table.Emplace(0), first);
  EXPECT_EQ(table.Emplace(0), Handle{});
}

TEST(Format, FollowsItsConversionsAndSurvivesWrongArguments) {
  // Plain conversions are 16 bits wide and those with l are 32, so 65535 prints as -1 with %d but
  // as itself with %ld. An argument of the wrong kind is printed as what it is, and a missing one
  // as nothing. The width counts the 0x prefix, which zero does not get.
  for (const auto& [actual, expected] : Cases{
           {Format("%.3Fs|%-4s|%4s", "abcdef", "ab", "ab"), "abc|ab  |  ab"},
           {Format("%d %u %ld %lu", 65535, -1, 65535, -1), "-1 65535 65535 4294967295"},
           {Format("%lX %04x %03d %c 5%%", 0xABCDEF, 255, -5, 'z'), "ABCDEF 00ff -05 z 5%"},
           {Format("%s, %d, %s.", 7, "text"), "7, text, ."},
           {Format("cut off %"), "cut off "},
           {Format("%#08lx|%#08lx|%#08lx|%#lX", 0x800000, 0xFF, 0, 0xAB),
            "0x800000|0x0000ff|00000000|0XAB"},
           {Format("%-#6x|%0-#6x|%#x", 10, 10, 0), "0xa   |0xa   |0"},
       }) {
    EXPECT_EQ(actual, expected);
  }
}

TEST(Text, GivesWhatFollowsTheLastDot) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"ORDERS.RUN", "RUN"}, {"a.b.c", "c"}, {"name.", ""}, {"none", ""}, {"", ""}, {".ini", "ini"},
  };
  for (const auto& [text, after] : cases) EXPECT_EQ(StrLastDot(text), after) << text;
}

TEST(CodePage, RoundTripsEveryByteAndReplacesWhatItLacks) {
  std::string all;
  for (int code = 0; code < 256; ++code) all += static_cast<char>(code);
  EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(all)), all);
  EXPECT_EQ(AnsiToUtf8("\x80\xE9"), "€é");
  // A character that the code page lacks becomes one question mark, and so does each broken
  // sequence. The bracket after the cut-off C3 is kept, not swallowed.
  EXPECT_EQ(Utf8ToAnsi("a😀b\xC3(\xC0\xAF"), "a?b?(?");
  // The division sign lies among the small letters of the code page but has no capital and must
  // stay, as must ß.
  EXPECT_EQ(ToUpper(Utf8ToAnsi("œé÷ÿß")), Utf8ToAnsi("ŒÉ÷Ÿß"));
  // Texts are scanned a word at a time: a letter that is not ASCII is found wherever it lies, in
  // texts shorter than a word, of whole words and of words and a part.
  for (size_t at = 0; at < 19; ++at) {
    std::string text(19, 'a');
    text[at] = '\xE9';
    EXPECT_EQ(AnsiToUtf8(text), std::string(at, 'a') + "é" + std::string(18 - at, 'a')) << at;
    // The shortest part taken ends with the letter itself, while the text behind it is plain and
    // starts at a different offset each time.
    for (size_t length = at + 1; length <= text.size(); ++length) {
      EXPECT_FALSE(IsAscii(std::string_view(text).substr(0, length))) << at << " " << length;
      EXPECT_TRUE(IsAscii(std::string_view(text).substr(at + 1, length - at - 1))) << at;
    }
  }
  EXPECT_TRUE(IsAscii(std::string(19, '\x7F')));
}

TEST(AtomicFile, LeavesTheOldFileAndNothingElseWhenAnyStepFails) {
  using Step = AtomicFile::Step;
  const std::string path = ScratchPath("file");
  PutFile(path, "old");
  for (Step broken : {Step::kCreate, Step::kWrite, Step::kSync, Step::kRename}) {
    // Makes just this one step fail; the setting ends with the loop's pass.
    const ScopedValue fault(AtomicFile::FaultInjector(), [=](Step step) { return step == broken; });
    EXPECT_FALSE(ReplaceHostFile(path, AsBytes("new")));
    EXPECT_EQ(FileContents(path), "old");
    // A single entry in the directory means that no temporary file was left beside the old one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ScratchPath("")), {}), 1);
  }
}

TEST(AtomicFile, FollowsLinksKeepsPermissionsAndRefusesReadOnlyFiles) {
  const std::string path = ScratchPath("file");
  PutFile(path, "old");
  chmod(path.c_str(), 0750);
  std::filesystem::create_symlink(path, ScratchPath("link"));
  // The file behind the link is replaced and the new one takes over its permissions, though it is
  // created afresh.
  EXPECT_TRUE(ReplaceHostFile(ScratchPath("link"), AsBytes("new")));
  EXPECT_EQ(FileContents(path), "new");
  EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms{0750});

  // A rename needs write access to the directory only, so the file's own read-only mode has to be
  // checked separately.
  chmod(path.c_str(), 0444);
  EXPECT_FALSE(ReplaceHostFile(path, AsBytes("newer")));
}

// Only what a killed save of the same file left is removed, at the next save or when asked.
TEST(AtomicFile, RemovesWhatAKilledSaveOfTheSameFileLeft) {
  namespace fs = std::filesystem;
  const std::string path = ScratchPath("app.run");
  PutFile(path, "old");
  // None of these is the file's name with .KXT and exactly six letters or digits: another file's
  // name, too few, no file name, too many, and a dot among the six.
  const std::vector<std::string> kept = {"other.run.KXTa1b2c3", "app.run.KXTa1", "KXTa1b2c3",
                                         "app.run.KXTa1b2c3d", "app.run.KXT.b2c3"};
  for (const std::string& name : kept) PutFile(ScratchPath(name), "theirs");
  fs::create_directory(ScratchPath("app.run.KXTdir001"));
  PutFile(ScratchPath("app.run.KXTbusy01"), "a save under way");
  // This name does fit, but a lock marks the save as still running. The lock belongs to this
  // opening of the file, so it holds against another opening even within the same process.
  const int busy = open(ScratchPath("app.run.KXTbusy01").c_str(), O_RDONLY);
  ASSERT_EQ(flock(busy, LOCK_EX), 0);

  // Once by asking for the removal and once by saving; the leftovers are put back for each pass.
  for (const bool bySaving : {false, true}) {
    PutFile(ScratchPath("app.run.KXTa1b2c3"), "killed");
    PutFile(ScratchPath("app.run.KXTZz9yX8"), "killed too");
    if (bySaving) {
      EXPECT_TRUE(ReplaceHostFile(path, AsBytes("new")));
    } else {
      RemoveStaleTemporaries(path);
    }
    EXPECT_FALSE(fs::exists(ScratchPath("app.run.KXTa1b2c3")));
    EXPECT_FALSE(fs::exists(ScratchPath("app.run.KXTZz9yX8")));
    for (const std::string& name : kept) EXPECT_EQ(FileContents(ScratchPath(name)), "theirs");
    EXPECT_TRUE(fs::is_directory(ScratchPath("app.run.KXTdir001")));
    EXPECT_TRUE(fs::exists(ScratchPath("app.run.KXTbusy01")));
  }
  // Closing gives up the lock, which makes the file a leftover like the others.
  close(busy);
  RemoveStaleTemporaries(path);
  EXPECT_FALSE(fs::exists(ScratchPath("app.run.KXTbusy01")));
  EXPECT_EQ(FileContents(path), "new");
}

}  // namespace
}  // namespace parlotte
