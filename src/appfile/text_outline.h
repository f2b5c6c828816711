// The text outline: a whole outline with one line for each item. docs/text-outline.md describes it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "outline/handles.h"
#include "platform/user/handles.h"

namespace parlotte {

enum class TextOutlineForm {
  kHead,      // Lines begin with ".head" and their level, and stored data is written too.
  kIndented,  // Levels are shown by TABs.
};

// The current outline as the contents of a file.
std::string OutTextWrite(TextOutlineForm form);

// Appends one line of the indented form. Further lines of the value stand two levels deeper.
void ResTextWriteLine(std::string& out, int level, std::string_view keyword,
                      std::string_view value);

struct TextLineError {
  uint32_t lineNumber = 0;  // From 1.
  std::string_view line = {};
  std::string_view message = {};
  bool isFatal = false;
};

struct TextReadOptions {
  HWND owner = {};
  // Takes the place of the status dialog and the message boxes. Returns whether to go on without
  // the line; after a fatal error the reading ends anyway.
  std::function<bool(const TextLineError&)> onError = {};
  // Hears of the item that each line has made, with the new outline current.
  std::function<void(HITEM, uint32_t lineNumber)> onItem = {};
};

// Reads either form into a new outline, which becomes current. On failure it gives kNone and the
// current outline stays.
OutlineSlot OutTextRead(std::string_view text, const TextReadOptions& options = {});

// The version of this program's text outlines, 4.0.22.
inline constexpr int kTextOutlineVersion = 4022;

// The version named by a text that begins "Outline Version -", if it is 3000 to the current one.
std::optional<int> OutTextGetVersion(std::string_view text);

// The version line among the first lines of a file, from its keyword on.
std::optional<std::string_view> OutTextFindVersionLine(std::string_view start);

}  // namespace parlotte
