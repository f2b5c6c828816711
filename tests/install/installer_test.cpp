#include "install/installer/installer.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "harness/base/test_files.h"
#include "harness/platform/desktop.h"
#include "platform/kernel/files.h"
#include "platform/kernel/profile.h"
#include "szdd/szdd_compress.h"

namespace parlotte {
namespace {

using testing::HasSubstr;

constexpr std::string_view kProgram =
    "the program's bytes, the program's bytes, the program's bytes";
constexpr std::string_view kSample = "the sample application";

std::string Compressed(std::string_view text) {
  const ByteVector packed = CompressSzdd(ByteVector(text.begin(), text.end()));
  return {packed.begin(), packed.end()};
}

// The distribution's own INF, with sizes of the test's files.
std::string Inf() {
  std::string inf = FileContents(SourcePath("src/install/dist/BRENLOW.INF.in"));
  for (auto [name, value] : {std::pair{"@PARLOTTE_SIZE@", kProgram.size()},
                             std::pair{"@PARLOTTE_PACKED@", Compressed(kProgram).size()},
                             std::pair{"@ORDERS_SIZE@", kSample.size()},
                             std::pair{"@ORDERS_PACKED@", Compressed(kSample).size()},
                             std::pair{"@INF_SIZE@", size_t{900}}}) {
    inf.replace(inf.find(name), std::string_view(name).size(), std::to_string(value));
  }
  return inf;
}

class Installer : public testing::Test {
 protected:
  Installer() {
    PutFile(ScratchPath("drive_c/DIST/BRENLOW.INF"), Inf());
    PutFile(ScratchPath("drive_c/DIST/PARLOTTE.BI_"), Compressed(kProgram));
    PutFile(ScratchPath("drive_c/DIST/ORDERS.RU_"), Compressed(kSample));
  }

  int Install() {
    const std::vector<std::string> arguments{"/CWD", "C:\\DIST"};
    return WsRunInstall(arguments, "");
  }

  ScratchHome home;
  TestDesktop desktop;
};

TEST_F(Installer, InstallsTheDistributionWithItsDefaults) {
  desktop.Later([&] {
    desktop.Shot("installer-mode");
    desktop.Press("Space");
  });
  desktop.Later([&] {
    desktop.Shot("installer-directories");
    desktop.Press("Enter");
  });
  std::string completion;
  desktop.Later([&] {
    completion = desktop.BoxText();
    desktop.Press("Enter");
  });
  EXPECT_EQ(Install(), 1);
  // Without an AUTOEXEC.BAT no PATH was changed, so nothing waits for a restart.
  EXPECT_THAT(completion, HasSubstr("Installation is Complete."));
  EXPECT_EQ(FileContents(ScratchPath("drive_c/PARLOTTE/parlotte")), kProgram);
  EXPECT_EQ(FileContents(ScratchPath("drive_c/PARLOTTE/SAMPLES/orders.run")), kSample);
  EXPECT_THAT(FileContents(ScratchPath("drive_c/PARLOTTE/BRENLOW.INF")), HasSubstr("installed=1"));
  EXPECT_EQ(GetProfileString("Tessaline", "CompressSegments", ""), "1");
  EXPECT_FALSE(DirectoryExists("C:\\PARLOTTE\\TMP"));
}

TEST_F(Installer, EndsAtTheFirstDialogOnlyWhenTheUserIsSure) {
  std::vector<std::string> boxes;
  const auto exitAndAnswer = [&](std::string_view answer) {
    desktop.Later([&] { desktop.Press("Escape"); });
    desktop.Later([&, answer] {
      boxes.push_back(desktop.BoxText());
      desktop.Press(answer);
    });
  };
  exitAndAnswer("N");
  exitAndAnswer("Y");
  EXPECT_EQ(Install(), 1);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_THAT(boxes[0], HasSubstr("Are you sure you want to exit Install ?"));
  EXPECT_FALSE(FileExists("C:\\PARLOTTE\\parlotte"));
}

TEST_F(Installer, RefusesAnUnknownArgumentAndAMissingInf) {
  std::string box;
  desktop.Later([&] {
    box = desktop.BoxText();
    desktop.Press("Enter");
  });
  const std::vector<std::string> unknown{"/X"};
  EXPECT_EQ(WsRunInstall(unknown, ""), 0);
  EXPECT_THAT(box, HasSubstr("\"/COPY <srcfile> <destfile>\" is allowed."));

  desktop.Later([&] {
    box = desktop.BoxText();
    desktop.Press("Enter");
  });
  const std::vector<std::string> elsewhere{"/CWD", "C:\\NOWHERE"};
  EXPECT_EQ(WsRunInstall(elsewhere, ""), 0);
  EXPECT_THAT(box, HasSubstr("Cannot find the BRENLOW.INF file"));
}

TEST_F(Installer, CopiesOneFileWithExpansion) {
  const std::vector<std::string> copy{"/c", "C:\\DIST\\PARLOTTE.BI_", "C:\\OUT"};
  EXPECT_EQ(WsRunInstall(copy, ""), 1);
  EXPECT_EQ(FileContents(ScratchPath("drive_c/OUT")), kProgram);
}

}  // namespace
}  // namespace parlotte
