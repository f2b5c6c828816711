// Plays a script against a program on the headless host. The program runs its own message loops,
// and each time that it waits for input the player carries out the next statement.
#pragma once

#include <iosfwd>

#include "drive/player/screen.h"
#include "drive/player/script.h"

namespace parlotte::drive {

struct Settings {
  // Runs in a session that the player has made, and returns the exit code.
  std::function<int(std::span<const std::string> arguments)> program;
  std::vector<std::string> arguments{};  // Unless the script gives its own.
  // Runs in place of the program for `install`.
  std::function<int(std::span<const std::string> arguments)> installer{};
  ItemFinder findItem{};
  std::function<HWND()> mainWindow{};  // The one whose closing ends the program.
  std::string scriptPath{};       // Names the script in reports; files are looked for from there.
  std::string toolDirectory{};    // Where mkapp is.
  std::string outputDirectory{};  // Where screenshots named by a relative path go.
  std::function<void(const Statement&)> onStatement{};
};

// Plays one of SplitIntoRuns' runs. A failure is reported to `out` with its line and the windows.
bool Play(std::span<const Statement> run, const Settings& settings, std::ostream& out);

}  // namespace parlotte::drive
