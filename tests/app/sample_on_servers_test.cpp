#include <gtest/gtest.h>

#include <cstdlib>

#include "base/format.h"
#include "harness/base/test_files.h"
#include "harness/support/database_server.h"

namespace parlotte {
namespace {

// The sample plays the script of its own database file against each server, unchanged.
class SampleOnServers : public testing::TestWithParam<std::string> {};

INSTANTIATE_TEST_SUITE_P(EveryServer, SampleOnServers, testing::Values("server", "mariadb"),
                         [](const auto& info) { return info.param; });

TEST_P(SampleOnServers, TakeOrdersAsOnTheirOwnFile) {
  const std::unique_ptr<DatabaseServer> server = StartDatabaseServer(GetParam());
  server->Serve("orders", /*withLogin=*/true);
  const std::string log = ScratchPath("drive.log");
  const std::string command = Format("'%s' '%s' >'%s' 2>&1", DRIVE_PROGRAM,
                                     SourcePath("tests/scripts/runtime/orders.drive"), log);
  EXPECT_EQ(std::system(command.c_str()), 0) << FileContents(log);
}

// A run that lost its connection to the server and made another ends without a word of the lost
// one. The script is no script of tests/scripts, since it needs the server.
TEST(LostConnection, EndsTheRunWithoutAWord) {
  const std::unique_ptr<DatabaseServer> server = StartDatabaseServer("mariadb");
  server->Serve("mdb", /*withLogin=*/true);
  const std::string log = ScratchPath("drive.log");
  const std::string command = Format("'%s' '%s' >'%s' 2>&1", DRIVE_PROGRAM,
                                     SourcePath("tests/app/lost_connection.drive"), log);
  EXPECT_EQ(std::system(command.c_str()), 0) << FileContents(log);
}

}  // namespace
}  // namespace parlotte
