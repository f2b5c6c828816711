// The INF file that drives the installer. It is folded once into an image (no comments, blank
// lines or unquoted blanks, each line ended by a NUL, each section header after an empty line)
// and then looked up by section, line, key and field. Section and key names ignore case.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kernel/files.h"

namespace parlotte {

inline constexpr std::string_view kInfFileName = "BRENLOW.INF";

// One line of a loaded image. It stays valid as long as its image.
class InfLine {
 public:
  std::string_view text() const;

 private:
  friend std::optional<InfLine> InfFindSection(const class InfImage& image, std::string_view name);
  friend std::optional<InfLine> InfNextLine(InfLine line);
  InfLine(const char* image, size_t offset) : image_(image), offset_(offset) {}

  const char* image_;
  size_t offset_;
};

// A folded INF file. Lines point into it, so it is never copied.
class InfImage {
 public:
  // Folds the text of a file; nothing for an empty text or one of 64 KB or more.
  static std::optional<InfImage> Fold(std::string_view text);

  InfImage(InfImage&&) = default;
  InfImage& operator=(InfImage&&) = default;
  InfImage(const InfImage&) = delete;
  InfImage& operator=(const InfImage&) = delete;

  // The folded bytes, ending with NUL, NUL and Ctrl-Z.
  std::string_view bytes() const { return {folded_.data(), folded_.size()}; }

 private:
  friend std::optional<InfLine> InfFindSection(const InfImage& image, std::string_view name);
  InfImage() = default;

  std::vector<char> folded_;
};

// Looks for the file as given, then in the SYSTEM folder of the application directory, in the
// application directory and along the PATH.
std::optional<InfImage> InfOpen(std::string_view name, std::string_view applicationDirectory);
std::optional<InfImage> InfLoad(File& file);

// The first line of a section; nothing when it is missing or has no lines.
std::optional<InfLine> InfFindSection(const InfImage& image, std::string_view name);
// The next line of the same section.
std::optional<InfLine> InfNextLine(InfLine line);
int InfCountLines(std::optional<InfLine> line);

// A value with several fields comes back raw, quotes and all; a single one without its quotes.
std::optional<std::string> InfGetKeyValue(InfLine first, std::string_view key);
std::optional<std::string> InfGetSectionKey(const InfImage& image, std::string_view section,
                                            std::string_view key);
// Field 0 is the key; 1, 2 ... are the values, split at "," or "=" outside double quotes.
std::optional<std::string> InfGetField(InfLine line, int field);
// A value named "section.key", split at the last dot.
std::optional<std::string> InfGetValue(const InfImage& image, std::string_view sectionDotKey);

}  // namespace parlotte
