// Drives, the current directory, and the way from a DOS path to a host path.
//
// A folder or link "drive_x" in the home directory is drive X, and H: is the host's root. A path
// that starts with "/" is a host path. Paths are in code page 1252 and resolve without regard to
// case; only what is called a host path here is UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace parlotte {

inline constexpr std::string_view kWindowsDirectory = "C:\\WINDOWS";

// The host path of PARLOTTE_HOME, which is made on first use.
std::string HomeDirectory();

// The letters of the drives that exist, in order.
std::string DriveLetters();

// From now on no path leads to the host's root, so that random input stays inside the home.
void HideHostDrive();

char GetCurrentDrive();
bool SetCurrentDrive(char letter);

// With its drive, as in "C:\" or "C:\WORK". The program starts in "C:\".
std::string GetCurrentDirectory();

// Makes a directory current, and its drive too.
bool SetCurrentDirectory(std::string_view path);

// The path with its drive and directory, and without "." and "..". Nothing if it is empty or
// malformed or its drive does not exist; the file need not exist.
std::optional<std::string> FullPath(std::string_view path);

// Where a path lies on the host. Names that do not exist yet keep their spelling.
std::optional<std::string> HostPath(std::string_view path);

// The other way: a host path (UTF-8) on the drive whose folder holds it, as in "C:\\WORK" for a
// folder WORK of drive_c, else as it is, on H:. A program started in its home starts on its drive.
std::string DosPathOfHost(std::string_view hostPath);

// The parts of "C:\WORK\orders.run": "C:\WORK\", "orders.run" and ".run".
std::string_view DirectoryPart(std::string_view path);
std::string_view FileNamePart(std::string_view path);
std::string_view ExtensionPart(std::string_view path);

std::string JoinPath(std::string_view directory, std::string_view name);

// Whether a name fits a pattern with "*" and "?". "*.*" fits names without a dot too.
bool MatchesWildcard(std::string_view name, std::string_view pattern);

}  // namespace parlotte
