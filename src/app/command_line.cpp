#include "app/command_line.h"

#include "base/text.h"

namespace parlotte {
namespace {

void ApplyOptionWord(std::string_view word, CommandLine& line) {
  for (size_t at = 1; at < word.size(); ++at) {
    switch (ToUpper(word[at])) {
      case '@': line.headerOffset = LeadingInteger(word.substr(at + 1)); break;
      case 'B': line.hidesCancel = true; break;
      case 'D': line.endsBeforeOpening = true; break;
      case 'E': line.runs = line.ignoresBreakPoints = true; break;
      case 'R': line.runs = true; break;
      case 'I': line.isLibraryEditor = true; break;
      case 'M': line.endsAfterOpening = true; break;
      case 'T': line.neverPumps = true; break;
      case 'X': line.endsSession = true; break;
      case 'N':
      case 'V': return;  // The rest of the word is their value, which has no effect.
    }
  }
}

}  // namespace

CommandLine AppParseCommandLine(std::span<const std::string> words) {
  CommandLine line;
  for (; !words.empty() && words.front().starts_with('-'); words = words.subspan(1)) {
    ApplyOptionWord(words.front(), line);
  }
  if (!words.empty()) {
    line.fileName = words.front();
    line.applicationArguments.assign(words.begin() + 1, words.end());
  }
  return line;
}

}  // namespace parlotte
