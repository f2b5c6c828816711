// The files that a test works with: its scratch home and the files of the checkout.
#pragma once

#include <string>
#include <string_view>

namespace parlotte {

// An empty temporary directory that is PARLOTTE_HOME while this object lives. Its folders
// "xdg-data" and "xdg-config" are the desktop's data and configuration homes, where menu entries
// and menu layouts are written.
class ScratchHome {
 public:
  ScratchHome();
  ~ScratchHome();
  ScratchHome(const ScratchHome&) = delete;
  ScratchHome& operator=(const ScratchHome&) = delete;

 private:
  std::string path_;
};

// The host path of a file in the scratch home; "drive_c/a.txt" is C:\A.TXT.
std::string ScratchPath(std::string_view name);

// The host path of a file in the checkout, such as "samples/hello.apt".
std::string SourcePath(std::string_view name);

// The bytes of a host file; empty if there is none.
std::string FileContents(const std::string& path);

// Writes a host file, making its directories.
void PutFile(const std::string& path, std::string_view contents);

}  // namespace parlotte
