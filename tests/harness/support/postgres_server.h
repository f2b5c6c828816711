// A throwaway PostgreSQL server on a Unix socket, for the tests of the ODBC driver.
#pragma once

#include <string>

namespace parlotte {

// While it lives, SQL.INI of the scratch home maps the database name "server" to it.
class PostgresServer {
 public:
  // Its password has every character that means something in a connection string.
  static constexpr char kUser[] = "tester";
  static constexpr char kPassword[] = "p;w}d=/{+%41";

  PostgresServer();
  ~PostgresServer();
  PostgresServer(const PostgresServer&) = delete;
  PostgresServer& operator=(const PostgresServer&) = delete;

  void Kill();
  // Starts it again after Kill, on the same socket and with the same data.
  void Start();

 private:
  bool RunTool(const std::string& command) const;

  std::string directory_;
};

}  // namespace parlotte
