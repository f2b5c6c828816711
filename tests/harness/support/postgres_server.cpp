/*
 * Creates a PostgreSQL cluster in a scratch folder, starts it on a socket there and serves it
 * under a database name. The tools run in that folder with PGDATA set to its data subfolder. If
 * initdb or a start fails, the log becomes the text of the exception.
 */
#include "harness/support/postgres_server.h"

#include <filesystem>
#include <stdexcept>

#include "base/format.h"
#include "harness/base/test_files.h"
#include "harness/support/server_folder.h"

namespace parlotte {

PostgresServer::PostgresServer() : PostgresServer(MakeServerFolder("parlotte-pg")) {}

PostgresServer::PostgresServer(std::string directory)
    : DatabaseServer(Format("DRIVER=PostgreSQL Unicode;SERVER=%s;DATABASE=postgres;"
                            "UseDeclareFetch=1;ByteaAsLongVarBinary=1;LFConversion=0",
                            directory)),
      directory_(std::move(directory)) {
  PutFile(directory_ + "/password", kPassword);
  if (!RunTool(Format("initdb -N -E UTF8 --no-locale -A md5 -U %s --pwfile=password", kUser))) {
    throw std::runtime_error(FileContents(directory_ + "/log"));
  }
  Start();
  Serve("server");
}

PostgresServer::~PostgresServer() {
  Kill();
  std::filesystem::remove_all(directory_);
}

// Immediate mode skips the clean shutdown, so the next Start goes through crash recovery.
void PostgresServer::Kill() { RunTool("pg_ctl -w stop -m immediate"); }

void PostgresServer::Start() {
  // The empty -h leaves no TCP address, only the socket in the folder; -F turns fsync off.
  if (!RunTool("pg_ctl -w start -o \"-F -h '' -k $PWD\"")) {
    throw std::runtime_error(FileContents(directory_ + "/log"));
  }
}

bool PostgresServer::RunTool(const std::string& command) const {
  return RunInServerFolder(directory_, "env PGDATA=data " + command);
}

}  // namespace parlotte
