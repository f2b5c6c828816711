// The command line: option words, the application's file, and the application's own arguments.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace parlotte {

struct CommandLine {
  uint32_t headerOffset = 0;        // -@n
  bool hidesCancel = false;         // -B
  bool endsBeforeOpening = false;   // -D
  bool runs = false;                // -E, -R
  bool ignoresBreakPoints = false;  // -E
  bool isLibraryEditor = false;     // -I
  bool endsAfterOpening = false;    // -M
  bool neverPumps = false;          // -T
  bool endsSession = false;         // -X: the session ends with the program.
  std::string fileName;
  std::vector<std::string> applicationArguments;
};

// Takes the words after the program's name, in code page 1252. Unknown options are ignored.
CommandLine AppParseCommandLine(std::span<const std::string> words);

}  // namespace parlotte
