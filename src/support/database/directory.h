// Where the database of a name is: see docs/databases.md.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/database/driver.h"

namespace parlotte {

// Makes a connection, on whichever thread it is called.
using DbConnector = std::function<std::unique_ptr<DriverConnection>()>;

// Takes a text of the form "database/user/password".
DbConnector DbFindDatabase(std::string_view connectText, bool withRecovery);

// A driver that takes the settings of SQL.INI that begin with a word of its own and a colon, such
// as "name:", in place of files and connection strings. The setting comes without that word.
using DbDriver = std::function<std::unique_ptr<DriverConnection>(
    std::string_view setting, std::string_view user, std::string_view password)>;
void DbAddDriver(std::string_view name, DbDriver driver);

// The names in SQL.INI and in the databases folder, in order.
std::vector<std::string> DbListDatabases();

}  // namespace parlotte
