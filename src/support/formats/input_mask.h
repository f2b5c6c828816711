// Input masks such as "(999) 999-9999": which characters a field takes, and the literals that it
// shows between them (see docs/formats.md).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace parlotte {

// The text of a masked field and its caret after an edit.
struct MaskEdit {
  std::string text;
  size_t caret = 0;
};

class InputMask {
 public:
  // Nothing for a mask that is not valid: one without a place, or that ends in a backslash.
  static std::optional<InputMask> Parse(std::string_view mask);

  size_t LiteralCount() const;

  // The characters of a text without the mask's literals, which the text may have or lack. Nothing
  // when a character does not suit its place, or there are too many.
  std::optional<std::string> Strip(std::string_view text) const;

  // The text as the field shows it: with the literals up to its last character, and all of them
  // once every place is filled. It fails as Strip does.
  std::optional<std::string> Apply(std::string_view text) const;

  // Types or pastes over the selection from `start` to `end` of a field's text. Nothing when the
  // result would not suit the mask.
  std::optional<MaskEdit> Replace(std::string_view text, size_t start, size_t end,
                                  std::string_view typed) const;

  // Deletes the selection or, without one, the nearest character before or after the caret.
  enum class Direction { kBackward, kForward };
  std::optional<MaskEdit> Erase(std::string_view text, size_t start, size_t end,
                                Direction direction) const;

 private:
  struct Place {
    char symbol;
    bool isLiteral;
  };

  InputMask() = default;

  std::optional<std::string> Fill(std::string_view characters) const;
  std::optional<MaskEdit> Splice(std::string_view text, size_t first, size_t last,
                                 std::string_view characters) const;
  std::optional<std::string> StripFrom(size_t position, std::string_view text) const;
  size_t PlacesBefore(size_t position) const;
  size_t PositionAfter(size_t placeCount) const;

  std::vector<Place> places_;
};

}  // namespace parlotte
