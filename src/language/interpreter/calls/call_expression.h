// Number expressions over calls of the application's own functions, such as the Return of a
// recursive function, evaluated without a frame: each value stays in registers. Private to this
// folder.
//
// Once a call has run, the expression cannot give up as a shortcut does, since the callee must
// never run twice. So whatever the quick way cannot do after that (an operator whose operands are
// not small integers, a call that is not of a function on Numbers) runs in a frame of its own, on
// the values that were computed before it, as the nodes would.
#pragma once

#include <memory>
#include <vector>

#include "language/interpreter/shortcut.h"

namespace parlotte::exec {

class Program;
struct Node;

// The form of a program whose root is a Return or a Set of a Number, or a comparison of Numbers,
// and which calls a function of the application; null for any other program. Run as a shortcut it
// never gives up, and counts as an evaluation as a frame does.
std::shared_ptr<const Shortcut> CallExpressionOf(const Program& program);

// The stored bytes of a number in two words, which a function returns in registers.
struct HeldNumber {
  int64_t low = 0;
  uint32_t tail = 0;
  uint8_t head = 0;

  static HeldNumber Of(const NumberPieces& pieces) {
    return {pieces.low, pieces.tail, pieces.head};
  }
  NumberPieces pieces() const { return {head, low, tail}; }
};

// A term of such an expression, which gives the value of its nodes.
struct NumberTerm {
  HeldNumber (*evaluate)(const NumberTerm& term, const Program& program) = nullptr;
  const Node* node = nullptr;
  std::vector<const NumberTerm*> arguments;  // of a call

  HeldNumber Evaluate(const Program& program) const { return evaluate(*this, program); }
};

// Runs the term's nodes in a frame of its own, which counts as the evaluation under way.
HeldNumber RunInFrame(const Program& program, const Node& node);

// function_call.cpp: the way of a term of a call that names its function. When this run has called
// it from this site before, and the function holds no strings or arrays, takes only Numbers and
// returns one, it runs with the arguments that the terms give; else the call runs in a frame.
HeldNumber CallNumberFunction(const NumberTerm& call, const Program& program);

}  // namespace parlotte::exec
