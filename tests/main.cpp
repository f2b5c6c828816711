// Runs the tests of one folder, each in a scratch home of its own.

#include <gtest/gtest.h>

#include <optional>

#include "harness/base/test_files.h"

namespace {

class ScratchHomes : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { home_.emplace(); }
  void OnTestEnd(const testing::TestInfo&) override { home_.reset(); }

  std::optional<parlotte::ScratchHome> home_;
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new ScratchHomes);
  return RUN_ALL_TESTS();
}
