// The built-ins that compress and restore strings.

#include <gtest/gtest.h>

#include "base/bytes.h"
#include "harness/base/test_files.h"
#include "harness/builtins/windowless_app.h"

namespace parlotte {
namespace {

using namespace std::string_literals;

// "AIAIAIAIAIAIA", imploded.
const std::string kStream = "\x00\x04\x82\x24\x25\x8F\x80\x7F"s;

// Lays out the 14 bytes that precede a payload: two marker bytes, a zero, the imploded flag, two
// more fixed bytes, then both sizes, low byte first. VexStrCompress counts the terminating zero in
// the sizes, so a stored 'x' has 2 for both.
std::string Header(bool isImploded, uint32_t plainSize, uint32_t payloadSize) {
  ByteVector bytes{'>', '<', 0, isImploded, 0xF3, 0xDC};
  AppendU32(bytes, plainSize);
  AppendU32(bytes, payloadSize);
  return std::string(ConstBytes(bytes).Chars());
}

// The bytes of the variable `s` go in and out through a file.
class Compression : public testing::Test {
 protected:
  void Load(std::string_view bytes) {
    PutFile(ScratchPath("drive_c/s.bin"), bytes);
    app.Evaluate("VexFileOpen(file, 's.bin', OF_Read | OF_Binary)");
    app.Evaluate("VexFileRead(file, s, 1000)");
    app.Evaluate("VexFileClose(file)");
  }

  // Writes the whole buffer instead of stopping at the first zero byte, so a compressed string
  // comes out complete and an ordinary one is followed by its terminating zero.
  std::string Saved() {
    app.Evaluate("VexFileOpen(file, 's.bin', OF_Create | OF_Write | OF_Binary)");
    app.Evaluate("VexFileWrite(file, s, VexStrGetBufferLength(s))");
    app.Evaluate("VexFileClose(file)");
    return FileContents(ScratchPath("drive_c/s.bin"));
  }

  WindowlessApp app{R"(
    Variables
      String: s
      String: other
      File Handle: file
  )"};
};

TEST_F(Compression, StoresWhatWouldNotShrink) {
  app.ExpectValues({{"VexStrCompress(s)", "0"}, {"Set s = 'x'"}, {"VexStrCompress(s)", "1"}});
  EXPECT_EQ(Saved(), "><\0\0\xF3\xDC\2\0\0\0\2\0\0\0x\0"s);
  app.ExpectValues({{"VexStrUncompress(s)", "1"}, {"s", "x"}, {"VexStrGetBufferLength(s)", "2"}});
}

TEST_F(Compression, SurvivesAFileAndLeavesOtherVariablesAlone) {
  // The copy in other is taken before the compression, so the comparison at the end shows both
  // that s came back whole and that other was not touched. The size 5001 is 1000 times five
  // characters and the terminating zero.
  app.ExpectValues({
      {"Set s = VexStrRepeatX('pear ', 1000)"},
      {"Set other = s"},
      {"VexStrCompress(s)", "1"},
  });
  const std::string saved = Saved();
  ASSERT_LT(saved.size(), 100u);
  EXPECT_EQ(saved.substr(0, 16), Header(true, 5001, saved.size() - 14) + "\0\6"s);
  Load(saved);
  app.ExpectValues({
      {"VexStrUncompress(s)", "1"},
      {"VexStrGetBufferLength(s)", "5001"},
      {"s = other", "1"},
  });
}

TEST_F(Compression, LeavesADamagedStringAsItIs) {
  Load(Header(true, 13, 8) + kStream);
  app.ExpectValues({{"VexStrUncompress(s)", "1"}, {"s", "AIAIAIAIAIAIA"}});

  // Each entry spoils one thing: no marker, 12 of the 14 header bytes, a wrong fifth byte, a plain
  // size of 14 for a stream that gives 13, a payload size of 4 or 80 where 8 bytes follow, a huge
  // plain size, and a stored string whose two sizes differ.
  for (const std::string& damaged : {
           "a text that was never compressed"s,
           Header(false, 0, 0).substr(0, 12),
           Header(true, 13, 8).replace(4, 1, "?") + kStream,
           Header(true, 14, 8) + kStream,
           Header(true, 13, 4) + kStream,
           Header(true, 13, 80) + kStream,
           Header(true, UINT32_MAX, 8) + kStream,
           Header(false, 80, 8) + kStream,
       }) {
    SCOPED_TRACE(testing::PrintToString(damaged));
    Load(damaged);
    EXPECT_EQ(app.Evaluate("VexStrUncompress(s)"), "0");
    // The refused string keeps its bytes; the added zero is the one that ends the variable's
    // buffer after the file is read.
    EXPECT_EQ(Saved(), damaged + '\0');
  }
}

}  // namespace
}  // namespace parlotte
