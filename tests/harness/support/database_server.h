// Throwaway database servers on Unix sockets, for the tests of the ODBC driver.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace parlotte {

// While it lives, SQL.INI of the scratch home maps a database name to it.
class DatabaseServer {
 public:
  static constexpr char kUser[] = "tester";
  // It has every character that means something in a connection string, and more than forty
  // characters, so that a login that cut it short would fail.
  static constexpr char kPassword[] = "p;w}d=/{+%41 and then some more to pass forty-eight";

  virtual ~DatabaseServer() = default;

  // Ends the server as a crash would.
  virtual void Kill() = 0;

  // Maps one more name to the server; with the login, for a program that gives none of its own.
  void Serve(std::string_view name, bool withLogin = false) const;

 protected:
  explicit DatabaseServer(std::string connectionString)
      : connectionString_(std::move(connectionString)) {}

 private:
  std::string connectionString_;
};

// The names that the tests give their databases: a SQLite file, PostgreSQL and MariaDB.
inline const std::vector<std::string> kEveryDatabase = {"shop", "server", "mariadb"};

// The server that one of those names stands for, serving that name; none for the file.
std::unique_ptr<DatabaseServer> StartDatabaseServer(std::string_view name);

}  // namespace parlotte
