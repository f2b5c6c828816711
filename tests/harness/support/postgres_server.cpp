#include "harness/support/postgres_server.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "base/format.h"
#include "harness/base/test_files.h"
#include "platform/kernel/profile.h"

namespace parlotte {

PostgresServer::PostgresServer()
    : directory_(std::filesystem::temp_directory_path() / "parlotte-pg-XXXXXX") {
  if (!mkdtemp(directory_.data())) throw std::runtime_error("cannot make " + directory_);
  std::filesystem::permissions(directory_, std::filesystem::perms::all);
  PutFile(directory_ + "/password", kPassword);
  if (!RunTool(Format("initdb -N -E UTF8 --no-locale -A md5 -U %s --pwfile=password", kUser))) {
    throw std::runtime_error(FileContents(directory_ + "/log"));
  }
  Start();

  WriteProfileString("databases", "server",
                     Format("DRIVER=PostgreSQL Unicode;SERVER=%s;DATABASE=postgres;"
                            "UseDeclareFetch=1;ByteaAsLongVarBinary=1;LFConversion=0",
                            directory_),
                     "SQL.INI");
}

PostgresServer::~PostgresServer() {
  Kill();
  std::filesystem::remove_all(directory_);
}

void PostgresServer::Kill() { RunTool("pg_ctl -w stop -m immediate"); }

void PostgresServer::Start() {
  if (!RunTool("pg_ctl -w start -o \"-F -h '' -k $PWD\"")) {
    throw std::runtime_error(FileContents(directory_ + "/log"));
  }
}

// PostgreSQL refuses to run as root.
bool PostgresServer::RunTool(const std::string& command) const {
  const std::string line = Format(
      "cd '%s' && PATH=$(ls -d /usr/lib/postgresql/*/bin | tail -1):$PATH:/usr/sbin "
      "PGDATA=data %s %s >>log 2>&1",
      directory_, geteuid() == 0 ? "runuser -u nobody --" : "", command);
  return std::system(line.c_str()) == 0;
}

}  // namespace parlotte
