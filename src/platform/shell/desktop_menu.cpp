/*
 * Puts program groups and their items into the desktop's application menu as files in the XDG
 * directories. A group is a directory entry with its title plus a menu layout that includes one
 * category; an item is a desktop entry that carries this category. File names and categories are
 * derived from the titles alone, so writing and deleting find the same files with no stored list.
 * Texts are escaped for the format they go into, and command lines are first turned into host
 * words.
 */
#include "platform/shell/desktop_menu.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "base/code_page.h"
#include "base/format.h"
#include "base/host_file.h"
#include "base/text.h"
#include "platform/kernel/paths.h"
#include "platform/kernel/programs.h"

namespace parlotte {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kApplications = "applications";
constexpr std::string_view kDirectories = "desktop-directories";
constexpr std::string_view kDefaultDataHome = ".local/share";
constexpr std::string_view kDefaultConfigHome = ".config";
constexpr std::string_view kMergedMenus = "menus/applications-merged";
// The places are filled in the order of title, directory file and category. The directory name
// must match the file that MenuDirectoryFile names.
constexpr std::string_view kMenuLayout =
    "<Menu>\n"
    "  <Name>Applications</Name>\n"
    "  <Menu>\n"
    "    <Name>%s</Name>\n"
    "    <Directory>%s.directory</Directory>\n"
    "    <Include>\n"
    "      <Category>%s</Category>\n"
    "    </Include>\n"
    "  </Menu>\n"
    "</Menu>\n";
constexpr std::string_view kHomeVariable = "PARLOTTE_HOME";
// Desktops that show no submenu of a group's own find its items among their accessories: an
// installer says nothing of what its programs are for.
constexpr std::string_view kMainCategory = "Utility";
// Characters that the entry format wants quoted in an argument, and those escaped inside quotes.
constexpr std::string_view kNeedsQuotes = " \t\n\"'\\><~|&;$*?#()`";
constexpr std::string_view kEscapedInQuotes = "\"`$\\";

// Letters and digits, the rest as dashes; never empty.
std::string FileNameOf(std::string_view title) {
  // Runs of other characters give one dash, and dashes at the ends are dropped: "My Tools (2)"
  // becomes "my-tools-2". With no slash or dot in it, the result stays one plain file name. A
  // title without letters or digits becomes "group".
  std::string name;
  for (const char character : title) {
    // The cast is needed because isalnum is undefined for the negative values that a char above
    // 127 can have.
    const bool isPlain = std::isalnum(static_cast<unsigned char>(character)) != 0;
    if (isPlain) {
      name += static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    } else if (!name.empty() && name.back() != '-') {
      name += '-';
    }
  }
  while (!name.empty() && name.back() == '-') name.pop_back();
  return name.empty() ? "group" : name;
}

std::string QuotedArgument(std::string_view word) {
  // An empty word is quoted too, as it would otherwise vanish from the command line.
  if (!word.empty() && word.find_first_of(kNeedsQuotes) == std::string_view::npos) {
    return std::string(word);
  }
  std::string quoted = "\"";
  for (const char character : word) {
    if (kEscapedInQuotes.find(character) != std::string_view::npos) quoted += '\\';
    quoted += character;
  }
  return quoted + "\"";
}

// A value of the entry format: backslashes doubled and line breaks escaped; in Exec, also %
// doubled.
std::string EntryValue(std::string_view text, bool isExec = false) {
  // In Exec a single percent sign starts a field code, so "50%" has to be written as "50%%".
  std::string value;
  for (const char character : text) {
    if (character == '\\')
      value += "\\\\";
    else if (character == '\n')
      value += "\\n";
    else if (character == '\r')
      value += "\\r";
    else if (character == '%' && isExec)
      value += "%%";
    else
      value += character;
  }
  return value;
}

// The category that a group's items carry, which its submenu includes.
std::string CategoryOf(std::string_view group) { return "X-" + FileNameOf(group); }

// A text in the menu layout's markup.
std::string MarkupText(std::string_view text) {
  std::string markup;
  for (const char character : text) {
    // Each character is replaced once in a single pass, so the ampersand that begins an entity is
    // not escaped again.
    switch (character) {
      case '&': markup += "&amp;"; break;
      case '<': markup += "&lt;"; break;
      case '>': markup += "&gt;"; break;
      default: markup += character;
    }
  }
  return markup;
}

std::string HomeOf(const char* variable, std::string_view fallback) {
  const char* named = std::getenv(variable);
  // Only an absolute path counts; an empty or relative value falls back to the folder under HOME.
  if (named && *named == '/') return named;
  const char* home = std::getenv("HOME");
  return (fs::path(home ? home : "/") / fallback).native();
}

bool WriteEntry(const std::string& path, std::string_view contents) {
  // An error here needs no answer of its own, since the result of the write below decides.
  std::error_code ignored;
  fs::create_directories(fs::path(path).parent_path(), ignored);
  return ReplaceHostFile(path, AsBytes(contents));
}

}  // namespace

std::string DesktopDataHome() { return HomeOf("XDG_DATA_HOME", kDefaultDataHome); }

std::string DesktopConfigHome() { return HomeOf("XDG_CONFIG_HOME", kDefaultConfigHome); }

std::string MenuDirectoryFile(std::string_view group) {
  return (fs::path(DesktopDataHome()) / kDirectories / (FileNameOf(group) + ".directory")).native();
}

std::string MenuLayoutFile(std::string_view group) {
  return (fs::path(DesktopConfigHome()) / kMergedMenus /
          ("parlotte-" + FileNameOf(group) + ".menu"))
      .native();
}

std::string MenuItemFile(std::string_view group, std::string_view title) {
  // Each group has a folder for its items, which lets DeleteMenuGroup remove them together.
  return (fs::path(DesktopDataHome()) / kApplications / FileNameOf(group) /
          (FileNameOf(title) + ".desktop"))
      .native();
}

std::string MenuExecLine(std::string_view commandLine) {
  // The desktop starts the item outside this process, so env passes on the home that is in use
  // now. Otherwise the program could look for its drives in another one.
  std::string line = Format("env %s=%s", kHomeVariable, QuotedArgument(HomeDirectory()));
  for (const std::string& word : HostCommandWords(SplitCommandLine(commandLine)))
    line += " " + QuotedArgument(word);
  // The second of two layers, and it must come after the quoting. The word a$b is first quoted as
  // "a\$b", and then its backslash is doubled, giving "a\\$b". The reader undoes them in the
  // opposite order.
  return EntryValue(line, /*isExec=*/true);
}

bool WriteMenuGroup(std::string_view group) {
  // The layout is written only if the directory entry, which it refers to, was written.
  return WriteEntry(MenuDirectoryFile(group), Format("[Desktop Entry]\nType=Directory\nName=%s\n",
                                                     EntryValue(AnsiToUtf8(group)))) &&
         WriteEntry(MenuLayoutFile(group), Format(kMenuLayout, MarkupText(AnsiToUtf8(group)),
                                                  FileNameOf(group), CategoryOf(group)));
}

bool DeleteMenuGroup(std::string_view group) {
  std::error_code error;
  // The title is a placeholder, as only the folder above the item is used.
  const fs::path items = fs::path(MenuItemFile(group, "x")).parent_path();
  // Removing something that does not exist is no error, so a deletion that stopped halfway can be
  // repeated. The layout goes last, after the items and the title it shows.
  fs::remove_all(items, error);
  if (error) return false;
  fs::remove(MenuDirectoryFile(group), error);
  if (error) return false;
  fs::remove(MenuLayoutFile(group), error);
  return !error;
}

bool WriteMenuItem(std::string_view group, const MenuItem& item) {
  const std::vector<std::string> words = HostCommandWords(SplitCommandLine(item.commandLine));
  // Guards the use of the first word below; a command line of blanks has none.
  if (words.empty()) return false;
  // The item starts in the folder of its program, taken from the converted first word; a bare name
  // from PATH has no folder and leaves Path empty. The second category has to equal the one in the
  // group's layout, so both come from CategoryOf: "My Tools" gives "X-my-tools".
  std::string entry = Format(
      "[Desktop Entry]\nType=Application\nName=%s\nExec=%s\nPath=%s\nTerminal=false\n"
      "Categories=%s;%s;\n",
      EntryValue(AnsiToUtf8(item.title)), MenuExecLine(item.commandLine),
      EntryValue(fs::path(words.front()).parent_path().native()), kMainCategory,
      EntryValue(CategoryOf(group)));
  // No icon file, or one whose path cannot be resolved, leaves the Icon line out and does not stop
  // the item from being written.
  const std::optional<std::string> icon =
      item.iconFile.empty() ? std::nullopt : HostPath(item.iconFile);
  if (icon) entry += Format("Icon=%s\n", EntryValue(*icon));
  // The same group and title give the same file, so writing an item again replaces it.
  return WriteEntry(MenuItemFile(group, item.title), entry);
}

}  // namespace parlotte
