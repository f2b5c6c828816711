/*
 * Runs a hidden window that takes DDE execute strings and turns their bracketed commands into menu
 * files and PROGMAN.INI entries. ProgramManagerProc passes a client's offer to AnswerInitiate and
 * its command block to Execute, which parses the whole text before Carry runs the commands one by
 * one. Groups last in the [Groups] section, while the current group lives only in State(), so
 * additem needs an earlier creategroup or showgroup. StartProgramManager keeps to one window and
 * clears that state when it makes a new one.
 */
#include "platform/shell/program_manager.h"

#include <algorithm>
#include <charconv>

#include "base/format.h"
#include "base/text.h"
#include "platform/kernel/global_memory.h"
#include "platform/kernel/paths.h"
#include "platform/kernel/profile.h"
#include "platform/kernel/programs.h"
#include "platform/shell/desktop_menu.h"
#include "platform/user/dde.h"
#include "platform/user/user.h"

namespace parlotte {
namespace {

constexpr std::string_view kClassName = "Progman";
constexpr std::string_view kTitle = "Program Manager";
constexpr std::string_view kGroupsSection = "Groups";
constexpr std::string_view kGroupKey = "Group%d";

enum class ShellVerb { kCreateGroup, kDeleteGroup, kShowGroup, kAddItem, kExit, kUnknown };

struct ShellVerbName {
  std::string_view name;
  ShellVerb verb;
};

constexpr ShellVerbName kVerbs[] = {
    {"creategroup", ShellVerb::kCreateGroup}, {"deletegroup", ShellVerb::kDeleteGroup},
    {"showgroup", ShellVerb::kShowGroup},     {"additem", ShellVerb::kAddItem},
    {"exitprogman", ShellVerb::kExit},
};

// Positions in the argument list of additem; only the command line is required.
enum AddItemArgument : size_t { kItemCommand, kItemTitle, kItemIcon, kItemIconIndex };

// The window's state: the group that items go into.
struct ProgramManagerState {
  std::string currentGroup;
};

// One state serves all clients, so a group that one of them makes current is current for the
// others too.
ProgramManagerState& State() {
  static ProgramManagerState state;
  return state;
}

ShellVerb VerbOf(std::string_view name) {
  for (const ShellVerbName& each : kVerbs) {
    if (EqualsIgnoringCase(each.name, name)) return each.verb;
  }
  return ShellVerb::kUnknown;
}

// The keys of [Groups] with a group; an emptied key is a free slot.
std::vector<std::string> GroupKeys() {
  std::vector<std::string> keys;
  for (const std::string& key : GetProfileKeys(kGroupsSection, kProgramManagerIni)) {
    if (!GetProfileString(kGroupsSection, key, "", kProgramManagerIni).empty()) keys.push_back(key);
  }
  return keys;
}

// Case does not count: "Games" finds a group listed as "GAMES" and gives its key, such as Group2.
std::optional<std::string> KeyOfGroup(std::string_view group) {
  for (const std::string& key : GroupKeys()) {
    if (EqualsIgnoringCase(GetProfileString(kGroupsSection, key, "", kProgramManagerIni), group))
      return key;
  }
  return std::nullopt;
}

// An emptied key is used again first, which is why this looks through GetProfileKeys and not
// GroupKeys, where such keys are left out. Otherwise the lowest unused number is taken: with
// Group1 and Group3 in use, the answer is Group2.
std::string FreeGroupKey() {
  const std::vector<std::string> keys = GetProfileKeys(kGroupsSection, kProgramManagerIni);
  for (const std::string& key : keys) {
    if (GetProfileString(kGroupsSection, key, "", kProgramManagerIni).empty()) return key;
  }
  for (int number = 1;; ++number) {
    const std::string key = Format(kGroupKey, number);
    if (std::ranges::none_of(
            keys, [&](const std::string& each) { return EqualsIgnoringCase(each, key); })) {
      return key;
    }
  }
}

bool CreateGroup(std::string_view group) {
  if (Trim(group).empty()) return false;
  // Set before the lookup, so that a group already listed takes the items that follow without any
  // file being written.
  State().currentGroup = Trim(group);
  if (KeyOfGroup(group)) return true;
  // The menu files come first: PROGMAN.INI lists the group only if they could be written.
  return WriteMenuGroup(State().currentGroup) &&
         WriteProfileString(kGroupsSection, FreeGroupKey(), State().currentGroup,
                            kProgramManagerIni);
}

bool DeleteGroup(std::string_view group) {
  const std::optional<std::string> key = KeyOfGroup(group);
  if (!key) return false;
  // AddItem refuses an empty current group, so later items need another creategroup or showgroup.
  if (EqualsIgnoringCase(State().currentGroup, group)) State().currentGroup.clear();
  return DeleteMenuGroup(group) && WriteProfileString(kGroupsSection, *key, "", kProgramManagerIni);
}

bool AddItem(std::span<const std::string> arguments) {
  if (arguments.empty() || State().currentGroup.empty()) return false;
  MenuItem item{.commandLine = arguments[kItemCommand]};
  if (arguments.size() > kItemTitle) item.title = arguments[kItemTitle];
  if (arguments.size() > kItemIcon) item.iconFile = arguments[kItemIcon];
  if (arguments.size() > kItemIconIndex) {
    const std::string& index = arguments[kItemIconIndex];
    // Text that does not start with a number leaves iconIndex at its default of 0.
    std::from_chars(index.data(), index.data() + index.size(), item.iconIndex);
  }
  const std::vector<std::string> words = SplitCommandLine(item.commandLine);
  if (words.empty()) return false;
  // An item without a title is named after its program: C:\APP\RUN.EXE /S becomes RUN.EXE.
  if (item.title.empty()) item.title = FileNamePart(words.front());
  return WriteMenuItem(State().currentGroup, item);
}

bool Carry(HWND window, const ShellCommand& command) {
  // A missing argument reads as empty, so [creategroup] is refused just as [creategroup()] is.
  const auto argument = [&](size_t index) {
    return index < command.arguments.size() ? std::string_view(command.arguments[index]) : "";
  };
  switch (VerbOf(command.name)) {
    case ShellVerb::kCreateGroup: return CreateGroup(argument(0));
    case ShellVerb::kDeleteGroup: return DeleteGroup(argument(0));
    case ShellVerb::kShowGroup:
      // Only a listed group can be made current; the window command that may follow its name is
      // not used.
      if (!KeyOfGroup(argument(0))) return false;
      State().currentGroup = Trim(argument(0));
      return true;
    case ShellVerb::kAddItem: return AddItem(command.arguments);
    // Posted, not sent, so that the rest of the string is carried out and acknowledged before the
    // window goes.
    case ShellVerb::kExit: PostMessage(window, WM_CLOSE); return true;
    case ShellVerb::kUnknown: break;
  }
  return false;
}

// Every command is carried out in turn; the answer is positive when all of them were.
void Execute(HWND window, HWND client, uint16_t block) {
  bool isDone = false;
  if (const LockedBlock locked(HGLOBAL{block}); locked) {
    const std::string_view text = locked.bytes().Chars();
    // The block may be longer than its text, which ends at the first zero byte. Without one, find
    // gives npos and min takes the whole block.
    const std::optional<std::vector<ShellCommand>> commands =
        ParseShellCommands(text.substr(0, std::min(text.find('\0'), text.size())));
    // A string that cannot be parsed runs no command at all; an empty one counts as done.
    isDone = commands.has_value();
    // Carry stands before the && so that a failed command does not keep the later ones from
    // running.
    for (const ShellCommand& command : commands.value_or(std::vector<ShellCommand>{}))
      isDone = Carry(window, command) && isDone;
  }
  // The block's handle goes back in the high word, after the lock on it has ended with the scope
  // above.
  PostMessage(client, WM_DDE_ACK, window,
              DdeParam{static_cast<uint16_t>(isDone ? DDE_fAck : 0), block}.Pack());
}

void AnswerInitiate(HWND window, HWND client, DdeParam names) {
  // A zero atom is a wildcard, so a client that leaves the application or the topic open is
  // answered too.
  const auto serves = [](ATOM atom) {
    return atom == ATOM{} || EqualsIgnoringCase(GlobalGetAtomName(atom), kProgramManagerModule);
  };
  if (client == window || !serves(ATOM{names.low}) || !serves(ATOM{names.high})) return;
  // Sent, not posted, so that the client learns of its partner while its own WM_DDE_INITIATE is
  // still being handled. Application and topic share a name, but each takes its own reference to
  // the atom.
  SendMessage(
      client, WM_DDE_ACK, window,
      DdeParam{GlobalAddAtom(kProgramManagerModule), GlobalAddAtom(kProgramManagerModule)}.Pack());
}

LResult ProgramManagerProc(HWND window, Message message, WParam wParam, LParam lParam) {
  const HWND partner{wParam};
  switch (message) {
    case WM_DDE_INITIATE: AnswerInitiate(window, partner, DdeParam::Unpack(lParam)); return 0;
    case WM_DDE_EXECUTE: Execute(window, partner, DdeParam::Unpack(lParam).high); return 0;
    case WM_DDE_TERMINATE: PostMessage(partner, WM_DDE_TERMINATE, window); return 0;
    case WM_CLOSE: DestroyWindow(window); return 0;
    default: return DefWindowProc(window, message, wParam, lParam);
  }
}

}  // namespace

// One malformed command rejects the whole string, while empty text gives an empty list. For
// example, [additem(A.EXE,"One, Two")] gives the name additem with two arguments, A.EXE and One,
// Two.
std::optional<std::vector<ShellCommand>> ParseShellCommands(std::string_view text) {
  std::vector<ShellCommand> commands;
  text = Trim(text);
  while (!text.empty()) {
    if (!ConsumePrefix(text, "[")) return std::nullopt;
    ShellCommand command;
    size_t at = 0;
    while (at < text.size() && text[at] != '(' && text[at] != ']') command.name += text[at++];
    command.name = Trim(command.name);
    if (at < text.size() && text[at] == '(') {
      bool quoted = false;
      std::string argument;
      // A quote only switches the mode and is dropped; while it is open, commas and closing
      // parentheses are ordinary characters.
      for (++at; at < text.size() && (quoted || text[at] != ')'); ++at) {
        const char character = text[at];
        if (character == '"') {
          quoted = !quoted;
        } else if (character == ',' && !quoted) {
          command.arguments.emplace_back(Trim(argument));
          argument.clear();
        } else {
          argument += character;
        }
      }
      // Either the parenthesis was never closed or an open quote ran over it to the end.
      if (at == text.size()) return std::nullopt;
      // The last argument has no comma after it. Hence () gives one empty argument, whereas a
      // command without parentheses has none.
      command.arguments.emplace_back(Trim(argument));
      ++at;
    }
    while (at < text.size() && text[at] == ' ') ++at;
    if (at == text.size() || text[at] != ']' || command.name.empty()) return std::nullopt;
    commands.push_back(std::move(command));
    text = TrimStart(text.substr(at + 1));
  }
  return commands;
}

HWND FindProgramManager() { return FindWindow(kClassName, {}); }

HWND StartProgramManager() {
  if (const HWND running = FindProgramManager()) return running;
  // The class can outlast an earlier window, so it is registered only if it is not known yet.
  if (!GetClassInfo(kClassName))
    RegisterClass({.name = std::string(kClassName), .procedure = ProgramManagerProc});
  State() = {};
  // The style lacks WS_VISIBLE, which keeps the window hidden.
  return CreateWindow({.className = kClassName, .text = kTitle, .style = WS_OVERLAPPEDWINDOW});
}

std::vector<std::string> ProgramManagerGroups() {
  std::vector<std::string> groups;
  for (const std::string& key : GroupKeys())
    groups.push_back(GetProfileString(kGroupsSection, key, "", kProgramManagerIni));
  return groups;
}

}  // namespace parlotte
