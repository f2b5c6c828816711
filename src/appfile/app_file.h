// The binary application file; docs/file-format.md gives its layout. Paths are DOS or host paths.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "outline/handles.h"
#include "platform/user/handles.h"

namespace parlotte {

inline constexpr uint16_t kAppFileVersion = 422;

struct AppReadOptions {
  HWND owner = {};          // Of the message that explains a failure.
  uint32_t baseOffset = 0;  // Where the header lies; what comes before is kept as a prefix.
  bool refuseNotEditable = true;
};

// Opens a run-only file, or an executable that carries one. Its outline becomes current and the
// application's, with its stored strings. Gives kNone after a message.
OutlineSlot AppFileRead(std::string_view path, const AppReadOptions& options = {});

// Opens a design-time file as a further outline; the current one stays. kNone for a run-only file.
OutlineSlot AppOutlineLoadFile(std::string_view path);

// About the file of the current outline.
bool AppFileIsRunOnly();
bool AppFileIsExecutable();

// The windows of the current outline that are created when the application starts.
std::vector<HITEM> AppFileStartupWindows();

// The writers replace the file, or leave it whole and return false.

// Writes the current outline as a run-only file, behind its prefix. An outline that did not come
// from a run-only file is written without its comments and source text.
bool AppFileWrite(std::string_view path, bool editable);

// Writes the current outline as a design-time file.
bool AppFileSave(std::string_view path);

enum class OutlineFileForm { kBinary, kText, kIndentedText };
bool OutSaveToFile(OutlineSlot slot, std::string_view path, OutlineFileForm form);

struct AppFileInfo {
  bool isApplication = false;
  bool isBinary = false;
  bool isRunOnly = false;
  bool isEmbedded = false;  // The header lies further in the file.
  bool isCurrentVersion = false;
  uint16_t version = 0;
};

// Looks at the start of a file, binary or text. Nothing if it cannot be opened.
std::optional<AppFileInfo> AppFileProbe(std::string_view path);

}  // namespace parlotte
