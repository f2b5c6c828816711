/*
 * Checks how the loader decides between starting the installer where it lies and copying it to a
 * temporary file first, and which command line follows from that. SetupMakePlan looks at the file
 * beside the loader, and SetupCommand then builds the arguments from the plan, so the plan comes
 * first.
 */
#include "install/loader/loader.h"

#include <gtest/gtest.h>

#include "harness/base/test_files.h"
#include "install/installer/command_line.h"
#include "platform/kernel/files.h"
#include "szdd/szdd_compress.h"

namespace parlotte {
namespace {

class Loader : public testing::Test {
 protected:
  void Put(std::string_view name, std::string_view contents) {
    PutFile(ScratchPath(name), contents);
  }
  ScratchHome home;
};

TEST_F(Loader, StartsAPlainInstallerInPlaceWithItsDirectory) {
  Put("drive_c/DIST/brenlow.bin", "a program");
  const SetupPlan plan = SetupMakePlan("C:\\DIST\\setup", "C:\\TEMP");
  EXPECT_FALSE(plan.copiesToTemporary);
  const std::vector<std::string> arguments{"/x"};
  EXPECT_EQ(SetupCommand(plan, "C:\\DIST\\BRENLOW.BIN", "C:\\DIST", arguments),
            (std::vector<std::string>{"C:\\DIST\\BRENLOW.BIN", "/CWD", "C:\\DIST", "/x"}));
}

TEST_F(Loader, CopiesACompressedInstallerOrOneOnAFloppy) {
  const ByteVector compressed = CompressSzdd(ByteVector(200, 'x'));
  Put("drive_c/DIST/brenlow.bin", std::string(compressed.begin(), compressed.end()));
  const SetupPlan plan = SetupMakePlan("C:\\DIST\\setup", "C:\\");
  ASSERT_TRUE(plan.copiesToTemporary);
  EXPECT_TRUE(plan.temporaryFile.starts_with("C:\\su")) << plan.temporaryFile;
  const std::vector<std::string> arguments{"/x"};
  // A copied installer gets kLoaderCopySwitch where one started in place gets /CWD; the source
  // directory and the user's arguments follow in both.
  EXPECT_EQ(SetupCommand(plan, plan.temporaryFile, "C:\\DIST", arguments),
            (std::vector<std::string>{plan.temporaryFile, std::string(kLoaderCopySwitch),
                                      "C:\\DIST", "/x"}));

  // This installer is plain, so only the floppy drive can be the reason for the copy.
  PutFile(ScratchPath("drive_a/brenlow.bin"), "a program");
  EXPECT_TRUE(SetupMakePlan("A:\\setup", "C:\\").copiesToTemporary);
}

TEST(LoaderSource, IsTheDirectoryOfItsFile) {
  // The root keeps its backslash, because "A:" alone would mean the current directory of that
  // drive.
  EXPECT_EQ(SetupSourceDirectory("A:\\SETUP.EXE"), "A:\\");
  EXPECT_EQ(SetupSourceDirectory("C:\\DIST\\SETUP.EXE"), "C:\\DIST");
  EXPECT_EQ(SetupSourceDirectory("/srv/dist/setup"), "/srv/dist");
}

}  // namespace
}  // namespace parlotte
