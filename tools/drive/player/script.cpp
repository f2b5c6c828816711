/*
 * Turns script source into statements and hands out their words. ParseScript converts the whole
 * text to the ANSI code page, then cuts each line into bare and quoted words; SplitIntoRuns groups
 * the statements for the player, and Words reads one statement from the front. Runs and Words are
 * views, so the parsed script must outlive them, while each word owns its text.
 */
#include "drive/player/script.h"

#include "base/code_page.h"
#include "base/text.h"

namespace parlotte::drive {
namespace {

// Any other character keeps its backslash, so that most DOS paths can be written plainly.
std::string Unescaped(char character) {
  switch (character) {
    case 'n': return "\n";
    case 'r': return "\r";
    case 't': return "\t";
    case '"':
    case '\\': return {character};
    default: return {'\\', character};
  }
}

Word TakeQuotedWord(std::string_view& line, int number) {
  Word word{.isQuoted = true};
  for (size_t at = 1; at < line.size(); ++at) {
    if (line[at] == '"') {
      line.remove_prefix(at + 1);
      return word;
    }
    // Stepping over the escaped character keeps the inner quote of "a\"b" from ending the word. A
    // backslash at the very end of the line stands for itself.
    const bool escapes = line[at] == '\\' && at + 1 < line.size();
    word.text += escapes ? Unescaped(line[++at]) : std::string{line[at]};
  }
  throw ScriptError("line " + std::to_string(number) + " lacks a closing quote");
}

Word TakeBareWord(std::string_view& line) {
  const std::string_view text = line.substr(0, line.find_first_of(kBlanks));
  line.remove_prefix(text.size());
  return {std::string(text)};
}

// "#" before a digit is a control's id.
bool StartsComment(std::string_view rest) {
  return rest.front() == '#' && (rest.size() == 1 || !IsDigit(rest[1]));
}

bool EndsRun(const Statement& statement) {
  Words words(statement);
  return words.Accept("stop") || (words.Accept("expect") && words.Accept("exit"));
}

}  // namespace

std::vector<Statement> ParseScript(std::string_view source) {
  std::vector<Statement> script;
  const std::string text = Utf8ToAnsi(source);
  int number = 0;
  for (std::string_view line : SplitLines(text)) {
    // Blank and comment lines are counted too, so that reports give the line in the source.
    Statement statement{++number};
    for (line = TrimStart(line); !line.empty() && !StartsComment(line); line = TrimStart(line)) {
      statement.words.push_back(line.front() == '"' ? TakeQuotedWord(line, number)
                                                    : TakeBareWord(line));
    }
    if (!statement.words.empty()) script.push_back(std::move(statement));
  }
  return script;
}

std::vector<std::span<const Statement>> SplitIntoRuns(std::span<const Statement> script) {
  std::vector<std::span<const Statement>> runs;
  size_t start = 0;
  // Cuts after `stop` or `expect exit` and before `restart`: click, restart, click gives runs of
  // one and two statements. Testing for the end first keeps script[next] in range, and an empty
  // script gives no runs.
  for (size_t next = 1; next <= script.size(); ++next) {
    if (next == script.size() || EndsRun(script[next - 1]) ||
        Words(script[next]).Accept("restart")) {
      runs.push_back(script.subspan(start, next - start));
      start = next;
    }
  }
  return runs;
}

bool Words::Accept(std::string_view keyword) {
  // A quoted word is text and not a keyword, so "stop" in quotes stays free to be a name.
  if (empty() || NextIsQuoted() || rest_.front().text != keyword) return false;
  rest_ = rest_.subspan(1);
  return true;
}

std::string Words::Text() {
  if (empty()) throw ScriptError("the statement ends too early");
  std::string text = rest_.front().text;
  rest_ = rest_.subspan(1);
  return text;
}

int Words::Number() {
  const std::string text = Text();
  const std::optional<int64_t> number = ParseInteger(text);
  if (!number) throw ScriptError(Quoted(text) + " is not a number");
  return static_cast<int>(*number);
}

std::vector<std::string> Words::Rest() {
  std::vector<std::string> rest;
  while (!empty()) rest.push_back(Text());
  return rest;
}

void Words::ExpectEnd() const {
  if (!empty()) throw ScriptError(Quoted(rest_.front().text) + " is not understood here");
}

// Escapes line breaks and tabs so that a text stays on one line of a report.
std::string Quoted(std::string_view text) {
  return '"' + ReplaceAll(ReplaceAll(ReplaceAll(text, "\r", "\\r"), "\n", "\\n"), "\t", "\\t") +
         '"';
}

}  // namespace parlotte::drive
