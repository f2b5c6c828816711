/*
 * Writes the entries that map a database name to a running server, and picks the server class for
 * a name.
 */
#include "harness/support/database_server.h"

#include "base/format.h"
#include "base/text.h"
#include "harness/support/mariadb_server.h"
#include "harness/support/postgres_server.h"
#include "platform/kernel/profile.h"

namespace parlotte {

void DatabaseServer::Serve(std::string_view name, bool withLogin) const {
  // Within braces a semicolon is plain text, and a closing brace is doubled: p;w}d becomes
  // {p;w}}d.
  const std::string login = Format(";UID=%s;PWD={%s}", kUser, ReplaceAll(kPassword, "}", "}}"));
  WriteProfileString("databases", name, connectionString_ + (withLogin ? login : ""), "SQL.INI");
}

std::unique_ptr<DatabaseServer> StartDatabaseServer(std::string_view name) {
  if (name == "server") return std::make_unique<PostgresServer>();
  if (name == "mariadb") return std::make_unique<MariadbServer>();
  return nullptr;
}

}  // namespace parlotte
