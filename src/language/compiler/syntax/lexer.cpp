/*
 * Each call of Next drops leading white space and offers the rest of the text to the scanners in a
 * fixed order; the first to return a token wins. A scanner that returns nothing leaves the text as
 * it was, one that succeeds removes what it read, and bad input throws. The lexer holds only a
 * view, so the text must outlive it.
 */
#include "language/compiler/syntax/lexer.h"

#include <algorithm>

#include "base/text.h"
#include "language/compiler/compile_error.h"
#include "support/formats/date_format.h"

namespace parlotte::compiler {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr std::string_view kHexadecimalPrefix = "0x";
constexpr std::string_view kHexadecimalDigits = "0123456789abcdefABCDEF";
// Eight digits fill 32 bits: 0xFFFFFFFF is 4294967295.
constexpr size_t kMostHexadecimalDigits = 8;
constexpr size_t kLongestString = 7999;

struct Spelling {
  std::string_view text;
  TokenKind kind;
};

constexpr Spelling kKeywords[] = {
    {"AND", TokenKind::kAnd}, {"OR", TokenKind::kOr}, {"NOT", TokenKind::kNot}};

constexpr std::string_view kStatementWords[] = {"BREAK", "CALL",   "CASE", "ELSE", "IF",
                                                "LOOP",  "RETURN", "SET",  "WHEN", "WHILE"};

// The longer before the shorter.
constexpr Spelling kOperators[] = {
    {"..", TokenKind::kDotDot},
    {"<=", TokenKind::kLessOrEqual},
    {">=", TokenKind::kGreaterOrEqual},
    {"!=", TokenKind::kNotEqual},
    {"||", TokenKind::kConcatenate},
    {"+", TokenKind::kPlus},
    {"-", TokenKind::kMinus},
    {"*", TokenKind::kStar},
    {"/", TokenKind::kSlash},
    {"&", TokenKind::kAmpersand},
    {"|", TokenKind::kBar},
    {"=", TokenKind::kEqual},
    {"<", TokenKind::kLess},
    {">", TokenKind::kGreater},
    {"(", TokenKind::kLeftParenthesis},
    {")", TokenKind::kRightParenthesis},
    {"[", TokenKind::kLeftBracket},
    {"]", TokenKind::kRightBracket},
    {".", TokenKind::kDot},
    {",", TokenKind::kComma},
    {":", TokenKind::kColon},
    {"#", TokenKind::kHash},
};

// Whether the text after a number goes on as if it were part of it, as in 1.2.3 and 1e.
bool ContinuesNumber(std::string_view rest) {
  // Only an E that stands alone counts. If "eq" follows the number, the identifier length is 2 and
  // the number stands.
  return rest.starts_with('.') || (IdentifierLength(rest) == 1 && ToUpper(rest.front()) == 'E');
}

}  // namespace

// Digits may follow but not lead: "_a1+2" gives 3, and "1a" gives 0.
size_t IdentifierLength(std::string_view text) {
  if (text.empty() || !(IsCharAlpha(text.front()) || text.front() == '_')) return 0;
  const auto continues = [](char next) { return IsCharAlphaNumeric(next) || next == '_'; };
  return std::ranges::find_if_not(text, continues) - text.begin();
}

Token Lexer::Next() {
  rest_ = TrimStart(rest_, kWhiteSpace);
  // The order matters. Tried as a decimal first, 0x1F would become the number 0 and the name x1F,
  // and a date that begins with digits would be cut up in the same way.
  for (const auto scan : {&Lexer::ScanHexadecimal, &Lexer::ScanDateTime, &Lexer::ScanDecimal,
                          &Lexer::ScanWord, &Lexer::ScanString, &Lexer::ScanOperator}) {
    if (std::optional<Token> token = (this->*scan)()) return std::move(*token);
  }
  // "!=" has already been taken by ScanOperator, so a "!" that is left here begins a comment.
  if (!rest_.empty() && rest_.front() != '!') {
    FailAt(position(), StringId::kIllegalCharacter, rest_.front());
  }
  // Dropping the comment moves position() to the end of the text and makes each later call return
  // kEnd as well.
  rest_ = {};
  return {TokenKind::kEnd};
}

void Lexer::FailHere(StringId message) const { FailAt(position(), message, rest_); }

std::optional<Token> Lexer::ScanHexadecimal() {
  if (!StartsWithIgnoringCase(rest_, kHexadecimalPrefix)) return std::nullopt;
  std::string_view digits = rest_.substr(kHexadecimalPrefix.size());
  digits = digits.substr(0, digits.find_first_not_of(kHexadecimalDigits));
  // Refuses a bare "0x" and a ninth digit. What passes is one to eight valid digits, which is why
  // the parsed integer is used below without a test.
  if (digits.empty() || digits.size() > kMostHexadecimalDigits) {
    FailHere(StringId::kInvalidNumberLiteral);
  }
  rest_.remove_prefix(kHexadecimalPrefix.size() + digits.size());
  return Token{.kind = TokenKind::kNumber, .value = NumFromInteger(*ParseInteger(digits, 16))};
}

std::optional<Token> Lexer::ScanDateTime() {
  const std::optional<DateLiteral> date = FmtParseDateLiteral(rest_);
  if (!date) return std::nullopt;
  // No result means that the text is not a date, and other scanners get their turn; a null value
  // means that it looks like one but is not valid.
  if (NumIsNull(date->value)) FailHere(StringId::kInvalidDateLiteral);
  rest_.remove_prefix(date->length);
  return Token{.kind = TokenKind::kDateTime, .value = date->value};
}

std::optional<Token> Lexer::ScanDecimal() {
  const std::optional<ScannedNumber> number = NumScan(rest_);
  if (!number) return std::nullopt;
  if (NumIsNull(number->value) || ContinuesNumber(rest_.substr(number->length))) {
    FailHere(StringId::kInvalidNumberLiteral);
  }
  rest_.remove_prefix(number->length);
  return Token{.kind = TokenKind::kNumber, .value = number->value};
}

std::optional<Token> Lexer::ScanWord() {
  const std::string_view word = rest_.substr(0, IdentifierLength(rest_));
  if (word.empty()) return std::nullopt;
  // The word is consumed before it is judged, so the errors below give the position after it.
  rest_.remove_prefix(word.size());

  const auto isWord = [word](std::string_view other) { return EqualsIgnoringCase(word, other); };
  // Compares whole words, so ORDER is an identifier and not OR with a remainder.
  for (const Spelling& keyword : kKeywords) {
    if (isWord(keyword.text)) return Token{keyword.kind};
  }
  if (std::ranges::any_of(kStatementWords, isWord)) FailHere(StringId::kIllegalSymbol);
  if (word.size() > kLongestIdentifier) FailAt(position(), StringId::kIdentifierTooLong, word);
  return Token{TokenKind::kIdentifier, std::string(word)};
}

std::optional<Token> Lexer::ScanString() {
  if (!ConsumePrefix(rest_, "'")) return std::nullopt;
  std::string text;
  for (size_t at = 0; at < rest_.size(); ++at) {
    if (rest_[at] == '\'') {
      // Counts the characters after escapes are resolved, so \' counts as one. A text of 7999
      // passes and one of 8000 fails.
      if (text.size() > kLongestString) FailHere(StringId::kStringTooLong);
      rest_.remove_prefix(at + 1);
      return Token{TokenKind::kString, std::move(text)};
    }
    if (rest_[at] == '\\' && ++at == rest_.size()) break;
    text += rest_[at];
  }
  FailHere(StringId::kStringNotTerminated);
}

std::optional<Token> Lexer::ScanOperator() {
  // The first match wins, so the order of the table decides: with "<" before "<=", a<=b would give
  // two operators.
  for (const Spelling& spelling : kOperators) {
    if (ConsumePrefix(rest_, spelling.text)) return Token{spelling.kind};
  }
  return std::nullopt;
}

}  // namespace parlotte::compiler
