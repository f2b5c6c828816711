// The one formatter for the system's texts.
//
// It knows %s, %c, %d, %i, %u, %x, %X and %%, with the flags "-", "0" and "#", a width and a
// precision.
// A number is cut to 16 bits unless the conversion has "l" (%ld), which makes it 32; "F" (%Fs) is
// accepted and means nothing. A missing argument gives no text, and a mismatched one is shown as
// what it is.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace parlotte {

template <typename T>
concept IntegerOrEnum = std::is_integral_v<T> || std::is_enum_v<T>;

// A number or a text. It does not own the text.
class FormatArg {
 public:
  FormatArg(std::string_view text) : text_(text), isText_(true) {}
  FormatArg(const std::string& text) : FormatArg(std::string_view(text)) {}
  FormatArg(const char* text) : FormatArg(std::string_view(text ? text : "")) {}

  template <IntegerOrEnum Number>
  FormatArg(Number number) : number_(static_cast<int64_t>(number)) {}

  bool isText() const { return isText_; }
  std::string_view text() const { return text_; }
  int64_t number() const { return number_; }

 private:
  std::string_view text_;
  int64_t number_ = 0;
  bool isText_ = false;
};

using FormatArgs = std::span<const FormatArg>;

std::string FormatList(std::string_view format, FormatArgs arguments);

template <typename... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
  const std::array<FormatArg, sizeof...(Arguments)> list{FormatArg(arguments)...};
  return FormatList(format, list);
}

}  // namespace parlotte
