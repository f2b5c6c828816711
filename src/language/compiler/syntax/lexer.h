// Cuts the text of one statement into tokens.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "resources/string_id.h"
#include "support/numbers/number.h"

namespace parlotte::compiler {

// grammar.y declares its terminals in the same order.
enum class TokenKind {
  kIdentifier = 258,
  kPlus,
  kStar,
  kLeftParenthesis,
  kRightParenthesis,
  kEnd,  // of the text, or the "!" of a comment
  kMinus,
  kSlash,
  kColon,
  kDot,
  kString,
  kNumber,
  kComma,
  kOr,
  kAnd,
  kNot,
  kLess,
  kGreater,
  kEqual,
  kGreaterOrEqual,
  kDotDot,
  kBar,
  kAmpersand,
  kDateTime,
  kRightBracket,
  kLeftBracket,
  kConcatenate,
  kNotEqual,
  kLessOrEqual,
  kHash,

  // Never scanned: one of these comes first and tells the parser what the text must be.
  kStartCall,
  kStartExpression,
  kStartReturn,
  kStartSet,
  kStartConstant,
};

struct Token {
  TokenKind kind = TokenKind::kEnd;
  std::string text;   // of an identifier or a string
  NumberValue value;  // of a number or a date
};

inline constexpr size_t kLongestIdentifier = 32;

// The length of the identifier that starts a text, however long; 0 if none does.
size_t IdentifierLength(std::string_view text);

class Lexer {
 public:
  explicit Lexer(std::string_view text) : size_(text.size()), rest_(text) {}

  // The next token, and kEnd for ever once the text is used up. Throws CompileError.
  Token Next();

  // The count of characters consumed.
  size_t position() const { return size_ - rest_.size(); }

  // Fails with a message that may quote the text not yet consumed.
  [[noreturn]] void FailHere(StringId message) const;

 private:
  std::optional<Token> ScanHexadecimal();
  std::optional<Token> ScanDateTime();
  std::optional<Token> ScanDecimal();
  std::optional<Token> ScanWord();
  std::optional<Token> ScanString();
  std::optional<Token> ScanOperator();

  size_t size_;
  std::string_view rest_;
};

}  // namespace parlotte::compiler
