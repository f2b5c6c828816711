#include "support/database/value.h"

#include <gmock/gmock.h>

#include "base/code_page.h"

namespace parlotte {
namespace {

// The quick look at a text must tell what the two full ones tell together: neither binary data
// nor a text that needs converting. Every length around a word's, with the odd byte anywhere.
TEST(DbValues, TellAPlainTextAsTheFullChecksDo) {
  constexpr size_t kLongest = 20;
  const char odd[] = {'\0', '\x80', '\xFF', '\x7F', '\x01', 'z'};
  for (size_t length = 0; length <= kLongest; ++length) {
    const std::string plain(length, 'a');
    EXPECT_TRUE(DbIsPlainText(plain)) << length;
    for (size_t at = 0; at < length; ++at) {
      for (const char byte : odd) {
        std::string text = plain;
        text[at] = byte;
        const bool general = !DbIsBinary(text) && IsAscii(text);
        EXPECT_EQ(DbIsPlainText(text), general) << length << " " << at << " " << int{byte};
      }
    }
  }
}

}  // namespace
}  // namespace parlotte
