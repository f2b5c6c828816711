// A test that starts with an empty store and catches message boxes.
#pragma once

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "harness/services/message_boxes.h"
#include "outline/outlines.h"

namespace parlotte {

class OutlineTest : public testing::Test {
 protected:
  using Texts = std::vector<std::string>;

  OutlineTest() { OutShutDown(); }
  ~OutlineTest() override { OutShutDown(); }

  size_t Below(size_t limit) { return random_() % limit; }

  // Bytes that do not compress, none of them zero.
  std::string Noise(size_t size) {
    std::string noise(size, 0);
    for (char& byte : noise) byte = static_cast<char>(1 + Below(255));
    return noise;
  }

  MessageBoxes boxes_;

 private:
  std::mt19937 random_{1};
};

}  // namespace parlotte
