// A throwaway MariaDB server, which serves the database name "mariadb".
#pragma once

#include <string>

#include "harness/support/database_server.h"

namespace parlotte {

class MariadbServer : public DatabaseServer {
 public:
  MariadbServer();
  ~MariadbServer() override;
  MariadbServer(const MariadbServer&) = delete;
  MariadbServer& operator=(const MariadbServer&) = delete;

  void Kill() override;

 private:
  explicit MariadbServer(std::string directory);

  std::string directory_;
};

}  // namespace parlotte
