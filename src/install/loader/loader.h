// setup, the loader: finds the installer beside itself and starts it. A compressed installer, or
// one on a floppy drive, is first expanded into a temporary file on the hard disk, which the
// installer deletes when it ends, so that the disks can be changed meanwhile.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace parlotte {

enum class SetupString : uint16_t {
#define STRING(name, number, text) name = number,
#include "install/loader/strings.def"
#undef STRING
};
std::string_view SetupLoadString(SetupString id);

// The directory of the loader's file: A:\ stays A:\, C:\DIST\setup becomes C:\DIST.
std::string SetupSourceDirectory(std::string_view moduleFile);

// How the installer is to be started.
struct SetupPlan {
  std::string installer;  // Its file beside the loader.
  bool copiesToTemporary = false;
  std::string temporaryFile;  // When it does.
};
SetupPlan SetupMakePlan(std::string_view moduleFile, std::string_view temporaryDirectory);

// The words to start: the temporary copy with the copy switch, or the installer in place with
// /CWD, then the source directory and the loader's own arguments.
std::vector<std::string> SetupCommand(const SetupPlan& plan, std::string_view program,
                                      std::string_view sourceDirectory,
                                      std::span<const std::string> arguments);

// Where temporary files go: TEMP of the environment, else the root of C:.
std::string SetupTemporaryDirectory();

// The whole program; returns 0. It does not wait for the installer.
int SetupMain(std::string_view moduleFile, std::span<const std::string> arguments);

}  // namespace parlotte
