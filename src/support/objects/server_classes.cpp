/*
 * Reads the registered classes from the profile and finds one by name, by description or by file
 * extension. ObjFindClass also knows the program's own classes; the other two finders look at the
 * section alone. Each search reads the section again, so nothing is kept here between calls, and
 * all comparisons ignore case.
 */
#include "support/objects/server_classes.h"

#include <algorithm>

#include "base/text.h"
#include "platform/kernel/paths.h"
#include "platform/kernel/profile.h"
#include "support/objects/query_server.h"

namespace parlotte {
namespace {

constexpr std::string_view kSection = "embedding";
constexpr std::string_view kBitmapFormat = "bmp";

// Places of the fields in a line. SplitFields returns at least kFieldCount fields, so each of the
// others may index its result.
enum Field : size_t { kDescription, kShortDescription, kProgram, kFormat, kFieldCount };

std::vector<std::string> SplitFields(std::string_view value) {
  std::vector<std::string> fields;
  for (size_t start = 0;;) {
    const size_t comma = value.find(',', start);
    // After the last comma the length is huge, and substr cuts it to what remains.
    fields.emplace_back(Trim(value.substr(start, comma - start)));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  fields.resize(std::max<size_t>(fields.size(), kFieldCount));
  return fields;
}

template <typename Matches>
std::optional<ServerClass> FindFirst(Matches matches) {
  const std::vector<ServerClass> classes = ObjRegisteredClasses();
  const auto found = std::ranges::find_if(classes, matches);
  return found != classes.end() ? std::optional(*found) : std::nullopt;
}

}  // namespace

bool ServerClass::isBitmap() const { return EqualsIgnoringCase(format, kBitmapFormat); }

std::vector<ServerClass> ObjRegisteredClasses() {
  std::vector<ServerClass> classes;
  for (const std::string& name : GetProfileKeys(kSection)) {
    const std::vector<std::string> fields = SplitFields(GetProfileString(kSection, name, ""));
    // An empty program would make isOwn() true, so such a line must not become a registered class.
    if (fields[kProgram].empty()) continue;
    classes.push_back({.name = name,
                       .description = fields[kDescription].empty() ? name : fields[kDescription],
                       .program = fields[kProgram],
                       .format = fields[kFormat]});
  }
  return classes;
}

std::optional<ServerClass> ObjFindClass(std::string_view name) {
  for (const ServerClass& own : QsServerClasses()) {
    if (EqualsIgnoringCase(own.name, name)) return own;
  }
  return FindFirst([name](const ServerClass& each) { return EqualsIgnoringCase(each.name, name); });
}

// When two classes share a description, the first in the section wins.
std::optional<ServerClass> ObjFindClassByDescription(std::string_view description) {
  return FindFirst([description](const ServerClass& each) {
    return EqualsIgnoringCase(each.description, description);
  });
}

std::optional<ServerClass> ObjFindClassOfFile(std::string_view fileName) {
  std::string_view extension = ExtensionPart(fileName);
  ConsumePrefix(extension, ".");
  // Without this, a class registered with no format would match a file that has no extension.
  if (extension.empty()) return std::nullopt;
  return FindFirst(
      [extension](const ServerClass& each) { return EqualsIgnoringCase(each.format, extension); });
}

}  // namespace parlotte
