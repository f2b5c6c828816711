// The tree that the parser makes of a statement: what the text says, before any name is looked up.
#pragma once

#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "language/compiler/syntax/lexer.h"

namespace parlotte::compiler {

struct Syntax;

struct Literal {
  Token token;  // a number, a date or a string
};

// name, qualifier.name, ..name or qualifier..name
struct Name {
  std::string text;
  Syntax* qualifier = nullptr;
  bool lateBound = false;
};

// table#number
struct ColumnNumber {
  Syntax* table;
  NumberValue number;
};

// A reference in parentheses. Those around any other expression leave no trace.
struct Parenthesized {
  Syntax* reference;
};

// array[index]
struct Element {
  Syntax* array;
  Syntax* index;
};

struct Call {
  Syntax* callee;
  std::vector<Syntax*> arguments;
};

struct Unary {
  TokenKind operation;
  Syntax* operand;
};

struct Binary {
  TokenKind operation;
  Syntax* left;
  Syntax* right;
};

struct Assignment {
  Syntax* target;
  Syntax* value;
};

struct Syntax {
  using Form = std::variant<Literal, Name, ColumnNumber, Parenthesized, Element, Call, Unary,
                            Binary, Assignment>;

  template <typename Wanted>
  const Wanted* As() const {
    return std::get_if<Wanted>(&form);
  }

  Form form;
  size_t position;  // the characters consumed when the node was made
};

// The node itself, or the reference that its parentheses hold.
const Syntax& WithoutParentheses(const Syntax& node);

// Owns the nodes of one statement, and limits their number.
class SyntaxTree {
 public:
  // Throws CompileError when the statement is too complex.
  Syntax* Add(Syntax::Form form, size_t position);

  const Syntax& root() const { return *root_; }
  void SetRoot(const Syntax* root) { root_ = root; }

 private:
  std::deque<Syntax> nodes_;
  const Syntax* root_ = nullptr;
};

// Puts a qualifier in front of a member, which is a name or a reference in parentheses.
Syntax* Qualify(Syntax* qualifier, bool lateBound, Syntax* member);

}  // namespace parlotte::compiler
