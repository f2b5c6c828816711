// Any text folds, and every line of every section it names answers its queries; the folded image
// holds no blank or comment that a query could trip on, and no answer is longer than a line.
#include <cstdlib>
#include <optional>
#include <string>

#include "base/bytes.h"
#include "install/installer/inf_reader.h"

using namespace parlotte;

namespace {

constexpr int kFieldsTried = 4;

// The name inside "[name]" or "[\"name\"]", as a query would give it.
std::optional<std::string> SectionName(std::string_view line) {
  if (!line.starts_with('[')) return std::nullopt;
  const size_t end = line.find_first_of("]\"", 1);
  if (end == 1) return SectionName(line.substr(1));
  return std::string(line.substr(1, end == std::string_view::npos ? end : end - 1));
}

void QuerySection(const InfImage& image, const std::string& name) {
  const std::optional<InfLine> first = InfFindSection(image, name);
  if (InfCountLines(first) < 0) std::abort();
  for (std::optional<InfLine> line = first; line; line = InfNextLine(*line)) {
    const size_t longest = line->text().size();
    for (int field = 0; field < kFieldsTried; ++field) {
      const std::optional<std::string> value = InfGetField(*line, field);
      if (value && value->size() > longest) std::abort();
    }
    if (const std::optional<std::string> key = InfGetField(*line, 0)) {
      const std::optional<std::string> value = InfGetKeyValue(*first, *key);
      if (value && value->size() > image.bytes().size()) std::abort();
      InfGetValue(image, name + "." + *key);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<InfImage> image = InfImage::Fold(ConstBytes(data, size).Chars());
  if (!image) return 0;
  const std::string_view bytes = image->bytes();
  if (!bytes.ends_with(std::string_view("\0\0\x1A", 3))) std::abort();
  for (size_t at = 0; at < bytes.size();) {
    const size_t end = bytes.find('\0', at);
    if (end == std::string_view::npos) break;
    if (const std::optional<std::string> name = SectionName(bytes.substr(at, end - at)))
      QuerySection(*image, *name);
    at = end + 1;
  }
  QuerySection(*image, "");
  InfGetValue(*image, ConstBytes(data, size).Chars());
  return 0;
}
