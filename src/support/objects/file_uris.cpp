/*
 * Turns the text of a URI list into host paths, all or nothing. Each line loses its scheme and
 * host, then has its escapes decoded, and goes from UTF-8 to the code page last. One line that is
 * no local file URI empties the whole result.
 */
#include "support/objects/file_uris.h"

#include <algorithm>
#include <optional>

#include "base/code_page.h"
#include "base/text.h"

namespace parlotte {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr std::string_view kLocalHost = "localhost";
constexpr int kHexBase = 16;

int HexDigit(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return -1;
}

// Nothing for an escape that is cut short or holds no number, or for a zero byte.
std::optional<std::string> Unescape(std::string_view text) {
  std::string bytes;
  for (size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '%') {
      bytes += text[at];
      continue;
    }
    // Both digits must lie inside the text: "%4" ends at index 2, where the second would be.
    if (at + 2 >= text.size()) return std::nullopt;
    const int high = HexDigit(text[at + 1]);
    const int low = HexDigit(text[at + 2]);
    if (high < 0 || low < 0 || (high == 0 && low == 0)) return std::nullopt;
    // "%2F" gives 2 * 16 + 15 = 47, a slash.
    bytes += static_cast<char>(high * kHexBase + low);
    at += 2;
  }
  return bytes;
}

// A file URI on this machine: no host, or "localhost".
std::optional<std::string> PathOf(std::string_view uri) {
  if (!ConsumePrefix(uri, kFileScheme)) return std::nullopt;
  ConsumePrefix(uri, kLocalHost);
  if (!uri.starts_with('/')) return std::nullopt;
  std::optional<std::string> path = Unescape(uri);
  return path ? std::optional(Utf8ToAnsi(*path)) : std::nullopt;
}

}  // namespace

std::vector<std::string> ObjFilesOfUriList(std::string_view text) {
  std::vector<std::string> files;
  bool isFirst = true;
  for (std::string_view rest = text; !rest.empty();) {
    const size_t end = std::min(rest.find('\n'), rest.size());
    const std::string_view line = TrimEnd(rest.substr(0, end), "\r");
    // The last line may lack a newline; the clamp then keeps the removal within the text.
    rest.remove_prefix(std::min(end + 1, rest.size()));
    const bool isAction = isFirst && (line == "copy" || line == "cut");
    isFirst = false;
    if (line.empty() || line.starts_with('#') || isAction) continue;
    std::optional<std::string> path = PathOf(line);
    if (!path) return {};
    files.push_back(std::move(*path));
  }
  return files;
}

}  // namespace parlotte
