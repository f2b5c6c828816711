// The grammar of Vex statements. Operator precedence is in its levels. A syntax error is reported
// by the innermost construct that has an error rule.

%require "3.8"
%define api.pure full
%define api.prefix {vex}
%define api.value.type union
%param {parlotte::compiler::Parse& parse}

// "(x)" is a parenthesized reference, which can be qualified, rather than an expression.
%expect 1

%code requires {
#include "language/compiler/compile_error.h"
#include "language/compiler/syntax/parser.h"

using namespace parlotte;
using namespace parlotte::compiler;

namespace parlotte::compiler {

struct Parse {
  Syntax* Add(Syntax::Form form) { return tree.Add(std::move(form), lexer.position()); }

  Lexer lexer;
  std::optional<TokenKind> start;
  SyntaxTree tree;
};

}  // namespace parlotte::compiler
}

%code {
#include <utility>

// Room for 101 states. The stacks never move to the heap, so an action may throw.
#define YYINITDEPTH 102
#define YYMAXDEPTH YYINITDEPTH

static int vexlex(VEXSTYPE* value, Parse& parse);
static void vexerror(Parse&, const char*) {}  // The error rules say what is wrong.
}

%token <Syntax*> IDENT
%token <TokenKind> PLUS "+" STAR "*" LPAREN "(" RPAREN ")" END MINUS "-" SLASH "/" COLON ":" DOT "."
%token <Syntax*> STRING NUMBER
%token <TokenKind> COMMA "," OR AND NOT LT "<" GT ">" EQ "=" GE ">=" DOTDOT ".." BAR "|" AMP "&"
%token <Syntax*> DATETIME
%token <TokenKind> RBRACKET "]" LBRACKET "[" CONCAT "||" NE "!=" LE "<=" HASH "#"
%token START_CALL START_EXPR START_RETURN START_SET START_CONST

%type <Syntax*> body or_expr and_expr not_expr comparison add_expr mul_expr unary
%type <Syntax*> ref member call args element indices
%type <TokenKind> relop addop mulop dot

%%

statement
  : body END                        { parse.tree.SetRoot($1); YYACCEPT; }
  | body error END                  { parse.lexer.FailHere(StringId::kEndOfStatementExpected); }
  ;

body
  : START_SET ref "=" or_expr       { $$ = parse.Add(Assignment{$2, $4}); }
  | START_SET ref "=" error         { parse.lexer.FailHere(StringId::kInvalidExpression); }
  | START_SET ref error             { parse.lexer.FailHere(StringId::kEqualSignExpected); }
  | START_CONST IDENT "=" or_expr   { $$ = $4; }
  | START_CONST IDENT "=" error     { parse.lexer.FailHere(StringId::kInvalidExpression); }
  | START_CONST IDENT error         { parse.lexer.FailHere(StringId::kEqualSignExpected); }
  | START_CONST error               { parse.lexer.FailHere(StringId::kInvalidConstant); }
  | START_CALL call                 { $$ = $2; }
  | START_EXPR or_expr              { $$ = $2; }
  | START_EXPR error                { parse.lexer.FailHere(StringId::kInvalidExpression); }
  | START_RETURN or_expr            { $$ = $2; }
  | START_RETURN error              { parse.lexer.FailHere(StringId::kInvalidExpression); }
  ;

or_expr
  : and_expr
  | or_expr OR and_expr             { $$ = parse.Add(Binary{$2, $1, $3}); }
  ;

and_expr
  : not_expr
  | and_expr AND not_expr           { $$ = parse.Add(Binary{$2, $1, $3}); }
  ;

not_expr
  : comparison
  | NOT not_expr                    { $$ = parse.Add(Unary{$1, $2}); }
  ;

comparison
  : add_expr
  | comparison relop add_expr       { $$ = parse.Add(Binary{$2, $1, $3}); }
  ;

add_expr
  : mul_expr
  | add_expr addop mul_expr         { $$ = parse.Add(Binary{$2, $1, $3}); }
  ;

mul_expr
  : unary
  | mul_expr mulop unary            { $$ = parse.Add(Binary{$2, $1, $3}); }
  ;

unary
  : ref
  | "(" or_expr ")"                 { $$ = $2; }
  | "-" unary                       { $$ = parse.Add(Unary{$1, $2}); }
  | STRING
  | DATETIME
  | NUMBER
  ;

ref
  : member
  | ".." IDENT                      { $$ = $2; std::get<Name>($$->form).lateBound = true; }
  | ref dot member                  { $$ = Qualify($1, $2 == TokenKind::kDotDot, $3); }
  | ref "#" NUMBER                  { $$ = parse.Add(ColumnNumber{$1, $3->As<Literal>()->token.value}); }
  | call
  | element
  ;

member
  : IDENT
  | "(" ref ")"                     { $$ = parse.Add(Parenthesized{$2}); }
  ;

call
  : ref "(" ")"                     { $$ = parse.Add(Call{$1}); }
  | ref "(" args ")"                { $$ = $3; std::get<Call>($$->form).callee = $1; }
  | ref "(" error                   { parse.lexer.FailHere(StringId::kInvalidExpression); }
  ;

args
  : or_expr                         { $$ = parse.Add(Call{nullptr, {$1}}); }
  | args "," or_expr                { $$ = $1; std::get<Call>($$->form).arguments.push_back($3); }
  | args error                      { parse.lexer.FailHere(StringId::kCommaExpected); }
  ;

element
  : ref "[" indices "]"             { $$ = parse.Add(Element{$1, $3}); }
  | ref "[" error                   { parse.lexer.FailHere(StringId::kNumericIndexExpected); }
  | ref "[" indices error           { parse.lexer.FailHere(StringId::kRightBracketExpected); }
  ;

// Arrays have one dimension: further indices are read and ignored.
indices
  : or_expr
  | indices "," or_expr             { $$ = $1; }
  ;

relop : "=" | "!=" | ">" | ">=" | "<" | "<=" ;
addop : "+" | "-" ;
mulop : "*" | "/" | "&" | "|" | "||" ;
dot   : "." | ".." ;

%%

static_assert(START_CONST == static_cast<int>(TokenKind::kStartConstant));

static int vexlex(VEXSTYPE* value, Parse& parse) {
  if (parse.start) return static_cast<int>(*std::exchange(parse.start, std::nullopt));

  Token token = parse.lexer.Next();
  const TokenKind kind = token.kind;
  switch (kind) {
    case TokenKind::kIdentifier:
      value->IDENT = parse.Add(Name{std::move(token.text)});
      break;
    case TokenKind::kString:
    case TokenKind::kNumber:
    case TokenKind::kDateTime:
      value->NUMBER = parse.Add(Literal{std::move(token)});
      break;
    default:
      value->END = kind;
  }
  return static_cast<int>(kind);
}

SyntaxTree parlotte::compiler::CmpParse(std::string_view text, TokenKind start) {
  Parse parse{Lexer(text), start};
  if (vexparse(parse) != 0) parse.lexer.FailHere(StringId::kSyntaxError);
  return std::move(parse.tree);
}
