// The Sql built-ins. Those that connect, prepare, execute and fetch are the SQL layer's own.

#include <algorithm>

#include "base/format.h"
#include "builtins/binding.h"
#include "builtins/string_arrays.h"
#include "resources/string_id.h"
#include "sql/connections.h"
#include "sql/error_dialog.h"
#include "sql/error_policy.h"
#include "sql/plsql.h"
#include "sql/statement_parser.h"
#include "sql/statements.h"
#include "support/database/directory.h"

namespace parlotte {
namespace {

// Longer cursor names are cut to this many bytes without an error.
constexpr size_t kLongestCursorName = 39;
// Applies to SqlGetErrorText and SqlGetError; SqlErrorText takes its limit from the caller.
constexpr size_t kLongestErrorText = 255;
// Applies to parameters read as text, such as the version.
constexpr size_t kLongestParameterText = 49;

// The parameters behind the DBP_ constants, which count from 1.
constexpr DbParameter kPublicParameters[] = {
    DbParameter::kAutocommit,   DbParameter::kBrand,      DbParameter::kPreserve,
    DbParameter::kVersion,      DbParameter::kLockWait,   DbParameter::kRollbackOnTimeout,
    DbParameter::kFetchThrough, DbParameter::kNoPrebuild,
};

// For an unknown constant, one that the library refuses.
DbParameter PublicParameter(size_t constant) {
  // The subtraction is unsigned, so 0 wraps to the largest value and one comparison refuses both
  // ends: 1 gives kAutocommit, 8 gives kNoPrebuild, 0 and 9 give the empty parameter.
  return constant - 1 < std::size(kPublicParameters) ? kPublicParameters[constant - 1]
                                                     : DbParameter{};
}

// A negative count gives an empty text, and a count beyond the end gives the whole text.
StringRef FirstCharacters(std::string_view text, int count) {
  return StringRef(text.substr(0, std::max(count, 0)));
}

// Errors

int SqlError(SqlHandle handle) { return SqlLastError(handle).number; }

// False means that the number is unknown, but the text is set even then, to a message that names
// the number.
bool SqlGetErrorText(int number, StringRef& text) {
  // Either sign of a number finds the same text, and the fallback message shows it without the
  // sign.
  number = std::abs(number);
  const std::optional<std::string> found = SqlFindErrorText(number);
  text = FirstCharacters(found.value_or(Format(LoadString(StringId::kSqlErrorNotFound), number)),
                         kLongestErrorText);
  return found.has_value();
}

// Drops the found flag, so a caller cannot tell the fallback message from a real one.
StringRef SqlGetErrorTextX(int number) {
  StringRef text;
  SqlGetErrorText(number, text);
  return text;
}

// A driver gives many messages one number, so the text is the handle's own.
bool SqlGetError(SqlHandle handle, int& number, StringRef& text) {
  const DatabaseError error = SqlLastError(handle);
  number = error.number;
  // Without a text of its own, the error gets the general one for its number. Both ways keep to
  // the same limit.
  text = error.text.empty() ? SqlGetErrorTextX(number)
                            : FirstCharacters(error.text, kLongestErrorText);
  return true;
}

// The bits of "which" choose the details. The length is taken after the cut: 20 bytes with a
// maximum of 8 give 8 and true, while a maximum of 0 or less gives 0 and false.
bool SqlErrorText(int number, uint16_t which, StringRef& text, int maxLength, int& length) {
  const auto details = Flags<SqlErrorDetail>::FromBits(which);
  text = FirstCharacters(SqlErrorDetails(std::abs(number), details), maxLength);
  length = static_cast<int>(text.text().size());
  return length > 0;
}

bool SqlGetErrorPosition(SqlHandle handle, int& position) {
  // On an invalid handle the caller's position stays as it was.
  if (!SqlCurIsValid(handle)) return false;
  position = SqlLastError(handle).position;
  return true;
}

// The result tells only whether the handle is valid. Whether a rollback took place is in the flag,
// which is written in either case.
bool SqlGetRollbackFlag(SqlHandle handle, bool& rolledBack) {
  rolledBack = SqlLastError(handle).rolledBack;
  return SqlCurIsValid(handle);
}

// Unpacks the parameters of a message: the handle is in wParam, the error in the low word of
// lParam and the position in the high word. The error is signed, so an lParam of 0x0005FFFF gives
// error -1 at position 5. All three are set even if the handle turns out to be invalid.
bool SqlExtractArgs(uint16_t wParam, uint32_t lParam, SqlHandle& handle, int& error,
                    int& position) {
  handle = SqlHandle{wParam};
  error = SignedLowWord(lParam);
  position = HighWord(lParam);
  return SqlCurIsValid(handle);
}

// Cursors and transactions

int SqlGetCursor(SqlHandle handle) { return SqlCurIsValid(handle) ? Raw(handle) : -1; }

// The one place that cuts names, shared by SqlOpen and SqlSetHandleCursorName.
void NameCursor(SqlCursor& cursor, std::string_view name) {
  cursor.library.SetName(name.substr(0, kLongestCursorName));
}

SqlResult SqlOpen(SqlHandle handle, std::string_view name) {
  // The shared pointer keeps the cursor alive until the call is over, whatever happens to its
  // handle meanwhile.
  const std::shared_ptr<SqlCursor> cursor = SqlCurCheck(handle);
  // Only a query can be opened; for other commands nothing is named or executed.
  if (!cursor || !cursor->library.IsQuery()) return false;
  cursor->Attempt([&] { NameCursor(*cursor, name); });
  return SqlExecute(handle);
}

// Older compiled code reaches these by number alone.
enum class NumberedEntry : uint16_t {
  // These values are the ids registered at the end of SqlBuiltins. Changing one would cut off the
  // code that calls by it.
  kSqlSetHandleCursorName = 8,
  kSqlHandleNoop = 10,
  kSqlGetCursorKind = 201,
};

// Names the cursor as SqlOpen does, but executes nothing.
SqlResult SqlSetHandleCursorName(SqlHandle handle, std::string_view name) {
  return SqlWithPolicy(handle, [&](SqlCursor& cursor) {
    NameCursor(cursor, name);
    return true;
  });
}

// Succeeds for any handle, without checking it.
bool SqlHandleNoop(SqlHandle /*handle*/) { return true; }

// The code of a command's kind as application code knows it, by the library's code.
constexpr int kCursorKindCodes[] = {
    /*kNone*/ 0,
    /*kQuery*/ 2,
    /*kChange*/ 1,
    /*kOther*/ 3,
};

bool SqlGetCursorKind(SqlHandle handle, int& kind) {
  return SqlWithoutPolicy(handle, [&](SqlCursor& cursor) {
    // The library's code is the index, so the table must keep the order of its enumeration and
    // gain an entry with each new kind. A query is 1 in the library and 2 for application code.
    kind = kCursorKindCodes[Raw(cursor.library.commandKind())];
  });
}

// Works through the name alone; the cursor object and its connection are not released here.
bool SqlClose(SqlHandle handle) {
  return SqlWithoutPolicy(handle, [](SqlCursor& cursor) { cursor.library.SetName(""); });
}

bool SqlCommit(SqlHandle handle) {
  return SqlWithoutPolicy(handle, [](SqlCursor& cursor) { cursor.library.Commit(); });
}

bool SqlSetResultSet(SqlHandle handle, bool on) {
  return SqlWithoutPolicy(handle, [&](SqlCursor& cursor) {
    cursor.library.SetResultSetMode(on);
    // Turning the mode on again keeps the place: a cursor at row 7 stays there. Turning it off
    // forgets the row, so the next "on" starts at 0.
    cursor.nextRow = on ? std::optional(cursor.nextRow.value_or(0)) : std::nullopt;
  });
}

// A function given to SqlWithPolicy returns a success flag, while those given to SqlWithoutPolicy
// return nothing.
SqlResult SqlGetResultSetCount(SqlHandle handle, int64_t& count) {
  return SqlWithPolicy(handle, [&](SqlCursor& cursor) {
    count = cursor.library.CountRows();
    return true;
  });
}

bool SqlGetModifiedRows(SqlHandle handle, int64_t& count) {
  return SqlWithoutPolicy(handle, [&](SqlCursor& cursor) { count = cursor.library.rowsChanged(); });
}

// The plan is cut to maxLength without notice; 0 or less gives an empty text.
bool SqlExecutionPlan(SqlHandle handle, StringRef& plan, int maxLength) {
  return SqlWithoutPolicy(handle, [&](SqlCursor& cursor) {
    plan = FirstCharacters(cursor.library.ExecutionPlan(), maxLength);
  });
}

// Stored commands

SqlResult SqlStore(SqlHandle handle, std::string_view name, std::string_view text) {
  return SqlWithPolicy(handle, [&](SqlCursor& cursor) {
    // The cursor remembers the text as the application wrote it, while the library stores the
    // parsed form.
    cursor.statementText = text;
    cursor.library.Store(name, SqlParseText(text).text);
    return true;
  });
}

bool SqlDropStoredCmd(SqlHandle handle, std::string_view name) {
  return SqlWithoutPolicy(handle, [&](SqlCursor& cursor) { cursor.library.Drop(name); });
}

// Parameters

bool SetParameter(SqlHandle handle, DbParameter parameter, const DbValue& value) {
  // The setters below all end here, so they share one way of reporting errors.
  return SqlWithoutPolicy(
      handle, [&](SqlCursor& cursor) { cursor.library.SetParameter(parameter, value); });
}

bool SqlGetParameterAll(SqlHandle handle, DbParameter parameter, int& number, StringRef& text,
                        bool asNumber) {
  return SqlWithoutPolicy(handle, [&](SqlCursor& cursor) {
    const DbValue value = cursor.library.GetParameter(parameter);
    // Only one output carries the value. As a number, it leaves the text empty; as text, it leaves
    // the number untouched.
    text = FirstCharacters(asNumber ? "" : DbToText(value), kLongestParameterText);
    if (asNumber) number = NumToLong(DbToNumber(value));
  });
}

// The counterpart of SqlGetParameterAll: asNumber picks the argument to use, and the other is
// ignored.
bool SqlSetParameterAll(SqlHandle handle, DbParameter parameter, int number, std::string_view text,
                        bool asNumber) {
  return SetParameter(handle, parameter,
                      asNumber ? DbValue(NumFromInteger(number)) : std::string(text));
}

bool SqlGetParameter(SqlHandle handle, int constant, int& number, StringRef& text) {
  // Of the public parameters only the version is read as text; the others arrive in the number.
  const DbParameter parameter = PublicParameter(constant);
  return SqlGetParameterAll(handle, parameter, number, text, parameter != DbParameter::kVersion);
}

// Public parameters are set as numbers only, so the text is ignored. SqlSetParameterAll can set
// one as text.
bool SqlSetParameter(SqlHandle handle, int constant, int number, std::string_view /*text*/) {
  return SetParameter(handle, PublicParameter(constant), NumFromInteger(number));
}

bool SqlSetLockTimeout(SqlHandle handle, int seconds) {
  return SetParameter(handle, DbParameter::kLockWait, NumFromInteger(seconds));
}

bool SqlSetInMessage(SqlHandle handle, int size) {
  return SetParameter(handle, DbParameter::kInMessageSize, NumFromInteger(size));
}

bool SqlSetOutMessage(SqlHandle handle, int size) {
  return SetParameter(handle, DbParameter::kOutMessageSize, NumFromInteger(size));
}

// Lists of databases. There is one directory, whichever server or cursor is asked.

bool SqlDirectoryByName(std::string_view /*server*/, HARRAY names) {
  // The names replace whatever the array held, and it becomes dynamic.
  return ArrAssignStrings(names, DbListDatabases());
}

bool SqlXDirectory(int /*cursor*/, HARRAY names) { return SqlDirectoryByName("", names); }

// Only a command's text calls it, to reach an array by its name.
uint16_t SqlPLSQLExecute(HARRAY array) { return Raw(array); }

}  // namespace

BuiltinFamily SqlBuiltins() {
  // Names without a definition above, such as SqlImmediate, come from the SQL layer's headers. The
  // last three entries give their ids outright instead of using the macro.
  return {
      PARLOTTE_BUILTIN(SqlImmediate),
      PARLOTTE_BUILTIN(SqlPrepare),
      PARLOTTE_BUILTIN(SqlExecute),
      PARLOTTE_BUILTIN(SqlFetchNext),
      PARLOTTE_BUILTIN(SqlExists),
      PARLOTTE_BUILTIN(SqlFetchPrevious),
      PARLOTTE_BUILTIN(SqlFetchRow),
      PARLOTTE_BUILTIN(SqlDisconnect),
      PARLOTTE_BUILTIN(SqlError),
      PARLOTTE_BUILTIN(SqlGetErrorText),
      PARLOTTE_BUILTIN(SqlConnect),
      PARLOTTE_BUILTIN(SqlGetErrorPosition),
      PARLOTTE_BUILTIN(SqlGetRollbackFlag),
      PARLOTTE_BUILTIN(SqlSetIsolationLevel),
      PARLOTTE_BUILTIN(SqlExtractArgs),
      PARLOTTE_BUILTIN(SqlClearImmediate),
      PARLOTTE_BUILTIN(SqlClose),
      PARLOTTE_BUILTIN(SqlOpen),
      PARLOTTE_BUILTIN(SqlXDirectory),
      PARLOTTE_BUILTIN(SqlGetCursor),
      PARLOTTE_BUILTIN(SqlSetResultSet),
      PARLOTTE_BUILTIN(SqlSetLockTimeout),
      PARLOTTE_BUILTIN(SqlGetResultSetCount),
      PARLOTTE_BUILTIN(SqlGetModifiedRows),
      PARLOTTE_BUILTIN(SqlStore),
      PARLOTTE_BUILTIN(SqlRetrieve),
      PARLOTTE_BUILTIN(SqlDirectoryByName),
      PARLOTTE_BUILTIN(SqlGetParameter),
      PARLOTTE_BUILTIN(SqlSetParameter),
      PARLOTTE_BUILTIN(SqlDropStoredCmd),
      PARLOTTE_BUILTIN(SqlCommit),
      PARLOTTE_BUILTIN(SqlGetParameterAll),
      PARLOTTE_BUILTIN(SqlSetParameterAll),
      PARLOTTE_BUILTIN(SqlSetInMessage),
      PARLOTTE_BUILTIN(SqlSetOutMessage),
      PARLOTTE_BUILTIN(SqlPrepareAndExecute),
      PARLOTTE_BUILTIN(SqlGetErrorTextX),
      PARLOTTE_BUILTIN(SqlContextClear),
      PARLOTTE_BUILTIN(SqlContextSet),
      PARLOTTE_BUILTIN(SqlImmediateContext),
      PARLOTTE_BUILTIN(SqlErrorText),
      PARLOTTE_BUILTIN(SqlExecutionPlan),
      PARLOTTE_BUILTIN(SqlGetError),
      PARLOTTE_BUILTIN(SqlPLSQLExecute),
      PARLOTTE_BUILTIN(SqlPLSQLCommand),
      {BuiltinId{Raw(NumberedEntry::kSqlSetHandleCursorName)},
       binding::Entry<SqlSetHandleCursorName>},
      {BuiltinId{Raw(NumberedEntry::kSqlHandleNoop)}, binding::Entry<SqlHandleNoop>},
      {BuiltinId{Raw(NumberedEntry::kSqlGetCursorKind)}, binding::Entry<SqlGetCursorKind>},
  };
}

}  // namespace parlotte
