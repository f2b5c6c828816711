/*
 * Parses a mask into a list of places and literals, and edits a field's text by way of its bare
 * characters. An edit strips the literals from the text, changes the characters that remain, and
 * fills them into the mask again, so that each character is checked against the place where it
 * ends up. Positions in the shown text and counts of filled places are two different measures;
 * PlacesBefore and PositionAfter convert between them. Nothing is changed in place: a failed edit
 * returns nothing and the caller keeps its old text.
 */
#include "support/formats/input_mask.h"

#include <algorithm>
#include <span>

#include "base/text.h"

namespace parlotte {
namespace {

struct PlaceKind {
  char symbol;
  bool (*accepts)(char);
  bool makesUpperCase;
};

bool IsAnyCharacter(char) { return true; }

constexpr PlaceKind kPlaceKinds[] = {
    {'9', IsDigit, false},           {'a', IsCharAlpha, false},
    {'A', IsCharAlpha, true},        {'n', IsCharAlphaNumeric, false},
    {'N', IsCharAlphaNumeric, true}, {'X', IsAnyCharacter, false},
    {'!', IsAnyCharacter, true},
};

// Null means that the symbol stands for itself in a mask.
const PlaceKind* FindPlaceKind(char symbol) {
  const PlaceKind* kind = std::ranges::find(kPlaceKinds, symbol, &PlaceKind::symbol);
  return kind == std::end(kPlaceKinds) ? nullptr : kind;
}

// Moves the first character of a text into a place, if it suits.
bool TakeForPlace(char symbol, std::string_view& text, std::string& out) {
  // Needs a symbol from the table and a text that is not empty. Parse sees to the first by marking
  // other symbols as literals, the callers to the second.
  const PlaceKind& kind = *FindPlaceKind(symbol);
  if (!kind.accepts(text.front())) return false;
  out += kind.makesUpperCase ? ToUpper(text.front()) : text.front();
  text.remove_prefix(1);
  return true;
}

}  // namespace

std::optional<InputMask> InputMask::Parse(std::string_view mask) {
  InputMask parsed;
  for (; !mask.empty(); mask.remove_prefix(1)) {
    const bool isEscaped = ConsumePrefix(mask, "\\");
    // A backslash at the end has nothing to escape.
    if (mask.empty()) return std::nullopt;
    parsed.places_.push_back({mask.front(), isEscaped || !FindPlaceKind(mask.front())});
  }
  // Also true of an empty mask, where both counts are 0.
  if (parsed.LiteralCount() == parsed.places_.size()) return std::nullopt;
  return parsed;
}

size_t InputMask::LiteralCount() const { return places_.size() - PlacesBefore(places_.size()); }

std::optional<std::string> InputMask::Strip(std::string_view text) const {
  return StripFrom(0, text);
}

std::optional<std::string> InputMask::Apply(std::string_view text) const {
  const auto characters = Strip(text);
  return characters ? Fill(*characters) : std::nullopt;
}

std::optional<MaskEdit> InputMask::Replace(std::string_view text, size_t start, size_t end,
                                           std::string_view typed) const {
  const size_t first = PlacesBefore(start);
  // Starts right behind the last place before the selection, so pasted text may bring the
  // literals: in "(999) 999-9999" after three digits, both ") 4" and "4" give "4".
  const auto characters = StripFrom(PositionAfter(first), typed);
  return characters ? Splice(text, first, PlacesBefore(end), *characters) : std::nullopt;
}

std::optional<MaskEdit> InputMask::Erase(std::string_view text, size_t start, size_t end,
                                         Direction direction) const {
  size_t first = PlacesBefore(start);
  size_t last = PlacesBefore(end);
  if (start == end && direction == Direction::kForward) ++last;
  // Steps back over literals to a real character: with "(123) " and the caret at its end, the 3
  // goes and "(12" remains.
  if (start == end && direction == Direction::kBackward && first > 0) --first;
  return Splice(text, first, last, "");
}

std::optional<std::string> InputMask::StripFrom(size_t position, std::string_view text) const {
  std::string characters;
  for (; position < places_.size() && !text.empty(); ++position) {
    const Place& place = places_[position];
    if (place.isLiteral) {
      // A character equal to the literal counts as the literal, even if it would suit the next
      // place.
      ConsumePrefix(text, {&place.symbol, 1});
    } else if (!TakeForPlace(place.symbol, text, characters)) {
      return std::nullopt;
    }
  }
  return text.empty() ? std::optional(characters) : std::nullopt;
}

std::optional<std::string> InputMask::Fill(std::string_view characters) const {
  const size_t count = characters.size();
  const size_t placeCount = PlacesBefore(places_.size());
  if (count > placeCount) return std::nullopt;
  // Stops behind the last character, so "123" shows as "(123" without the closing parenthesis. It
  // also ensures that the loop does not run out of characters.
  const size_t length = count == placeCount ? places_.size() : PositionAfter(count);
  std::string text;
  for (const Place& place : std::span(places_).first(length)) {
    if (place.isLiteral) {
      text += place.symbol;
    } else if (!TakeForPlace(place.symbol, characters, text)) {
      return std::nullopt;
    }
  }
  return text;
}

// Puts characters in the stead of those in the places from `first` up to `last`.
std::optional<MaskEdit> InputMask::Splice(std::string_view text, size_t first, size_t last,
                                          std::string_view characters) const {
  auto all = Strip(text);
  if (!all) return std::nullopt;
  // The caret may lie beyond the characters present, and std::string::replace throws for a start
  // past the end.
  first = std::min(first, all->size());
  const auto filled = Fill(all->replace(first, std::max(first, last) - first, characters));
  if (!filled) return std::nullopt;
  // The caret lands behind the last new character, before any literals that follow it.
  return MaskEdit{*filled, PositionAfter(first + characters.size())};
}

size_t InputMask::PlacesBefore(size_t position) const {
  const auto before = std::span(places_).first(std::min(position, places_.size()));
  return static_cast<size_t>(std::ranges::count(before, false, &Place::isLiteral));
}

size_t InputMask::PositionAfter(size_t placeCount) const {
  size_t position = 0;
  for (; position < places_.size() && placeCount > 0; ++position) {
    if (!places_[position].isLiteral) --placeCount;
  }
  return position;
}

}  // namespace parlotte
