#include "install/installer/run_and_wait.h"

#include <gtest/gtest.h>

#include "platform/user/queue.h"

namespace parlotte {
namespace {

TEST(RunAndWait, GivesTheExitCode) {
  struct Case {
    std::string_view commandLine;
    bool started;
    int code;
  } cases[] = {
      {"sh -c \"sleep 0.2; exit 3\"", true, 3},
      {"sh -c \"exit 4\"", true, 4},  // Ended at once, and still not taken for a success.
      {"true", true, 0},
      {"NOSUCH.EXE", false, kExecFileNotFound},
      {"C:\\NOWHERE\\SETUP.EXE", false, kExecPathNotFound},
  };
  for (const Case& c : cases) {
    const ExecResult result = WsExecAndWait(c.commandLine);
    EXPECT_EQ(result.started, c.started) << c.commandLine;
    EXPECT_EQ(result.code, c.code) << c.commandLine;
  }
}

TEST(RunAndWait, StopsWaitingForTheQuitMessage) {
  PostQuitMessage(5);
  const ExecResult result = WsExecAndWait("sleep 0.5");
  EXPECT_TRUE(result.started);
  EXPECT_EQ(result.code, kExecQuitWhileWaiting);
  const std::optional<MSG> quit = PeekMessage(PM_REMOVE);
  ASSERT_TRUE(quit);
  EXPECT_EQ(quit->message, WM_QUIT);
  EXPECT_EQ(quit->wParam, 5);
}

}  // namespace
}  // namespace parlotte
