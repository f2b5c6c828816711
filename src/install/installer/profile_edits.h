// The installer's changes to the configuration: the application directory in the PATH of
// C:\AUTOEXEC.BAT, the INF's entries in WIN.INI and the SQL configuration file, and the path macros
// "0:", "Z:" and "Y:" of INF values.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "install/installer/copy_engine.h"
#include "install/installer/inf_reader.h"

namespace parlotte {

inline constexpr std::string_view kAutoexecPath = "C:\\AUTOEXEC.BAT";
inline constexpr std::string_view kOldAutoexecPath = "C:\\OLDAUTO.BAT";
inline constexpr size_t kMacroTextLimit = 199;

// Nothing when the text or its expansion is too long for the callers' 256-byte buffers.
std::optional<std::string> WsExpandPathMacros(std::string_view text,
                                              const InstallDirectories& directories);

// The PATH edit being offered to the user.
struct AutoexecEdit {
  std::string text;  // The new AUTOEXEC.BAT.
  size_t capacity = 0;
};

// The new text when the PATH needs the directory; nothing when no change is needed or the file
// cannot be used.
std::optional<AutoexecEdit> WsReadAutoexec(std::string_view applicationDirectory);
// Nothing when the directory is in the PATH already or is longer than 255 characters.
std::optional<std::string> WsUpdateAutoexec(std::string_view text, std::string_view directory);
// Backs the file up as C:\OLDAUTO.BAT and writes the new text; true when it was written whole.
bool WsWriteAutoexec(std::string_view text);

// The current C:\AUTOEXEC.BAT, for review; nothing when it cannot be read or is 32 KB or more.
std::optional<std::string> ReadCurrentAutoexec();
// Where a name typed for the new text goes: without a drive, the root of C:.
std::string AutoexecSavePath(std::string_view name);
// Replaces the file of that name by the text; false when it cannot be written whole.
bool SaveAutoexecAs(std::string_view path, std::string_view text);

// Writes the entries of [winini] or [sqlini]; `file` empty means WIN.INI. 0 when a write fails.
int WsWriteProfileSections(const InfImage& inf, std::string_view listSection, std::string_view file,
                           const InstallDirectories& directories);
// [winini] into WIN.INI, and [sqlini] into the SQL configuration file that data.sqlini names when
// that file exists where the INF may write.
void WsWriteProfiles(const InfImage& inf, const InstallDirectories& directories);
// Adds or switches one of the key's several lines in the section: 1 done, 0 failed.
int WsWriteComDll(std::string_view file, std::string_view value, std::string_view key,
                  std::string_view section);

}  // namespace parlotte
