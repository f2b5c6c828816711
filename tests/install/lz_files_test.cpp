/*
 * Checks reading and expanding of SZDD files next to plain ones, through handles with LzOpen,
 * LzRead and LzClose and as whole files with LzExpandFile. Both ways must give the same bytes for
 * intact input and report damage as an error. The LzFiles object holds the open handles, so a
 * handle is only used with the object that gave it.
 */
#include "install/szdd/lz_files.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "harness/base/test_files.h"
#include "szdd/szdd_compress.h"

namespace parlotte {
namespace {

std::string Sample() {
  // The fixed seed gives the same text on each run. With only 50 different lines the text repeats
  // often, so it packs into many back references.
  std::mt19937 random(3);
  std::string text;
  while (text.size() < 5000) text += "line " + std::to_string(random() % 50) + "\r\n";
  return text;
}

void PutCompressed(const std::string& name, std::string_view text) {
  const ByteVector compressed =
      CompressSzdd(ConstBytes(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  PutFile(ScratchPath("drive_c/" + name), ConstBytes(compressed).Chars());
}

std::string ReadInSteps(LzFiles& files, LzHandle handle, size_t step) {
  std::string text;
  ByteVector buffer(step);
  // The loop ends at 0, the end of the file, and at -1, an error, alike. A failed read thus shows
  // only as text that is too short, which the comparison in the caller catches.
  for (int read; (read = LzRead(files, handle, buffer)) > 0;)
    text.append(buffer.begin(), buffer.begin() + read);
  return text;
}

TEST(LzFiles, ReadCompressedAndPlainFilesAlike) {
  const std::string text = Sample();
  PutCompressed("packed.tx_", text);
  PutFile(ScratchPath("drive_c/plain.txt"), text);
  LzFiles files;
  for (std::string_view name : {"C:\\PACKED.TX_", "C:\\PLAIN.TXT"}) {
    const LzHandle handle = LzOpen(files, name);
    ASSERT_NE(handle, kLzBadHandle) << name;
    // The handle's range tells the kinds apart: expansions start at kLzFirstExpansionHandle, and
    // plain files get handles below it.
    EXPECT_EQ(handle >= kLzFirstExpansionHandle, name == "C:\\PACKED.TX_");
    EXPECT_EQ(ReadInSteps(files, handle, 100), text) << name;
    ByteVector more(10);
    // Reading on after the end keeps giving 0 and is no error.
    EXPECT_EQ(LzRead(files, handle, more), 0);
    LzClose(files, handle);
  }
  ByteVector buffer(10);
  EXPECT_EQ(LzRead(files, 1030, buffer), -1);
}

TEST(LzFiles, OpenSixteenExpansionsAtMost) {
  PutCompressed("packed.tx_", "abc");
  LzFiles files;
  std::vector<LzHandle> handles;
  // Slots are given out in order, so sixteen opens use the handles from the first up to the first
  // plus 15, and the next one fails.
  for (int i = 0; i < kLzExpansionSlots; ++i) handles.push_back(LzOpen(files, "C:\\PACKED.TX_"));
  EXPECT_EQ(handles.front(), kLzFirstExpansionHandle);
  EXPECT_EQ(handles.back(), kLzFirstExpansionHandle + kLzExpansionSlots - 1);
  EXPECT_EQ(LzOpen(files, "C:\\PACKED.TX_"), kLzBadHandle);
  LzClose(files, handles[3]);
  // Only the closed slot is free, so its handle comes back.
  EXPECT_EQ(LzOpen(files, "C:\\PACKED.TX_"), handles[3]);
}

TEST(LzFiles, ExpandWholeFiles) {
  const std::string text = Sample();
  PutCompressed("packed.tx_", text);
  PutFile(ScratchPath("drive_c/plain.txt"), text);
  ByteVector damaged(CompressSzdd(ByteVector{'a', 'b', 'a', 'b', 'a', 'b', 'a'}));
  damaged.pop_back();  // Half of the last pair.
  PutFile(ScratchPath("drive_c/damaged.tx_"), ConstBytes(damaged).Chars());
  struct Case {
    std::string_view source;
    int32_t result;
    std::string_view expanded;
  } cases[] = {
      {"C:\\PACKED.TX_", int32_t(text.size()), text},
      {"C:\\PLAIN.TXT", int32_t(text.size()), text},
      {"C:\\DAMAGED.TX_", kLzBadDataRead, ""},
  };
  for (const Case& c : cases) {
    std::optional<File> source = File::Open(c.source);
    std::optional<File> destination = File::Create("C:\\OUT.TXT");
    ASSERT_TRUE(source && destination);
    EXPECT_EQ(LzExpandFile(*source, *destination), c.result) << c.source;
    // The error code is negative, so a damaged source skips the checks of contents and time.
    if (c.result > 0) {
      EXPECT_EQ(FileContents(ScratchPath("drive_c/OUT.TXT")), c.expanded);
      // The expanded file takes the source's time of change, not the time of the copy.
      EXPECT_EQ(GetFileStatus("C:\\OUT.TXT")->modified, GetFileStatus(c.source)->modified);
    }
  }
}

// A compressed file that gives fewer or more bytes than its header says is damaged, whether it is
// read through a handle or expanded whole; it never passes for a shorter file.
TEST(LzFiles, RefuseAnExpandedLengthOtherThanTheHeaders) {
  const std::string text = Sample();
  // The lengths lie just below and just above the true one and at both ends of the range;
  // 0xFFFFFFFF would be -1 if it were taken as signed.
  for (uint32_t length :
       {0u, 100u, uint32_t(text.size() - 1), uint32_t(text.size() + 1), 0xFFFFFFFFu}) {
    ByteVector compressed =
        CompressSzdd(ConstBytes(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    // The expanded length stands at offset 10 of an SZDD header, after the eight bytes of
    // signature, the mode and one more character. The packed data stays intact, so only the length
    // is wrong.
    Bytes(compressed).SetU32(10, length);
    PutFile(ScratchPath("drive_c/packed.tx_"), ConstBytes(compressed).Chars());
    LzFiles files;
    // A bad length may be refused at the opening or only while reading, and both are accepted
    // here. Once the file is open, though, reading must end with -1, since 0 would pass it off as
    // complete.
    if (const LzHandle handle = LzOpen(files, "C:\\PACKED.TX_"); handle != kLzBadHandle) {
      ByteVector buffer(100);
      int read;
      while ((read = LzRead(files, handle, buffer)) > 0) {
      }
      EXPECT_EQ(read, -1) << length;
      LzClose(files, handle);
    }
    std::optional<File> source = File::Open("C:\\PACKED.TX_");
    std::optional<File> destination = File::Create("C:\\OUT.TXT");
    ASSERT_TRUE(source && destination);
    EXPECT_EQ(LzExpandFile(*source, *destination), kLzBadDataRead) << length;
  }
}

}  // namespace
}  // namespace parlotte
