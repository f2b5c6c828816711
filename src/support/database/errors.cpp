/*
 * Keeps a fixed table of the library's own errors and builds the exceptions that carry an error's
 * number and text. A DatabaseError made from a code takes its text from the table, through the
 * same lookup that gives callers the reason and remedy. One made from a driver's code keeps the
 * driver's message and folds the code into a range above the table's numbers. The two ranges do
 * not meet: the table ends at 503 and folded numbers start at 20001.
 */
#include "support/database/errors.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

#include "base/words.h"

namespace parlotte {
namespace {

// 32767 - 20001 + 1 = 12767 numbers, both ends included. A remainder by this count, added to the
// first number, cannot pass the int16_t limit.
constexpr int kDriverErrorCount = std::numeric_limits<int16_t>::max() - kFirstDriverError + 1;

// Every code but kNone needs an entry here, because the constructor that takes a code uses the
// lookup's result without a test for null. A new code must be added in both places.
constexpr DbErrorEntry kEntries[] = {
    {DbErrorCode::kNoCommand, "No compiled command",
     "The handle has no statement, or its last one failed to compile.",
     "Prepare a statement first."},
    {DbErrorCode::kNotExecuted, "Command not executed",
     "Rows were asked for before the statement was executed.", "Call SqlExecute first."},
    {DbErrorCode::kNotAQuery, "Not a SELECT command", "Only a query has rows.",
     "Fetch only after executing a query."},
    {DbErrorCode::kNoResultSet, "Not in result set mode",
     "Rows can be counted, or fetched out of order, only in result set mode.",
     "Call SqlSetResultSet before executing the query."},
    {DbErrorCode::kResultLost, "Result set no longer available",
     "A rollback or a halt ended the query before all of its rows were read.",
     "Execute the query again."},
    {DbErrorCode::kSeveralStatements, "More than one statement",
     "There is text after the end of the statement.", "Prepare one statement at a time."},
    {DbErrorCode::kMissingBind, "Bind variable missing",
     "The statement has a numbered marker for which there is no variable.",
     "Write each bind variable as a colon and the variable's name."},
    {DbErrorCode::kTooManyIntoVariables, "More INTO variables than columns",
     "The INTO list is longer than the select list.", "Give one INTO variable for each column."},
    {DbErrorCode::kNotANumber, "Value is not a number",
     "A column's value cannot be converted for a Number variable.",
     "Fetch the column into a String."},
    {DbErrorCode::kNotADate, "Value is not a date or time",
     "A column's value cannot be converted for a Date/Time variable.",
     "Fetch the column into a String."},
    {DbErrorCode::kUnsupportedVariable, "Invalid data type",
     "A bind or INTO variable is not a Number, Boolean, String or Date/Time.",
     "Convert the value, or use another variable."},
    {DbErrorCode::kExternalVariable, "External variable not supplied",
     "The external variable library gave no value for a bind variable.",
     "See to the library, or load it with 0 to bind the application's variables."},
    {DbErrorCode::kBadArray, "Invalid array value",
     "A stored procedure gave back an array in a form that does not fit its parameter.",
     "See to the procedure, or to the driver that reaches the database."},
    {DbErrorCode::kBadDatabaseName, "Invalid database name",
     "SqlDatabase is empty, or is not listed in SQL.INI and is no plain name.",
     "Use letters, digits, \"_\" and \"-\", or list the name under [databases] in SQL.INI."},
    {DbErrorCode::kBadUserName, "Invalid user name",
     "SqlUser holds a character that has a meaning in a connection string.",
     "Leave out \";\", \"=\", \"{\" and \"}\"."},
    {DbErrorCode::kBusy, "Connection is busy",
     "A message action used the connection while an earlier statement was still running.",
     "Wait for that statement, or turn yielding off with VexYieldEnable."},
    {DbErrorCode::kBadParameter, "Invalid parameter",
     "The parameter does not exist, or cannot be set.", "Use one of the DBP_ constants."},
    {DbErrorCode::kBadIsolationLevel, "Invalid isolation level", "The level is not known.",
     "Use RR, CS, RL or RO."},
    {DbErrorCode::kNoStoredCommand, "Stored command not found",
     "The database holds no command of that name.", "Store it first with SqlStore."},
};

}  // namespace

const DbErrorEntry* FindDbErrorEntry(int number) {
  const auto* found = std::ranges::find_if(
      kEntries, [&](const DbErrorEntry& entry) { return Raw(entry.code) == number; });
  // The search gives the end of the array when nothing matches, which must not be read, so it
  // becomes null.
  return found == std::end(kEntries) ? nullptr : found;
}

// The text is looked up by the member number, which works because number is declared before text
// and so is set first.
DatabaseError::DatabaseError(DbErrorCode code)
    : number(Raw(code)), text(FindDbErrorEntry(number)->text) {}

// The remainder lies between -12766 and 12766, so the sum lies between 20001 and 32767: code -1205
// gives 21206. Taking it before std::abs also keeps the lowest int from overflowing. Codes 12767
// apart, or of opposite sign, share a number, and only the message tells them apart.
DatabaseError::DatabaseError(int driverCode, std::string driverMessage)
    : number(kFirstDriverError + std::abs(driverCode % kDriverErrorCount)),
      text(std::move(driverMessage)) {}

}  // namespace parlotte
