// The statement executor. The statements under an item are read once, with their code and the
// places that control goes to from each.
#pragma once

#include <cstring>
#include <deque>
#include <memory>
#include <optional>

#include "language/interpreter/program.h"
#include "resources/item_type.h"

namespace parlotte::exec {

struct Statement {
  HITEM item{};
  ItemType type{};
  std::unique_ptr<const Program> code;
  uint32_t operand = 0;  // the label of a Case, or the item that a Break leaves
  // What makes the statement loop look closer at a statement, in one word: none, for most.
  struct Marks {
    bool hasBreakPoint = false;
    bool hasStepMark = false;
    bool isTightLoop = false;  // a While that runs in a loop of its own

    bool padding = false;  // the word's last byte, never set, so that Any() sees only the marks

    bool Any() const {
      uint32_t word = 0;
      std::memcpy(&word, this, sizeof word);
      return word != 0;
    }
  } marks;
  static_assert(sizeof(Marks) == sizeof(uint32_t));
  uint8_t indexInLoop = 0;               // in the tight loop that it belongs to
  std::optional<PlacedShortcut> placed;  // the form of its code that such a loop runs

  Statement* parent = nullptr;
  Statement* firstChild = nullptr;
  Statement* nextSibling = nullptr;
  Statement* after = nullptr;  // where control goes once this and all under it is done
  // Of a statement whose code has a shortcut and that goes on to one of two statements by its
  // value, as a Set, a Call, a Return, a While or an If without Else Ifs does: the nonzero value
  // of a condition picks `whenTrue`, and a Return ends the routine with both null.
  bool hasQuickStep = false;
  Statement* whenTrue = nullptr;
  Statement* whenFalse = nullptr;
};

class Routine {
 public:
  // The routine under a message action, the Actions of a function or a When.
  static std::shared_ptr<Routine> Of(HITEM item);

  explicit Routine(HITEM item);

  // Whether a Return ended it.
  bool Run() const;

  void ReadBreakPoints();

  // The statement that runs first; null when there is none.
  const Statement* first() const { return first_; }

 private:
  Statement* ReadBlock(HITEM item, Statement* parent);

  std::deque<Statement> statements_;
  Statement* first_;
};

// Null for an item that has no code.
std::unique_ptr<const Program> LoadCodeOfItem(HITEM item);

bool IsConditionTrue(const Program& condition);

// Where control goes on entering the block under a statement.
const Statement* EnterBlock(const Statement& owner);

}  // namespace parlotte::exec
