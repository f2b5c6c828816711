// The statements about files, which need no running program.

#include "platform/kernel/files.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "base/code_page.h"
#include "base/host_file.h"
#include "drive/player/dice.h"
#include "drive/player/verbs.h"
#include "platform/kernel/paths.h"
#include "platform/kernel/programs.h"

namespace parlotte::drive {
namespace {

namespace fs = std::filesystem;

constexpr int kLongestCompileTime = 100'000;

// A file beside the script, in any directory above it, or among the built programs.
fs::path SourceFile(const std::string& name, const Settings& settings) {
  for (fs::path above = fs::absolute(settings.scriptPath); above.has_relative_path();) {
    above = above.parent_path();
    if (fs::exists(above / AnsiToUtf8(name))) return above / AnsiToUtf8(name);
  }
  const fs::path built = fs::path(settings.toolDirectory) / AnsiToUtf8(name);
  if (!settings.toolDirectory.empty() && fs::exists(built)) return built;
  throw ScriptError("there is no file " + Quoted(name) + " beside or above the script");
}

constexpr std::string_view kHomeWord = "$PARLOTTE_HOME";

// A path may start with the home's folder, where the printed files are, which no drive shows.
std::string InHome(std::string path) {
  const char* home = std::getenv(kHomeWord.substr(1).data());
  if (home && path.starts_with(kHomeWord)) path.replace(0, kHomeWord.size(), Utf8ToAnsi(home));
  return path;
}

// The host path for a DOS path, whose directories are made.
fs::path Destination(const std::string& path) {
  const std::optional<std::string> hostPath = HostPath(InHome(path));
  if (!hostPath) throw ScriptError(Quoted(path) + " is not a path");
  fs::create_directories(fs::path(*hostPath).parent_path());
  return *hostPath;
}

void Compile(Words& words, const Settings& settings) {
  const fs::path source = SourceFile(words.Text(), settings);
  std::string command;
  for (const fs::path& path :
       {fs::path(settings.toolDirectory) / "mkapp", source, Destination(words.Text())}) {
    command += '"' + Utf8ToAnsi(path.string()) + "\" ";
  }
  std::optional<Program> mkapp = Program::Start(command);
  if (!mkapp || mkapp->WaitForExit(kLongestCompileTime) != EXIT_SUCCESS) {
    throw ScriptError("this failed: " + command);
  }
}

void Copy(Words& words, const Settings& settings) {
  const fs::path source = SourceFile(words.Text(), settings);
  fs::copy(source, Destination(words.Text()),
           fs::copy_options::overwrite_existing | fs::copy_options::recursive);
}

void WriteBytes(const std::string& path, const ByteVector& bytes) {
  if (!ReplaceHostFile(Destination(path), bytes)) throw ScriptError("cannot write " + Quoted(path));
}

void Write(Words& words) {
  const std::string path = words.Text();
  const std::string text = words.Text();
  WriteBytes(path, ByteVector(text.begin(), text.end()));
}

// One of the ways in which files go bad.
void DamageOnce(ByteVector& bytes, Dice& dice) {
  constexpr uint8_t kExtremes[] = {0x00, 0x7F, 0x80, 0xFF};
  constexpr int kLongestStretch = 32;
  const int size = static_cast<int>(bytes.size());
  const int position = dice.Between(0, size - 1);
  const int length = dice.Between(1, std::min(kLongestStretch, size - position));
  if (dice.OneIn(50)) {
    bytes.resize(position + 1);
  } else if (dice.OneIn(8)) {
    std::fill_n(&bytes[position], length, dice.Pick(kExtremes));
  } else if (dice.OneIn(8)) {
    std::memmove(&bytes[position], &bytes[dice.Between(0, size - length)], length);
  } else if (dice.OneIn(3)) {
    bytes[position] = dice.Pick(kExtremes);
  } else {
    bytes[position] ^= 1 << dice.Between(0, CHAR_BIT - 1);
  }
}

void Protect(Words& words) {
  constexpr auto kWriting =
      fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  fs::permissions(Destination(words.Text()), kWriting, fs::perm_options::remove);
}

// As a full disk would, but in a way that a test can set up.
void LimitFiles(Words& words) {
  const auto size = static_cast<rlim_t>(words.Number());
  const rlimit limit{.rlim_cur = size, .rlim_max = size};
  if (setrlimit(RLIMIT_FSIZE, &limit) != 0) throw ScriptError("the file size cannot be limited");
}

void Damage(Words& words) {
  constexpr int kMostPlaces = 12;
  const std::string path = words.Text();
  std::optional<ByteVector> bytes = ReadFile(path);
  if (!bytes || bytes->empty()) throw ScriptError("there is nothing in " + Quoted(path));
  Dice dice(words.Number());
  for (int left = dice.Between(1, kMostPlaces); left > 0; --left) DamageOnce(*bytes, dice);
  if (!words.Accept("as")) throw ScriptError("a damaged copy needs \"as\" and its path");
  WriteBytes(words.Text(), *bytes);
}

void ExpectFile(Words& words) {
  const std::string path = InHome(words.Text());
  const std::optional<ByteVector> bytes = ReadFile(path);
  if (words.Accept("missing")) {
    if (bytes) throw ScriptError(Quoted(path) + " exists");
    return;
  }
  if (!bytes) throw ScriptError("there is no file " + Quoted(path));
  const std::string text(bytes->begin(), bytes->end());
  bool isMet = true;
  if (words.Accept("is")) isMet = text == words.Text();
  if (words.Accept("contains")) isMet = text.find(words.Text()) != text.npos;
  if (words.Accept("lacks")) isMet &= text.find(words.Text()) == text.npos;
  if (!isMet) throw ScriptError(Quoted(path) + " holds " + Quoted(text));
}

// Another program, such as an object's server, changes files in its own time, not the program's.
void AwaitFile(Words& words) {
  constexpr auto kLongestWait = std::chrono::seconds(30);
  constexpr auto kStep = std::chrono::milliseconds(10);
  constexpr auto kSettle = std::chrono::milliseconds(200);  // For the program to end, say.
  const std::string path = InHome(words.Text());
  const bool isMissingWanted = words.Accept("missing");
  const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
  while (FileExists(path) == isMissingWanted) {
    if (std::chrono::steady_clock::now() > deadline)
      throw ScriptError(Quoted(path) + (isMissingWanted ? " is still there" : " never came"));
    std::this_thread::sleep_for(kStep);
  }
  std::this_thread::sleep_for(kSettle);
}

}  // namespace

bool TryFileStatement(Words words, const Settings& settings) {
  if (words.Accept("compile")) {
    Compile(words, settings);
  } else if (words.Accept("copy")) {
    Copy(words, settings);
  } else if (words.Accept("write")) {
    Write(words);
  } else if (words.Accept("protect")) {
    Protect(words);
  } else if (words.Accept("limit") && words.Accept("files")) {
    LimitFiles(words);
  } else if (words.Accept("damage")) {
    Damage(words);
  } else if (words.Accept("await") && words.Accept("file")) {
    AwaitFile(words);
  } else if (words.Accept("expect") && words.Accept("file")) {
    ExpectFile(words);
  } else {
    return false;
  }
  words.ExpectEnd();
  return true;
}

}  // namespace parlotte::drive
