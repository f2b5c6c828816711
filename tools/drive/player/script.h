// Scripts as lists of statements. tools/README.md describes the language.
#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace parlotte::drive {

// A statement is malformed, cannot be carried out, or expects what is not so.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Word {
  std::string text;  // Code page 1252.
  bool isQuoted = false;
};

struct Statement {
  int line = 0;
  std::vector<Word> words;
};

// The source is UTF-8.
std::vector<Statement> ParseScript(std::string_view source);

// The stretches of a script that each run the program at most once.
std::vector<std::span<const Statement>> SplitIntoRuns(std::span<const Statement> script);

// Reads the words of a statement in order.
class Words {
 public:
  explicit Words(const Statement& statement) : rest_(statement.words) {}

  bool empty() const { return rest_.empty(); }
  bool NextIsQuoted() const { return !empty() && rest_.front().isQuoted; }
  // Takes the next word if it is this one, without quotes.
  bool Accept(std::string_view keyword);
  std::string Text();
  int Number();
  std::vector<std::string> Rest();
  void ExpectEnd() const;

 private:
  std::span<const Word> rest_;
};

std::string Quoted(std::string_view text);

}  // namespace parlotte::drive
