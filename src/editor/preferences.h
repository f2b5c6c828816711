// The designer preferences, from section [Tessaline] of WIN.INI. Of them only the file extensions
// have an effect in this editor.
#pragma once

#include <string>

namespace parlotte {

enum class FileKind { kRunOnly, kExecutable, kIcon, kResourceText };

// At start-up; later changes to the file are not seen.
void EdcPrefRead();

// The pattern for a file dialog, such as "*.run".
std::string EdcPrefExtPattern(FileKind kind);

// Goes to section [Parlotte], and is never read back.
void EdcPrefWriteDesignScrollBars(bool shown);

}  // namespace parlotte
