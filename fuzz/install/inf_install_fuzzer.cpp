// Any INF installs from a small distribution into C:\TARGET, as the user would with every question
// answered "go on": the pre-scan, each disk's copy pass and the profile entries. Afterwards no file
// or directory outside C:\TARGET and the Windows directory may have come, gone or changed, on any
// drive of the home.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "base/bytes.h"
#include "base/text.h"
#include "harness/base/test_files.h"
#include "install/installer/copy_engine.h"
#include "install/installer/inf_reader.h"
#include "install/installer/profile_edits.h"
#include "platform/kernel/paths.h"
#include "szdd/szdd_compress.h"

using namespace parlotte;

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kComponents = "app.copy.appstuff";
constexpr size_t kMostComponents = 20;
constexpr std::string_view kDirectory = "<directory>";

// The home: a distribution on C: and on D:, a file of the user's beside it, and WIN.INI.
struct Home {
  Home() {
    HideHostDrive();  // Nothing that the INF names may reach the host itself.
    PutFile(ScratchPath("drive_c/DIST/README.TXT"), "notes\r\n");
    const std::string_view text = "a compressed file, a compressed file, a compressed file\r\n";
    const ByteVector packed =
        CompressSzdd(ConstBytes(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    PutFile(ScratchPath("drive_c/DIST/PACKED.TX_"), ConstBytes(packed).Chars());
    PutFile(ScratchPath("drive_c/DIST/DISK2/TWO.TXT"), "two");
    PutFile(ScratchPath("drive_c/MINE.TXT"), "the user's own");
    PutFile(ScratchPath("drive_d/DIST/README.TXT"), "notes on D:");
  }

  ScratchHome scratch;
};

bool IsTarget(const fs::path& relative) {
  const std::string text = relative.generic_string();
  for (std::string_view allowed : {"drive_c/TARGET", "drive_c/WINDOWS"}) {
    if (text == allowed || text.starts_with(std::string(allowed) + "/")) return true;
  }
  return false;
}

// Every file and directory of the home outside the target, with its contents.
std::map<std::string, std::string> Outside() {
  std::map<std::string, std::string> found;
  const fs::path home = HomeDirectory();
  std::error_code error;
  for (auto entry = fs::recursive_directory_iterator(home, error);
       entry != fs::recursive_directory_iterator(); entry.increment(error)) {
    const fs::path relative = fs::relative(entry->path(), home);
    if (IsTarget(relative)) {
      if (entry->is_directory()) entry.disable_recursion_pending();
      continue;
    }
    found[relative.generic_string()] =
        entry->is_directory() ? std::string(kDirectory) : FileContents(entry->path());
  }
  return found;
}

void Reset(std::string_view inf) {
  std::error_code ignored;
  fs::remove_all(ScratchPath("drive_c/TARGET"), ignored);
  fs::remove_all(ScratchPath("drive_c/WINDOWS"), ignored);
  PutFile(ScratchPath("drive_c/WINDOWS/WIN.INI"), "[windows]\r\n");
  PutFile(ScratchPath("drive_c/DIST/BRENLOW.INF"), inf);
  fs::create_directories(ScratchPath("drive_c/TARGET/APP/TMP"));
  fs::create_directories(ScratchPath("drive_c/TARGET/DB"));
  SetCurrentDirectory("C:\\TARGET\\APP");
}

// Calls `visit` with the copy section of each component, as the installer does.
bool ForEachComponent(const InfImage& inf, const std::function<int(std::string_view)>& visit) {
  size_t index = 0;
  for (std::optional<InfLine> line = InfFindSection(inf, kComponents);
       line && index < kMostComponents; line = InfNextLine(*line), ++index) {
    const std::string field = InfGetField(*line, 1).value_or("");
    if (!field.starts_with('#') || !visit(std::string_view(field).substr(1))) return false;
  }
  return true;
}

void Install(const InfImage& inf) {
  CopyEngine engine(inf, {.notify = [](CopyNote, int, std::string_view) { return int(kIgnore); },
                          .confirmReplace = [](std::string_view) { return true; },
                          .confirmOlderVersion = [](const VersionWarning&) { return true; },
                          .pumpMessages = [] { return true; }});
  // The user typed these.
  engine.directories = {.source = "C:\\DIST",
                        .application = "C:\\TARGET\\APP",
                        .database = "C:\\TARGET\\DB",
                        .temporary = "C:\\TARGET\\APP\\TMP",
                        .isApplicationTyped = true,
                        .isDatabaseTyped = true};
  engine.installed = InfGetValue(inf, "data.installed").has_value();
  engine.BeginTraversal();
  if (!ForEachComponent(inf, [&](std::string_view s) { return WsPrescanSection(engine, s); }))
    return;
  for (int disk = engine.totals.lowestDisk; disk <= engine.totals.highestDisk; ++disk) {
    if (!IsDigit(char(disk)) && (disk < 'a' || disk > 'z')) continue;
    engine.currentDisk = disk;
    engine.BeginTraversal();
    if (!ForEachComponent(inf, [&](std::string_view s) { return WsCopySection(engine, s); }))
      return;
  }
  WsWriteProfiles(inf, engine.directories);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Home home;
  const std::string_view text = ConstBytes(data, size).Chars();
  const std::optional<InfImage> inf = InfImage::Fold(text);
  if (!inf) return 0;
  Reset(text);
  const std::map<std::string, std::string> before = Outside();
  Install(*inf);
  const std::map<std::string, std::string> after = Outside();
  if (after == before) return 0;
  for (const auto& [path, contents] : after) {
    const auto earlier = before.find(path);
    if (earlier == before.end() || earlier->second != contents)
      std::fprintf(stderr, "changed outside the target: %s\n", path.c_str());
  }
  for (const auto& [path, contents] : before) {
    if (!after.contains(path))
      std::fprintf(stderr, "gone from outside the target: %s\n", path.c_str());
  }
  std::abort();
  return 0;
}
