// The classes of objects that host programs serve, as WIN.INI's [embedding] section registers
// them, one a line:
//
//   Class=description,description,program,format
//
// The program is a command line, to which the file that holds an object's data is added; the
// format is the extension of that file. A class whose format is "bmp" keeps a bitmap file, which
// is also what it looks like; any other is shown by an icon and its description.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace parlotte {

struct ServerClass {
  std::string name;
  std::string description;
  std::string program;
  std::string format;

  bool isBitmap() const;
  // Served by the program itself, which needs no program of its own for it.
  bool isOwn() const { return program.empty(); }
};

// In the order of the section; lines without a program are passed over.
std::vector<ServerClass> ObjRegisteredClasses();
// The program's own classes come first.
std::optional<ServerClass> ObjFindClass(std::string_view name);
std::optional<ServerClass> ObjFindClassByDescription(std::string_view description);
// The class whose format is the file's extension.
std::optional<ServerClass> ObjFindClassOfFile(std::string_view fileName);

}  // namespace parlotte
