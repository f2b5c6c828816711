// The driver for database servers, through unixODBC.

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <optional>

#include "base/code_page.h"
#include "base/format.h"
#include "base/scope.h"
#include "base/text.h"
#include "support/database/driver.h"
#include "support/database/errors.h"

namespace parlotte {
namespace {

using WideText = std::vector<SQLWCHAR>;

// In characters, the ending zero included. Messages, names and server information beyond this are
// cut off.
constexpr size_t kTextCapacity = 1024;
// In bytes, as SQLGetData counts, and for a text the ending zero takes its share of them.
constexpr size_t kChunkSize = 8192;
constexpr int kSignAndPoint = 2;
constexpr int kNanosecondsPerMicrosecond = 1000;
// The length of "2024-01-31 14:30:05.123456": 19 characters to the second, the point and six
// digits.
constexpr SQLULEN kTimestampLength = 26;
constexpr SQLULEN kDateLength = 10;
constexpr size_t kTimeLength = 8;  // "14:30:05", before its fraction
constexpr SQLSMALLINT kTimestampDecimals = 6;
// Compared with a length that counts the ending zero, so a text of 3999 characters is the longest
// still sent as a plain varchar.
constexpr size_t kLongestVarchar = 4000;
constexpr std::string_view kRollbackStateClass = "40";
// The states of a broken link, and of a PostgreSQL server that shuts down.
constexpr std::string_view kLostConnectionStates[] = {"08", "57P"};
// What PostgreSQL's client library says, under a state of no class, of a link that it already knows
// to be gone.
constexpr std::string_view kLostConnectionTexts[] = {
    "no connection to the server", "server closed the connection", "could not send data to server",
    "could not receive data from server"};

// Matched against the start of the product name, whatever its case. A match also selects
// CallStyle::kSessionVariables.
constexpr std::string_view kCountingChangedRows[] = {"MariaDB", "MySQL"};
// Their driver's flags; the one for matched rows is 2. A connection string that sets flags of its
// own is left as it is.
constexpr std::string_view kDriverFlags = "OPTION=";
constexpr int kMatchedRows = 2;

constexpr std::pair<std::string_view, DbBrand> kBrands[] = {
    {"DB2", DbBrand::kDb2},           {"Oracle", DbBrand::kOracle},
    {"Informix", DbBrand::kInformix}, {"Adaptive Server", DbBrand::kSybase},
    {"Sybase", DbBrand::kSybase},     {"Ingres", DbBrand::kIngres},
};

// Ends with a zero.
WideText Widen(std::string_view text) {
  // One unit for each byte of the text, so a zero inside the text would end it early for a reader
  // that looks for the end.
  WideText wide;
  for (char character : text) wide.push_back(static_cast<SQLWCHAR>(AnsiToUnicode(character)));
  wide.push_back(0);
  return wide;
}

// Stops at the first zero or at the end of the span, so a buffer that was filled to its last place
// is read correctly too. A character outside the code page becomes a question mark.
std::string Narrow(std::span<const SQLWCHAR> wide) {
  std::string text;
  for (size_t i = 0; i < wide.size() && wide[i] != 0; ++i) {
    text += UnicodeToAnsi(wide[i]).value_or('?');
  }
  return text;
}

// An environment, connection or statement of ODBC.
class Handle {
 public:
  // Only an environment has no parent. A parent must outlive the handles allocated from it.
  Handle(SQLSMALLINT kind, const Handle* parent) : kind_(kind) {
    // A failed allocation leaves no handle to ask, so ODBC keeps the reason with the parent, and
    // the parent makes the error.
    const SQLRETURN result = SQLAllocHandle(kind, parent ? parent->get() : nullptr, &handle_);
    (parent ? parent : this)->Check(result);
  }
  ~Handle() { SQLFreeHandle(kind_, handle_); }
  // The destructor frees the handle, so a copy would free it twice.
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  SQLHANDLE get() const { return handle_; }

  // Throws for an error, and answers whether there was data.
  bool Check(SQLRETURN result) const {
    // SQL_NO_DATA is an answer and no error: SQLFetch gives it after the last row, and SQLExecute
    // for an update or delete that touched no row. SQL_SUCCESS_WITH_INFO counts as success, and
    // its warning is not read.
    if (!SQL_SUCCEEDED(result) && result != SQL_NO_DATA) throw LastError();
    return result != SQL_NO_DATA;
  }

 private:
  // Must run straight after the call that failed, since the next ODBC call on the same handle
  // discards its diagnostics. Only the first record is read.
  DatabaseError LastError() const {
    // Both buffers start as zeros, so that Narrow gives empty texts if no record can be read.
    std::array<SQLWCHAR, SQL_SQLSTATE_SIZE + 1> state{};
    std::array<SQLWCHAR, kTextCapacity> message{};
    SQLINTEGER nativeCode = 0;
    SQLSMALLINT length = 0;
    SQLGetDiagRecW(kind_, handle_, 1, state.data(), &nativeCode, message.data(), message.size(),
                   &length);
    const std::string stateText = Narrow(state);
    const auto stateIs = [&](std::string_view start) { return stateText.starts_with(start); };
    // The state is added to the text because the number does not show it: the constructor folds
    // the native code into the range for drivers.
    DatabaseError error(nativeCode, Format("%s (%s)", Narrow(message), stateText));
    // For example, state 40001, a serialization failure, starts with 40, and the server has then
    // already undone the transaction.
    error.rolledBack = stateIs(kRollbackStateClass);
    const auto says = [&](std::string_view text) {
      return error.text.find(text) != std::string::npos;
    };
    // States such as 08S01 and 57P01 match by their start. The texts are searched for in the whole
    // message, with case respected, because a driver puts its own prefix before them.
    error.lostConnection = std::ranges::any_of(kLostConnectionStates, stateIs) ||
                           std::ranges::any_of(kLostConnectionTexts, says);
    return error;
  }

  SQLSMALLINT kind_;
  SQLHANDLE handle_ = nullptr;
};

// An integer attribute travels in the place of a pointer.
SQLPOINTER Attribute(uintptr_t value) { return reinterpret_cast<SQLPOINTER>(value); }

bool IsBinary(SQLSMALLINT type) {
  return type == SQL_BINARY || type == SQL_VARBINARY || type == SQL_LONGVARBINARY;
}

// Types without a case, binary ones among them, leave the switch and are told apart by size alone.
// DescribeColumn therefore notes separately whether a column is binary.
DbColumnType ColumnType(SQLSMALLINT type, SQLULEN size) {
  switch (type) {
    case SQL_BIT:
    case SQL_TINYINT:
    case SQL_SMALLINT: return DbColumnType::kSmallInteger;
    case SQL_INTEGER: return DbColumnType::kInteger;
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE: return DbColumnType::kFloat;
    // A 64-bit integer goes with the decimals, as it may have up to 19 digits, more than an int or
    // a double holds exactly.
    case SQL_BIGINT:
    case SQL_NUMERIC:
    case SQL_DECIMAL: return DbColumnType::kDecimal;
    case SQL_TYPE_DATE: return DbColumnType::kDate;
    case SQL_TYPE_TIME: return DbColumnType::kTime;
    case SQL_TYPE_TIMESTAMP: return DbColumnType::kTimestamp;
  }
  // A driver reports 0 when it cannot tell the size, so such a column must be taken as long.
  if (size == 0 || size > DbColumn::kLongestShortText) return DbColumnType::kLongText;
  return type == SQL_CHAR || type == SQL_WCHAR ? DbColumnType::kFixedText : DbColumnType::kText;
}

// A date or time reads as it does from every other database, whatever digits of a second the
// server writes. One that is out of our range stays as the server wrote it.
std::string OurDateText(std::string text) {
  try {
    const NumberValue date = DbToDate(text);
    // The text is passed to DbToDate and not moved, so it is still whole when it has to be
    // returned unchanged.
    return NumIsNull(date) ? text : DbToText(DbDate{date});
  } catch (const DatabaseError&) {
    return text;
  }
}

DbValue ValueOfText(std::string text, DbColumnType type) {
  switch (type) {
    case DbColumnType::kFixedText:
    case DbColumnType::kText:
    case DbColumnType::kLongText: return text;
    case DbColumnType::kDate:
    case DbColumnType::kTime: return OurDateText(std::move(text));
    // Cuts off a time zone and keeps the server's clock time without converting it: "2024-01-31
    // 14:30:05+02" is read as "2024-01-31 14:30:05". Without a plus sign or a Z, find_first_of
    // gives npos and the whole text stays.
    case DbColumnType::kTimestamp: return OurDateText(text.substr(0, text.find_first_of("+Z")));
    default: return NumFromText(text);
  }
}

// A value as ODBC wants it. The driver reads it in place while the statement executes.
class Parameter {
 public:
  // ODBC keeps the addresses of the data and of length_, which lie in this object or in buffers it
  // owns. Between Bind and the end of the execution the object must not be moved, changed or
  // destroyed.
  SQLRETURN Bind(SQLHSTMT statement, SQLUSMALLINT number, const DbValue& value) {
    const Layout layout = Hold(value);
    return SQLBindParameter(statement, number, SQL_PARAM_INPUT, layout.cType, layout.sqlType,
                            layout.size, layout.decimals, layout.data, 0, &length_);
  }

 private:
  // cType says how the bytes lie in memory, sqlType what the server is told they are. size and
  // decimals describe the SQL type, not the buffer.
  struct Layout {
    SQLSMALLINT cType;
    SQLSMALLINT sqlType;
    SQLPOINTER data;
    SQLULEN size;
    SQLSMALLINT decimals = 0;
  };

  Layout Hold(const DbValue& value) {
    bytes_ = DbToText(value);
    // The driver reads this when it executes. SQL_NULL_DATA makes the value null whatever the
    // buffer holds, so the code below must not overwrite it.
    length_ = DbIsNull(value) ? SQL_NULL_DATA : static_cast<SQLLEN>(bytes_.size());
    if (const auto* date = std::get_if<DbDate>(&value)) return HoldDate(date->moment);
    if (std::holds_alternative<NumberValue>(value)) {
      // "-12.50" has 6 characters and its point at 3, so it gets 6 - 1 - 3 = 2 decimals. Without a
      // point, "1234" takes its last index, 3, and gets 0. For an empty text size() - 1 wraps to
      // the largest size_t, which point then equals, so the result is again 0.
      const size_t point = std::min(bytes_.find('.'), bytes_.size() - 1);
      // The size counts the sign and the point as well, so it is never less than the number of
      // digits. It is at least 1, because a decimal of precision 0 is not valid.
      return {SQL_C_CHAR, SQL_DECIMAL, bytes_.data(), std::max<size_t>(bytes_.size(), 1),
              static_cast<SQLSMALLINT>(bytes_.size() - 1 - point)};
    }
    // Must come before the widening, which would turn the bytes into characters of the code page.
    if (DbIsBinary(bytes_)) return {SQL_C_BINARY, SQL_LONGVARBINARY, bytes_.data(), bytes_.size()};

    wide_ = Widen(bytes_);
    // length_ holds the byte count of the narrow text, which is wrong for wide characters. The
    // zero that Widen adds marks the end instead.
    if (length_ != SQL_NULL_DATA) length_ = SQL_NTS;
    const SQLSMALLINT type = wide_.size() > kLongestVarchar ? SQL_WLONGVARCHAR : SQL_WVARCHAR;
    return {SQL_C_WCHAR, type, wide_.data(), wide_.size()};
  }

  // A day is a date, so that a text column gets the same text as from any other database.
  Layout HoldDate(const NumberValue& date) {
    if (DateKindOf(date) == DateKind::kTimeOnly) {
      // "14:30:05.123" has 12 characters: less 8 for the time and 1 for the point, that leaves 3
      // decimals. A bare "14:30:05" gets 0.
      const auto decimals = static_cast<SQLSMALLINT>(
          bytes_.size() > kTimeLength ? bytes_.size() - kTimeLength - 1 : 0);
      // The server reads the time from its text: drivers differ on the fractions of a TIME.
      return {SQL_C_CHAR, SQL_VARCHAR, bytes_.data(), bytes_.size(), decimals};
    }
    // A null value may come this way too. Its parts do not matter then, as length_ already says
    // null.
    const DateParts parts = DateToParts(date).value_or(DateParts{});
    // The whole part of a date counts days and the fraction is the time of day, so a whole number
    // has no time to send.
    if (NumIsInteger(date)) {
      day_ = {static_cast<SQLSMALLINT>(parts.year), static_cast<SQLUSMALLINT>(parts.month),
              static_cast<SQLUSMALLINT>(parts.day)};
      return {SQL_C_TYPE_DATE, SQL_TYPE_DATE, &day_, kDateLength};
    }
    timestamp_.year = static_cast<SQLSMALLINT>(parts.year);
    timestamp_.month = parts.month;
    timestamp_.day = parts.day;
    timestamp_.hour = parts.hour;
    timestamp_.minute = parts.minute;
    timestamp_.second = parts.second;
    // ODBC counts the fraction in billionths of a second: 123456 microseconds become 123456000.
    timestamp_.fraction = parts.microsecond * kNanosecondsPerMicrosecond;
    return {SQL_C_TYPE_TIMESTAMP, SQL_TYPE_TIMESTAMP, &timestamp_, kTimestampLength,
            kTimestampDecimals};
  }

  // The layout points into one of these buffers, so each lives as long as the parameter does.
  std::string bytes_;
  WideText wide_;
  SQL_TIMESTAMP_STRUCT timestamp_{};
  SQL_DATE_STRUCT day_{};
  SQLLEN length_ = 0;
};

// The columns of SQLProcedureColumns that say which overload a parameter belongs to and what it is.
enum class ProcedureColumn : SQLUSMALLINT {
  kCatalogue = 1,
  kSchema = 2,
  kName = 3,
  kMode = 5,
  kDataType = 6,
  kTypeName = 7,
  kSize = 8,
  kPosition = 18,
};

std::string ReadCatalogueText(const Handle& statement, ProcedureColumn column) {
  std::array<SQLWCHAR, kTextCapacity> text{};
  SQLLEN length = 0;
  // The buffer size is in bytes here, unlike in SQLDescribeColW and SQLGetDiagRecW, which count
  // characters.
  statement.Check(SQLGetData(statement.get(), static_cast<SQLUSMALLINT>(column), SQL_C_WCHAR,
                             text.data(), sizeof text, &length));
  return length == SQL_NULL_DATA ? "" : Narrow(text);
}

SQLINTEGER ReadCatalogueNumber(const Handle& statement, ProcedureColumn column) {
  SQLINTEGER number = 0;
  SQLLEN length = 0;
  statement.Check(SQLGetData(statement.get(), static_cast<SQLUSMALLINT>(column), SQL_C_SLONG,
                             &number, 0, &length));
  // A null reads as 0, which is neither a mode nor a data type that the functions below recognise:
  // the row is skipped, or the kind is unknown.
  return length == SQL_NULL_DATA ? 0 : number;
}

DbParameterKind KindOfParameter(SQLINTEGER dataType, std::string_view typeName) {
  switch (dataType) {
    case SQL_CHAR:
    case SQL_VARCHAR:
    case SQL_LONGVARCHAR:
    case SQL_WCHAR:
    case SQL_WVARCHAR:
    case SQL_WLONGVARCHAR:
      // A driver may describe a type that it does not know, such as an array, as a text.
      return EqualsIgnoringCase(typeName, "unknown") ? DbParameterKind::kUnknown
                                                     : DbParameterKind::kString;
    case SQL_BIT:
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_BIGINT:
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_NUMERIC:
    case SQL_DECIMAL: return DbParameterKind::kNumber;
    // The ODBC 2 codes for a date and a timestamp stand beside those of ODBC 3, as a driver may
    // still list them in its catalogue.
    case SQL_DATE:
    case SQL_TIMESTAMP:
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME:
    case SQL_TYPE_TIMESTAMP: return DbParameterKind::kDateTime;
  }
  return DbParameterKind::kUnknown;
}

// A result column or a function's result is no parameter.
std::optional<DbParameterMode> ModeOfParameter(SQLINTEGER columnType) {
  switch (columnType) {
    case SQL_PARAM_INPUT: return DbParameterMode::kIn;
    case SQL_PARAM_OUTPUT: return DbParameterMode::kOut;
    case SQL_PARAM_INPUT_OUTPUT: return DbParameterMode::kInOut;
  }
  return std::nullopt;
}

// A type that the call can name in a cast, so that the server picks the overload described.
bool IsPlainTypeName(std::string_view name) {
  // The name goes into the call's text without quotes, so only letters, digits, underscores and
  // spaces pass. "double precision" does, while "integer[]" does not and leaves its marker without
  // a cast.
  return !name.empty() && !EqualsIgnoringCase(name, "unknown") &&
         std::ranges::all_of(name, [](char c) {
           return IsDigit(c) || c == '_' || c == ' ' || (c >= 'a' && c <= 'z') ||
                  (c >= 'A' && c <= 'Z');
         });
}

// A pattern that matches only the name itself.
std::string EscapePattern(std::string_view name, std::string_view escape) {
  std::string pattern;
  for (char character : name) {
    // An underscore matches any one character and a percent sign any run of them. With a backslash
    // as escape, "add_order" becomes "add\_order". An empty escape leaves the name as it is.
    if (!escape.empty() && (character == '_' || character == '%')) pattern += escape;
    pattern += character;
  }
  return pattern;
}

struct CatalogueRow {
  std::string owner;  // the schema and the name, quoted
  // The place within its overload, by which DescribeProcedure sees where the next one begins.
  SQLINTEGER position = 0;
  DbProcedureParameter parameter;
  std::string typeName;
};

// How a server's calls take their arguments and give back their out values.
enum class CallStyle {
  kCastsAndAnswers,  // Each argument is cast, so that the server picks the overload described, and
                     // the call answers a row of the out values.
  kSessionVariables  // One procedure to a name, and out values only through variables.
};

// The variable of the session that an out parameter passes through.
std::string OutVariable(size_t number) {
  return Format("@parlotte_out_%d", static_cast<int>(number));
}

void AddToList(std::string& list, std::string_view start, std::string_view item) {
  // The start is written once, before the first item: "SELECT " and two variables give "SELECT
  // @parlotte_out_1, @parlotte_out_2".
  list += list.empty() ? start : ", ";
  list += item;
}

// Each row of an overload adds its marker; the call is finished when the next overload begins.
void AddParameter(std::vector<DbProcedure>& overloads, const CatalogueRow& row, bool startsAnew,
                  CallStyle style) {
  // The first row must start anew, or there is no overload to add to. It does, since its quoted
  // owner and name differ from the empty text that DescribeProcedure begins with.
  if (startsAnew) {
    if (!overloads.empty()) overloads.back().callText += ")";
    overloads.push_back({Format("CALL %s(", row.owner)});
  }
  DbProcedure& overload = overloads.back();
  overload.callText += overload.parameters.empty() ? "" : ", ";
  const size_t number = overload.parameters.size() + 1;
  const std::string marker = Format(":%d", static_cast<int>(number));
  // For a procedure p with an in and an in-out parameter, the call is "CALL p(:1,
  // @parlotte_out_2)", before is "SET @parlotte_out_2 = :2" and after is "SELECT @parlotte_out_2".
  // An out parameter skips the SET, so its number has no marker in any of the texts.
  if (style == CallStyle::kSessionVariables && row.parameter.mode != DbParameterMode::kIn) {
    const std::string variable = OutVariable(number);
    overload.callText += variable;
    if (row.parameter.mode == DbParameterMode::kInOut) {
      AddToList(overload.before, "SET ", variable + " = " + marker);
    }
    AddToList(overload.after, "SELECT ", variable);
  } else if (style == CallStyle::kCastsAndAnswers && IsPlainTypeName(row.typeName)) {
    overload.callText += Format("CAST(%s AS %s)", marker, row.typeName);
  } else {
    overload.callText += marker;
  }
  // Added last, because the comma and the marker's number above are worked out from the parameters
  // that came before.
  overload.parameters.push_back(row.parameter);
}

class OdbcConnection : public DriverConnection {
 public:
  explicit OdbcConnection(std::string_view connectionString);
  ~OdbcConnection() override;

  DbBrand Brand() const override { return brand_; }
  std::string Version() const override { return version_; }
  std::string_view ExplainPrefix() const override { return "EXPLAIN "; }
  void SetOptions(const DriverOptions& options) override;
  std::unique_ptr<DriverStatement> Prepare(std::string_view text) override;
  bool DescribesProcedures() const override { return describesProcedures_; }
  std::vector<DbProcedure> DescribeProcedure(std::string_view name) override;
  bool HasTable(std::string_view name) override;
  bool DefinitionsCommit() const override;
  void Commit() override { EndTransaction(SQL_COMMIT); }
  void Rollback() override { EndTransaction(SQL_ROLLBACK); }
  void Cancel(bool on) override;
  bool CancelsFetches() const override { return false; }  // Servers cancel only what executes.

  const Handle& handle() const { return connection_; }

  // Names the statement that Cancel should interrupt, while the result lives.
  auto Cancellable(const Handle& statement) {
    // The caller must keep the returned guard in a variable, or running_ is cleared at once.
    // Declared after a local statement handle, it is destroyed first, so Cancel cannot reach a
    // handle that is already freed.
    SetRunning(statement.get());
    return ScopeExit([this] { SetRunning(nullptr); });
  }

 private:
  static const Handle& Version3(const Handle& environment);
  void LogOn(std::string_view connectionString);
  std::string Information(SQLUSMALLINT what) const;
  std::string CatalogueName(std::string_view name, bool asPattern = true) const;
  std::string QuotedName(std::string_view name) const;
  void SetAttribute(SQLINTEGER attribute, uintptr_t value);
  void EndTransaction(SQLSMALLINT how);
  void SetRunning(SQLHSTMT statement);

  // The order of these two members matters. The environment must exist and have its version set
  // before a connection is allocated from it, and the connection is freed first because members
  // are destroyed in reverse.
  Handle environment_{SQL_HANDLE_ENV, nullptr};
  Handle connection_{SQL_HANDLE_DBC, &Version3(environment_)};
  DbBrand brand_ = DbBrand::kUnknown;
  std::string version_;
  bool describesProcedures_ = false;
  // What the connection was last set to. SetOptions compares with it, to call ODBC only for a
  // change.
  DriverOptions options_{.autocommit = true};  // As ODBC starts.
  bool isolationIsSet_ = false;                // The server's own default holds until then.
  CallStyle callStyle_ = CallStyle::kCastsAndAnswers;
  // Guards running_. Cancel holds it during SQLCancel as well, so the guard of a statement that is
  // finishing waits, and the handle stays valid until the cancel returns.
  std::mutex runningMutex_;
  SQLHSTMT running_ = nullptr;
};

class OdbcStatement : public DriverStatement {
 public:
  OdbcStatement(OdbcConnection& connection, std::string_view text);

  const std::vector<DbColumn>& Columns() const override { return columns_; }
  void SetCursorName(std::string_view name) override;
  int64_t Execute(std::span<const DbValue> values) override;
  bool Fetch(std::vector<DbValue>& values) override;
  void CloseResult() override { SQLFreeStmt(statement_.get(), SQL_CLOSE); }

 private:
  void DescribeColumn(SQLUSMALLINT number);
  DbValue ReadColumn(size_t index);

  // Must outlive the statement, whose handle belongs to this connection.
  OdbcConnection& connection_;
  Handle statement_;
  // Empty for a statement that is not a query, which is how Execute knows that there are changed
  // rows to count. isBinary_ runs parallel to it, index by index.
  std::vector<DbColumn> columns_;
  std::vector<bool> isBinary_;
  std::vector<Parameter> parameters_;
};

OdbcConnection::OdbcConnection(std::string_view connectionString) {
  LogOn(connectionString);
  version_ = Information(SQL_DBMS_VER);
  const std::string product = Information(SQL_DBMS_NAME);
  // A product that matches none of the names leaves the brand unknown.
  for (const auto& [name, brand] : kBrands) {
    if (StartsWithIgnoringCase(product, name)) brand_ = brand;
  }
  // These count only the rows that an update changed, unless asked for those that it matched, as
  // every other database counts them.
  const bool countsChangedRows = std::ranges::any_of(
      kCountingChangedRows, [&](auto name) { return StartsWithIgnoringCase(product, name); });
  if (countsChangedRows) callStyle_ = CallStyle::kSessionVariables;
  // Keywords in a connection string may be in either case, hence the upper-case copy for the
  // search.
  if (countsChangedRows && ToUpper(connectionString).find(kDriverFlags) == std::string::npos) {
    // The flags are read only at log-on, so the link is closed and opened again on the same
    // handle: "DSN=shop;" becomes "DSN=shop;OPTION=2". TrimEnd keeps a second semicolon from
    // appearing.
    SQLDisconnect(connection_.get());
    LogOn(Format("%s;%s%d", TrimEnd(connectionString, "; "), kDriverFlags, kMatchedRows));
  }
  SQLUSMALLINT supported = SQL_FALSE;
  // If the call fails, supported keeps SQL_FALSE, and procedures count as not described.
  SQLGetFunctions(connection_.get(), SQL_API_SQLPROCEDURECOLUMNS, &supported);
  describesProcedures_ = supported == SQL_TRUE;
}

OdbcConnection::~OdbcConnection() {
  // A driver refuses to disconnect while a transaction is open, so the rollback comes first, and
  // uncommitted work is lost. Results are not checked, since a destructor must not throw. The
  // handles are freed after this body.
  SQLEndTran(SQL_HANDLE_DBC, connection_.get(), SQL_ROLLBACK);
  SQLDisconnect(connection_.get());
}

// ODBC has no lock time-out; the server's own setting holds.
void OdbcConnection::SetOptions(const DriverOptions& options) {
  // Turning autocommit on commits an open transaction, as ODBC defines it.
  if (options.autocommit != options_.autocommit) {
    SetAttribute(SQL_ATTR_AUTOCOMMIT, options.autocommit ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF);
  }
  // The first call sets the level even if it equals the one in options_, because until then the
  // server's default holds, which may be another.
  if (!isolationIsSet_ || options.isolation != options_.isolation) {
    if (isolationIsSet_) Commit();  // The level can change only between transactions.
    isolationIsSet_ = true;
    // Each level other than repeatable read is set as read committed.
    SetAttribute(SQL_ATTR_TXN_ISOLATION, options.isolation == DbIsolation::kRepeatableRead
                                             ? SQL_TXN_REPEATABLE_READ
                                             : SQL_TXN_READ_COMMITTED);
  }
  options_ = options;
}

std::unique_ptr<DriverStatement> OdbcConnection::Prepare(std::string_view text) {
  return std::make_unique<OdbcStatement>(*this, text);
}

void OdbcConnection::Cancel(bool on) {
  const std::lock_guard lock(runningMutex_);
  // With on false, or with nothing running, this does nothing. The interrupted call itself returns
  // an error, which its own Check throws.
  if (on && running_) SQLCancel(running_);
}

void OdbcConnection::LogOn(std::string_view connectionString) {
  // SQL_DRIVER_NOPROMPT makes an incomplete connection string fail instead of opening a window.
  // The widened text is a temporary that lives until the call returns.
  connection_.Check(SQLDriverConnectW(connection_.get(), nullptr, Widen(connectionString).data(),
                                      SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT));
}

bool OdbcConnection::HasTable(std::string_view name) {
  Handle statement(SQL_HANDLE_STMT, &connection_);
  const auto cancellable = Cancellable(statement);
  // Escaped as a pattern, so that an underscore in the name does not match other tables. The
  // schema is left open, so a table in any of them counts.
  WideText wideName = Widen(CatalogueName(name));
  WideText kind = Widen("TABLE");
  statement.Check(SQLTablesW(statement.get(), nullptr, 0, nullptr, 0, wideName.data(), SQL_NTS,
                             kind.data(), SQL_NTS));
  // One row is enough for an answer. Views are not found, as only the type TABLE is asked for.
  return statement.Check(SQLFetch(statement.get()));
}

bool OdbcConnection::DefinitionsCommit() const {
  SQLUSMALLINT capable = SQL_TC_NONE;
  SQLGetInfoW(connection_.get(), SQL_TXN_CAPABLE, &capable, sizeof capable, nullptr);
  // Only SQL_TC_ALL says that definitions can be part of a transaction like other statements. If
  // the call fails, the starting value SQL_TC_NONE gives true.
  return capable != SQL_TC_ALL;
}

const Handle& OdbcConnection::Version3(const Handle& environment) {
  // Handing the environment back lets this step run inside the initialiser of connection_, after
  // the one is allocated and before the other.
  environment.Check(
      SQLSetEnvAttr(environment.get(), SQL_ATTR_ODBC_VERSION, Attribute(SQL_OV_ODBC3), 0));
  return environment;
}

std::string OdbcConnection::Information(SQLUSMALLINT what) const {
  std::array<SQLWCHAR, kTextCapacity> text{};
  // A failure is not reported: the zeroed buffer then gives an empty text, which the callers take
  // as no escape, no quote or no known product.
  SQLGetInfoW(connection_.get(), what, text.data(), sizeof text, nullptr);
  return Narrow(text);
}

void OdbcConnection::SetAttribute(SQLINTEGER attribute, uintptr_t value) {
  connection_.Check(SQLSetConnectAttrW(connection_.get(), attribute, Attribute(value), 0));
}

void OdbcConnection::EndTransaction(SQLSMALLINT how) {
  connection_.Check(SQLEndTran(SQL_HANDLE_DBC, connection_.get(), how));
}

void OdbcConnection::SetRunning(SQLHSTMT statement) {
  const std::lock_guard lock(runningMutex_);
  running_ = statement;
}

// An unquoted name is in the case that the server keeps its names in.
std::string OdbcConnection::CatalogueName(std::string_view name, bool asPattern) const {
  SQLUSMALLINT identifierCase = SQL_IC_MIXED;
  SQLGetInfoW(connection_.get(), SQL_IDENTIFIER_CASE, &identifierCase, sizeof identifierCase,
              nullptr);
  const std::string escape = asPattern ? Information(SQL_SEARCH_PATTERN_ESCAPE) : "";
  // On a server that keeps names in lower case, "Customers" is looked up as "customers". With
  // another setting than lower or upper, the name is used as written.
  if (identifierCase == SQL_IC_LOWER) return EscapePattern(ToLower(name), escape);
  if (identifierCase == SQL_IC_UPPER) return EscapePattern(ToUpper(name), escape);
  return EscapePattern(name, escape);
}

std::string OdbcConnection::QuotedName(std::string_view name) const {
  const std::string quote = Information(SQL_IDENTIFIER_QUOTE_CHAR);
  // ODBC gives a blank when the server has no quoted names. Otherwise a quote inside the name is
  // doubled, so that it cannot end the name early.
  if (quote.empty() || quote == " ") return std::string(name);
  return quote + ReplaceAll(name, quote, quote + quote) + quote;
}

// The name before the dot is a schema's, or a catalogue's on a server without schemas, which is
// a plain argument and no pattern.
std::vector<DbProcedure> OdbcConnection::DescribeProcedure(std::string_view name) {
  SQLUINTEGER schemaUsage = 0;
  SQLGetInfoW(connection_.get(), SQL_SCHEMA_USAGE, &schemaUsage, sizeof schemaUsage, nullptr);
  const bool hasSchemas = schemaUsage != 0;
  const size_t dot = name.find('.');
  // "sales.add_order" gives the owner "sales" and the procedure "add_order", each in the server's
  // case. Without a dot the owner is empty, and the search covers every schema.
  const std::string owner =
      dot == name.npos ? "" : CatalogueName(name.substr(0, dot), /*asPattern=*/hasSchemas);
  const std::string procedure = CatalogueName(dot == name.npos ? name : name.substr(dot + 1));
  Handle statement(SQL_HANDLE_STMT, &connection_);
  const auto cancellable = Cancellable(statement);
  WideText wideOwner = Widen(owner);
  WideText wideProcedure = Widen(procedure);
  // A null pointer leaves the owner open, while an empty text would ask for procedures that have
  // none.
  SQLWCHAR* const given = owner.empty() ? nullptr : wideOwner.data();
  statement.Check(SQLProcedureColumnsW(statement.get(), hasSchemas ? nullptr : given, SQL_NTS,
                                       hasSchemas ? given : nullptr, SQL_NTS, wideProcedure.data(),
                                       SQL_NTS, nullptr, 0));
  std::vector<DbProcedure> overloads;
  std::string lastOwner;
  SQLINTEGER lastPosition = 0;
  while (statement.Check(SQLFetch(statement.get()))) {
    const std::optional<DbParameterMode> mode =
        ModeOfParameter(ReadCatalogueNumber(statement, ProcedureColumn::kMode));
    // Parameters alone create overloads, so a procedure without parameters gives the same empty
    // list as a name that is not found.
    if (!mode) continue;
    CatalogueRow row;
    // A server without schemas keeps its procedures in a catalogue, a database of its own.
    std::string owner = ReadCatalogueText(statement, ProcedureColumn::kSchema);
    if (owner.empty()) owner = ReadCatalogueText(statement, ProcedureColumn::kCatalogue);
    row.owner = (owner.empty() ? "" : QuotedName(owner) + ".") +
                QuotedName(ReadCatalogueText(statement, ProcedureColumn::kName));
    row.typeName = ReadCatalogueText(statement, ProcedureColumn::kTypeName);
    row.position = ReadCatalogueNumber(statement, ProcedureColumn::kPosition);
    row.parameter = {.kind = KindOfParameter(
                         ReadCatalogueNumber(statement, ProcedureColumn::kDataType), row.typeName),
                     .mode = *mode,
                     .length = ReadCatalogueNumber(statement, ProcedureColumn::kSize)};
    // Overloads share a name, and only the position shows where one ends: with 1, 2, 3, 1, 2 the
    // second begins at the fourth row, since 1 is not above 3.
    AddParameter(overloads, row, row.owner != lastOwner || row.position <= lastPosition,
                 callStyle_);
    lastOwner = row.owner;
    lastPosition = row.position;
  }
  // AddParameter closes a call only when another begins, so the last one is closed here.
  if (!overloads.empty()) overloads.back().callText += ")";
  return overloads;
}

OdbcStatement::OdbcStatement(OdbcConnection& connection, std::string_view text)
    : connection_(connection), statement_(SQL_HANDLE_STMT, &connection.handle()) {
  // Preparing and describing may both wait for the server, so the guard covers the whole
  // constructor.
  const auto cancellable = connection_.Cancellable(statement_);
  statement_.Check(SQLPrepareW(statement_.get(), Widen(text).data(), SQL_NTS));
  SQLSMALLINT count = 0;
  statement_.Check(SQLNumResultCols(statement_.get(), &count));
  for (SQLSMALLINT number = 1; number <= count; ++number) DescribeColumn(number);
}

void OdbcStatement::SetCursorName(std::string_view name) {
  if (name.empty()) return;
  // ODBC refuses a new cursor name while a cursor is open on the statement.
  CloseResult();
  statement_.Check(SQLSetCursorNameW(statement_.get(), Widen(name).data(), SQL_NTS));
}

int64_t OdbcStatement::Execute(std::span<const DbValue> values) {
  // A result still open from the last execution would make SQLExecute fail with an invalid cursor
  // state.
  CloseResult();
  // All elements must exist before the first is bound. Growing the vector inside the loop could
  // move them and leave the driver with old addresses.
  parameters_.resize(values.size());
  for (size_t i = 0; i < values.size(); ++i) {
    statement_.Check(parameters_[i].Bind(statement_.get(), i + 1, values[i]));
  }
  const auto cancellable = connection_.Cancellable(statement_);
  SQLLEN changed = 0;
  // Check answers false when an update or delete found no row, and changed then stays 0. For a
  // query the row count is not asked for.
  if (statement_.Check(SQLExecute(statement_.get())) && columns_.empty()) {
    statement_.Check(SQLRowCount(statement_.get(), &changed));
  }
  // A driver reports -1 when it does not know the count, which becomes 0.
  return std::max<SQLLEN>(changed, 0);
}

bool OdbcStatement::Fetch(std::vector<DbValue>& values) {
  const auto cancellable = connection_.Cancellable(statement_);
  if (!statement_.Check(SQLFetch(statement_.get()))) return false;
  // Values are appended, so what the caller's vector already holds stays. Columns are read from
  // left to right, the only order that every driver allows for SQLGetData.
  for (size_t index = 0; index < columns_.size(); ++index) values.push_back(ReadColumn(index));
  return true;
}

void OdbcStatement::DescribeColumn(SQLUSMALLINT number) {
  std::array<SQLWCHAR, kTextCapacity> name{};
  SQLSMALLINT sqlType = 0;
  SQLULEN size = 0;
  statement_.Check(SQLDescribeColW(statement_.get(), number, name.data(), name.size(), nullptr,
                                   &sqlType, &size, nullptr, nullptr));
  const DbColumnType type = ColumnType(sqlType, size);
  // The width follows the precision of our own numbers and not the server's, with room for the
  // sign and the point.
  if (type == DbColumnType::kDecimal) size = kNumberPrecision + kSignAndPoint;
  const int length = static_cast<int>(std::min<SQLULEN>(size, DbColumn::kLongestShortText));
  columns_.push_back({Narrow(name), type, length});
  isBinary_.push_back(IsBinary(sqlType));
}

// Every value is read as a text, in chunks, so that no digit and no byte is lost.
DbValue OdbcStatement::ReadColumn(size_t index) {
  const bool binary = isBinary_[index];
  std::array<SQLWCHAR, kChunkSize / sizeof(SQLWCHAR)> chunk;
  std::string text;
  // Starts as if more were to come, so that the loop runs at least once. SQL_SUCCESS_WITH_INFO
  // means that the chunk was too small for the rest, and SQL_SUCCESS marks the last chunk.
  SQLRETURN result = SQL_SUCCESS_WITH_INFO;
  while (result == SQL_SUCCESS_WITH_INFO) {
    SQLLEN remaining = 0;
    result = SQLGetData(statement_.get(), index + 1, binary ? SQL_C_BINARY : SQL_C_WCHAR,
                        chunk.data(), kChunkSize, &remaining);
    // SQL_NO_DATA comes when the value was already read to its end.
    if (!statement_.Check(result)) break;
    if (remaining == SQL_NULL_DATA) return {};
    if (binary) {
      // remaining is what was left before this call, so 20000 bytes arrive as 8192, 8192 and 3616.
      // If the driver cannot tell, it gives a negative number, which turns into a huge size_t, and
      // the full chunk is taken.
      text.append(reinterpret_cast<const char*>(chunk.data()),
                  std::min(static_cast<size_t>(remaining), kChunkSize));
    } else {
      // The driver ends each chunk with a zero, where Narrow stops, so leftovers of a longer chunk
      // before it are not read.
      text += Narrow(chunk);
    }
  }
  return ValueOfText(std::move(text), columns_[index].type);
}

}  // namespace

std::unique_ptr<DriverConnection> ConnectOdbc(std::string_view connectionString,
                                              std::string_view user, std::string_view password) {
  // The name is written without braces, so one of these characters could end it or begin another
  // setting.
  if (user.find_first_of(";={}") != user.npos) throw DatabaseError(DbErrorCode::kBadUserName);
  std::string text(TrimEnd(connectionString, "; "));
  if (!user.empty()) text += Format(";UID=%s", user);
  // Braces let the password hold semicolons and equals signs. A closing brace inside is doubled,
  // so "a}b" is written as "{a}}b}". When it is empty the setting is left out, and one in the
  // connection string still holds.
  if (!password.empty()) text += Format(";PWD={%s}", ReplaceAll(password, "}", "}}"));
  return std::make_unique<OdbcConnection>(text);
}

}  // namespace parlotte
