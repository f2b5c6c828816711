/*
 * Turns a connect text into a function that opens the database later, and lists the databases that
 * can be named. The name's setting in SQL.INI decides between an added driver, ODBC and an SQLite
 * file; a name without a setting is a file in the databases folder.
 */
#include "support/database/directory.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "base/code_page.h"
#include "base/text.h"
#include "platform/kernel/paths.h"
#include "platform/kernel/profile.h"
#include "support/database/errors.h"

namespace parlotte {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSettingsFile = "SQL.INI";
constexpr std::string_view kSection = "databases";
constexpr std::string_view kExtension = ".db";

fs::path DatabasesFolder() {
  const fs::path folder = fs::path(HomeDirectory()) / "databases";
  // A folder that cannot be made is not reported here; listing then finds no files in it.
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  return folder;
}

// "stock/u1/a/b" gives "stock" and leaves "u1/a/b". Without a slash the whole text is taken, and
// the min keeps the cut within it.
std::string_view TakeField(std::string_view& text) {
  const std::string_view field = text.substr(0, text.find('/'));
  text.remove_prefix(std::min(field.size() + 1, text.size()));
  return field;
}

// A name that is not listed must not be able to lead out of the folder.
std::string FileOfUnlistedName(std::string_view name) {
  const auto isPlain = [](char c) { return IsCharAlphaNumeric(c) || c == '_' || c == '-'; };
  if (name.empty() || !std::ranges::all_of(name, isPlain)) {
    throw DatabaseError(DbErrorCode::kBadDatabaseName);
  }
  // Lower case makes "Stock" and "STOCK" the same file, stock.db.
  return DatabasesFolder() / AnsiToUtf8(ToLower(name)).append(kExtension);
}

std::string FileOfSetting(std::string_view path) {
  if (DirectoryPart(path).empty()) return DatabasesFolder() / AnsiToUtf8(path);
  const std::optional<std::string> hostPath = HostPath(path);
  if (!hostPath) throw DatabaseError(DbErrorCode::kBadDatabaseName);
  return *hostPath;
}

std::map<std::string, DbDriver>& Drivers() {
  // Built on first use, so drivers can be added even while other globals are being initialised.
  static std::map<std::string, DbDriver> drivers;
  return drivers;
}

}  // namespace

void DbAddDriver(std::string_view name, DbDriver driver) {
  Drivers()[ToLower(name)] = std::move(driver);
}

DbConnector DbFindDatabase(std::string_view connectText, bool withRecovery) {
  const std::string name(TakeField(connectText));
  const std::string user(TakeField(connectText));
  // Whatever is left, so a password may contain slashes.
  const std::string password(connectText);

  const std::string setting = GetProfileString(kSection, name, "", kSettingsFile);
  const size_t colon = setting.find(':');
  if (colon != std::string::npos) {
    const auto driver = Drivers().find(ToLower(setting.substr(0, colon)));
    // An unknown prefix is no error: in "C:\data\stock.db" the "c" is normally no driver, and the
    // setting goes on to be taken as a path.
    if (driver != Drivers().end()) {
      // Captures copies, because the connector may run after the caller's text is gone.
      return [=, connect = driver->second] {
        return connect(std::string_view(setting).substr(colon + 1), user, password);
      };
    }
  }
  if (setting.find('=') != std::string::npos) {
    return [=] { return ConnectOdbc(setting, user, password); };
  }
  // Worked out now, so a bad name throws here and not when the connector runs.
  const std::string file = setting.empty() ? FileOfUnlistedName(name) : FileOfSetting(setting);
  return [=] { return ConnectSqlite(file, withRecovery); };
}

std::vector<std::string> DbListDatabases() {
  std::set<std::string> names;
  for (const std::string& key : GetProfileKeys(kSection, kSettingsFile)) names.insert(ToLower(key));
  std::error_code error;
  // An error while reading the folder ends the loop, and the names found so far are still
  // answered.
  for (fs::directory_iterator entry(DatabasesFolder(), error), end; entry != end;
       entry.increment(error)) {
    const fs::path& file = entry->path();
    if (file.extension() == kExtension) names.insert(Utf8ToAnsi(file.stem().native()));
  }
  return {names.begin(), names.end()};
}

}  // namespace parlotte
