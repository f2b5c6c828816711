// Calls into sample_library.cc.
#include <gtest/gtest.h>

#include <filesystem>

#include "harness/language/vex_app.h"
#include "language/interpreter/run.h"
#include "platform/kernel/paths.h"
#include "platform/kernel/profile.h"

namespace parlotte {
namespace {

// Declares functions of a sample library and one of Windows, calls them from expressions and
// checks what comes back. The declarations decide how each argument is converted and whether it
// can be written back. The fixture puts the library in place before it loads and runs the program.
// Statements given to ExpectValues run in order on the same variables, so later lines depend on
// earlier ones.
constexpr std::string_view kProgram = R"(
  External Functions
    Library name: sample.dll
      Function: Sum
        Returns
          Number: DOUBLE
        Parameters
          Number: CHAR
          Number: BYTE
          Number: INT
          Number: WORD
          Number: LONG
          Number: DWORD
          Number: FLOAT
          Number: DOUBLE
      Function: Opposite
        Export Ordinal: 12
        Returns
          Number: INT
        Parameters
          Number: INT
      Function: Second
        Returns
          Number: NUMBER
        Parameters
          Date/Time: DATETIME
          Number: NUMBER
      Function: Fill
        Returns
          String: LPSTR
        Parameters
          Receive Number: LPLONG
          Receive Number: LPDOUBLE
          Receive String: LPSTR
      Function: Scribble
        Parameters
          String: LPSTR
      Function: Complete
        Parameters
          structPointer
            Number: WORD
            Receive Number: LONG
            Receive String: char[6]
            String: LPSTR
      Function: Weigh
        Returns
          Number: DOUBLE
        Parameters
          struct
            Number: BYTE
            Number: LONG
          Number: INT
          struct
            Number: DOUBLE
            Number: LONG
      Function: Spread
        Returns
          Number: LONG
        Parameters
          Number: LONG
          Number: INT
          Number: WORD
          Number: DWORD
          Number: CHAR
          Number: BYTE
          Number: DWORD
          Number: LONG
          Number: BYTE
          Number: INT
          Number: CHAR
          Number: WORD
          Number: LONG
          Number: INT
    Library name: KERNEL.EXE
      Function: GetWindowsDirectory
        Returns
          Number: INT
        Parameters
          Receive String: LPSTR
          Number: INT
  Variables
    Number: n
    Number: halves[*]
    String: s
    String: shared
)";

class Externals : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_symlink(SAMPLE_LIBRARY, library_);
    // Opposite is declared by ordinal 12 only. This entry ties that number to the name negate and
    // has to exist before the run starts.
    WriteProfileString("Ordinals", "12", "negate", "libsample.so.ini");
    app_.emplace(kProgram);
    ASSERT_TRUE(app_->Run()) << app_->errors() << app_->TakeBoxes();
  }

  const std::string library_ = *HostPath("C:\\WINDOWS\\libsample.so");
  std::optional<VexApp> app_;
};

TEST_F(Externals, TakeAndGiveValuesOfEveryWidth) {
  // In Sum, 255 as CHAR, 65535 as INT and -1.9 as LONG all become -1, while -1 becomes 65535 as
  // WORD and 4294967295 as DWORD. With 255 and the fractions this gives 4295033082.75. Weigh fits
  // 1 + 20 + 300 + 1.5 * 4000. Spread gives the sum of the squares of 1 to 14, so two swapped
  // arguments of different value would change it.
  app_->ExpectValues({
      {"Sum(255, 255, 65535, -1, -1.9, -1, 0.5, 0.25)", "4295033082.75"},
      {"Opposite(5)", "-5"},
      {"Second(1994-03-12, 1 / 3)", "0.3333333333333333333333"},
      {"Weigh(1, 20, 300, 1.5, 4000)", "6321"},
      {"Set n = 14"},
      {"Spread(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, n)", "1015"},
  });
}

TEST_F(Externals, FillReceiveArgumentsAndStructures) {
  // The text given to s first makes room for what Fill writes. Fill stands before s in its
  // expression, so the new text is already seen there. ABCDEF takes up all of char[6] with no
  // closing zero. GetWindowsDirectory is told 7, which allows six characters and the zero.
  app_->ExpectValues({
      {"Set n = 5"},
      {"Set s = 'room for ten'"},
      {"Fill(n, halves[2], s) || s || '.'", "donefull."},
      {"n + halves[2]", "-9.5"},
      {"Call Complete(100, n, s, 'note')"},
      {"n", "92"},
      {"s", "ABCDEF"},
      {"GetWindowsDirectory(s, 7)", "6"},
      {"s", "C:\\WIN"},
  });
}

// Both variables are given the same text, and then one is passed to functions that write into
// their argument, once as a plain and once as a Receive string. The other variable must keep its
// text.
TEST_F(Externals, CannotWriteIntoAStringThatIsShared) {
  app_->ExpectValues({
      {"Set s = 'shared text'"},
      {"Set shared = s"},
      {"Call Scribble(s)"},
      {"Call Fill(n, n, s)"},
      {"shared", "shared text"},
  });
}

TEST_F(Externals, NeedRoomInAReceiveString) {
  // Nothing has been assigned to s in this test, so it has no length and the call halts with a
  // box.
  EXPECT_EQ(app_->Evaluate("Fill(n, n, s)"), "halted");
  EXPECT_NE(app_->TakeBoxes().find("has no length set"), std::string::npos);
}

TEST_F(Externals, AMissingLibraryKeepsTheRunFromStarting) {
  // SetUp has already started a run with the library present, so that run is ended before the file
  // goes. The box names the library as the program declares it, not as the host file is called.
  ExecRunStop();
  std::filesystem::remove(library_);
  EXPECT_FALSE(app_->Run());
  EXPECT_TRUE(app_->TakeBoxes().ends_with("Cannot find library or not available: sample.dll"));
}

}  // namespace
}  // namespace parlotte
