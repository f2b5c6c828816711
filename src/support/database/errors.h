// Database errors, and ERROR.SQL: the text, reason and remedy of each of the library's own.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace parlotte {

enum class DbErrorCode : int16_t {
  kNone = 0,
  kNoCommand = 201,
  kNotExecuted = 202,
  kNotAQuery = 203,
  kNoResultSet = 204,
  kResultLost = 205,
  kSeveralStatements = 206,
  kMissingBind = 207,
  kTooManyIntoVariables = 208,
  kNotANumber = 301,
  kNotADate = 302,
  kUnsupportedVariable = 303,
  kExternalVariable = 304,
  kBadArray = 305,
  kBadDatabaseName = 401,
  kBadUserName = 402,
  kBusy = 403,
  kBadParameter = 501,
  kBadIsolationLevel = 502,
  kNoStoredCommand = 503,
};

// A driver's errors have numbers from here to 32767, and carry the driver's own message.
inline constexpr int kFirstDriverError = 20001;

struct DbErrorEntry {
  DbErrorCode code;
  std::string_view text;
  std::string_view reason;
  std::string_view remedy;
};

// Null for a number that ERROR.SQL lacks.
const DbErrorEntry* FindDbErrorEntry(int number);

struct DatabaseError : std::exception {
  DatabaseError() = default;
  explicit DatabaseError(DbErrorCode code);
  DatabaseError(int driverCode, std::string driverMessage);

  const char* what() const noexcept override { return text.c_str(); }

  int number = 0;
  std::string text;
  int position = 0;  // Of the offending word in the statement, where that is known.
  bool rolledBack = false;
  bool lostConnection = false;
};

}  // namespace parlotte
