/*
 * Runs a private MariaDB in a scratch folder and removes both at the end. The first server of the
 * process builds a template with the test's user and database; every server copies that data,
 * starts on it and registers its name. The steps are shell commands run in the server's folder,
 * and the socket file there tells that the server is up. When a step fails, the logs become the
 * text of the exception.
 */
#include "harness/support/mariadb_server.h"

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "base/format.h"
#include "harness/base/test_files.h"
#include "harness/support/server_folder.h"

namespace parlotte {
namespace {

namespace fs = std::filesystem;

// Debian's own defaults, so that texts compare as they do on a server that was just installed.
constexpr char kServerOptions[] =
    "--no-defaults --datadir=$PWD/data --tmpdir=$PWD --socket=$PWD/socket --pid-file=$PWD/pid "
    "--skip-networking "
    "--character-set-server=utf8mb4 --collation-server=utf8mb4_general_ci "
    "--innodb-buffer-pool-size=16M --innodb-log-file-size=4M";
constexpr auto kLongestStart = std::chrono::seconds(60);
constexpr auto kPoll = std::chrono::milliseconds(20);

std::string Logs(const std::string& folder) {
  return FileContents(folder + "/log") + FileContents(folder + "/server.log");
}

bool Start(const std::string& folder) {
  // The inner shell puts the server in the background and ends at once, so success here means only
  // that the launch worked; the loop below waits for the socket.
  const std::string start = Format("sh -c 'mariadbd %s >>server.log 2>&1 &'", kServerOptions);
  if (!RunInServerFolder(folder, start)) return false;
  const auto deadline = std::chrono::steady_clock::now() + kLongestStart;
  while (!fs::exists(folder + "/socket")) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(kPoll);
  }
  return true;
}

// A server that is killed is not reaped by us, so a zombie counts as gone.
void KillServer(const std::string& folder) {
  // Without a pid file there is nothing to do, so a second kill, such as the destructor's after a
  // test's own, does no harm. The wait lasts at most about 500 * 0.02 = 10 seconds. A socket file
  // left behind would make a later Start return at once.
  RunInServerFolder(folder,
                    "sh -c 'test -f pid || exit 0; p=$(cat pid); kill -KILL $p; "
                    "for i in $(seq 500); do kill -0 $p 2>/dev/null && "
                    "! grep -q \"^State:.*Z\" /proc/$p/status || break; sleep 0.02; done; "
                    "rm -f pid socket'");
}

// Leaves nothing behind.
[[noreturn]] void Fail(const std::string& folder) {
  // Read first, since the logs go with the folder.
  const std::string logs = Logs(folder);
  KillServer(folder);
  fs::remove_all(folder);
  throw std::runtime_error(logs);
}

// A data folder with the test's user and database, made once and copied for each server, since
// making one takes seconds.
class Template {
 public:
  Template() : folder_(MakeServerFolder("parlotte-mariadb-template")) {
    // The statement travels inside the shell's double quotes, so each quote around the password
    // reaches the shell as \" and SQL as a plain one.
    const std::string grant = Format(
        "CREATE USER %s@localhost IDENTIFIED BY \\\"%s\\\"; "
        "GRANT ALL ON *.* TO %s@localhost; CREATE DATABASE test",
        DatabaseServer::kUser, DatabaseServer::kPassword, DatabaseServer::kUser);
    const bool made =
        RunInServerFolder(
            folder_,
            "mariadb-install-db --no-defaults --datadir=$PWD/data --tmpdir=$PWD --skip-test-db "
            "--auth-root-authentication-method=normal --innodb-log-file-size=4M") &&
        Start(folder_) &&
        RunInServerFolder(folder_,
                          Format("mariadb --no-defaults -S socket -u root -e \"%s\"", grant)) &&
        RunInServerFolder(folder_, "mariadb-admin --no-defaults -S socket -u root shutdown");
    if (!made) Fail(folder_);
  }
  ~Template() { fs::remove_all(folder_); }
  Template(const Template&) = delete;
  Template& operator=(const Template&) = delete;

  std::string data() const { return folder_ + "/data"; }

 private:
  std::string folder_;
};

}  // namespace

MariadbServer::MariadbServer() : MariadbServer(MakeServerFolder("parlotte-mariadb")) {}

MariadbServer::MariadbServer(std::string directory)
    : DatabaseServer(Format("DRIVER=MariaDB Unicode;SOCKET=%s/socket;DATABASE=test", directory)),
      directory_(std::move(directory)) {
  // A static local, so later servers share it; its own server has been shut down, and the files
  // being copied are at rest.
  static const Template made;
  const bool started =
      RunInServerFolder(directory_, Format("cp -R '%s' data", made.data())) && Start(directory_);
  if (!started) Fail(directory_);
  Serve("mariadb");
}

MariadbServer::~MariadbServer() {
  Kill();
  fs::remove_all(directory_);
}

void MariadbServer::Kill() { KillServer(directory_); }

}  // namespace parlotte
