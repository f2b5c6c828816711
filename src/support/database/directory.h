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

// The names in SQL.INI and in the databases folder, in order.
std::vector<std::string> DbListDatabases();

}  // namespace parlotte
