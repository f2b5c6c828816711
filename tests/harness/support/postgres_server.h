// A throwaway PostgreSQL server, which serves the database name "server".
#pragma once

#include <string>

#include "harness/support/database_server.h"

namespace parlotte {

class PostgresServer : public DatabaseServer {
 public:
  PostgresServer();
  ~PostgresServer() override;
  PostgresServer(const PostgresServer&) = delete;
  PostgresServer& operator=(const PostgresServer&) = delete;

  void Kill() override;
  // Starts it again after Kill, on the same socket and with the same data.
  void Start();

 private:
  explicit PostgresServer(std::string directory);
  bool RunTool(const std::string& command) const;

  std::string directory_;
};

}  // namespace parlotte
