// The lines of a text outline, in either form.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace parlotte::text_outline {

inline constexpr std::string_view kHeadLine = ".head";
inline constexpr std::string_view kWinAttrLine = ".winattr";
inline constexpr std::string_view kWinAttrOfClass = "class";
inline constexpr std::string_view kEndWinAttrLine = ".end";
inline constexpr std::string_view kVersionPrefix = "Outline Version -";

// In the indented form, the further lines of a value stand this much deeper than its first.
inline constexpr int kContinuationDepth = 2;

// Hands out the lines of a text, without their ends: LF, CR LF, or a CR alone, as some editors
// still write. Ctrl-Z ends the text.
class LineSource {
 public:
  explicit LineSource(std::string_view text) : rest_(text.substr(0, text.find('\x1A'))) {}

  bool atEnd() const { return rest_.empty(); }
  uint32_t linesTaken() const { return linesTaken_; }

  std::string_view Peek() const;
  std::string_view Take();

 private:
  std::string_view rest_;
  uint32_t linesTaken_ = 0;
};

struct ItemLine {
  int level = 0;
  std::string_view text = {};  // Keyword and value.
};

// ".head 2 +  Contents"
std::optional<ItemLine> ParseHeadLine(std::string_view line);

// The level is the number of TABs.
ItemLine ParseIndentedLine(std::string_view line);

}  // namespace parlotte::text_outline
