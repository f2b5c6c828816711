// The values by which application code and the SQL layer talk.
#pragma once

#include <cstdint>

namespace parlotte {

// A number from 1 to 99 that names a cursor.
enum class SqlHandle : uint16_t { kFirst = 1, kLast = 99, kNoneFree = 100, kNone = 999 };

// TRUE for success. After an error it is whatever the application's error handling answered.
using SqlResult = int32_t;

// The FETCH_ constants. A row updated or deleted since its query ran is told apart in result-set
// mode.
enum class SqlFetchResult : int16_t { kOk = 0, kEndOfFile = 1, kUpdated = 2, kDeleted = 3 };

}  // namespace parlotte
