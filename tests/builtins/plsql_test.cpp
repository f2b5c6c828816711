/*
 * Runs stored procedures through SqlPLSQLCommand and checks how arguments go out and how values
 * come back. The parameterized tests create the same procedures on a PostgreSQL and a MariaDB
 * server, commit them, and then call them from applications with connections of their own. Two
 * kinds of failure are kept apart: a command that fits no procedure halts the run with a box,
 * while an error from the database goes to the application's error action and gives 0. Arrays are
 * tested on a separate database, and the conversion of date bytes is called directly.
 */
#include <gmock/gmock.h>

#include "base/format.h"
#include "base/text.h"
#include "harness/builtins/windowless_app.h"
#include "harness/support/database_server.h"
#include "harness/support/procedure_driver.h"
#include "sql/plsql_values.h"

namespace parlotte {
namespace {

using testing::HasSubstr;

// The error action notes the error number in heard and returns FALSE, which lets the failed call
// answer 0 and the run go on. The arrays differ on purpose: list and days can grow, while names
// has the fixed bounds 1 to 2.
constexpr char kProgram[] = R"(
  Variables
    Sql Handle: h
    Number: n
    Number: heard
    String: s
    Date/Time: d
    Number: list[*]
    Date/Time: days[*]
    String: names[1:2]
  Application Actions
    On VEM_SqlError
      Set heard = VexNumberLow(lParam)
      Return FALSE
)";

// The two versions of adjust differ in the number and types of their parameters, so a call has to
// be matched to one of them. The procedure fail raises an error for 0, and the table kept is there
// to see whether a command can drop it.
constexpr const char* kPostgresProcedures[] = {
    "CREATE PROCEDURE adjust(IN a integer, INOUT b numeric, OUT c text) LANGUAGE plpgsql AS $$ "
    "BEGIN b := b + a; c := 'x' || a; END $$",
    "CREATE PROCEDURE adjust(IN a text, INOUT b text) LANGUAGE plpgsql AS $$ "
    "BEGIN b := b || a; END $$",
    "CREATE PROCEDURE later(INOUT d timestamp, OUT n numeric) LANGUAGE plpgsql AS $$ "
    "BEGIN d := d + interval '1 day'; n := NULL; END $$",
    "CREATE PROCEDURE fail(IN a integer) LANGUAGE plpgsql AS $$ BEGIN PERFORM 1 / a; END $$",
    "CREATE PROCEDURE scale(INOUT n numeric[], IN f integer, OUT d date[], INOUT s text[]) "
    "LANGUAGE plpgsql AS $$ BEGIN n := array(SELECT x * f FROM unnest(n) x); "
    "d := array(SELECT date '1994-05-01' + x::integer - 1 FROM unnest(n) x); "
    "s := array(SELECT upper(x) FROM unnest(s) x); END $$",
    "CREATE TABLE kept (a integer)",
};

// The same, but for the overload and the arrays, which MariaDB does not have.
constexpr const char* kMariadbProcedures[] = {
    "CREATE PROCEDURE adjust(IN a integer, INOUT b decimal(30, 10), OUT c text) "
    "BEGIN SET b = b + a; SET c = concat('x', a); END",
    "CREATE PROCEDURE later(INOUT d datetime, OUT n decimal(10, 2)) "
    "BEGIN SET d = d + INTERVAL 1 DAY; SET n = NULL; END",
    "CREATE PROCEDURE fail(IN a integer) BEGIN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'no'; "
    "END",
    "CREATE TABLE kept (a integer)",
};

// A Vex literal of the text.
std::string Quoted(std::string_view text) { return "'" + ReplaceAll(text, "'", "\\'") + "'"; }

// Sets the database, user and password first, because SqlConnect takes them from these variables.
// Each call builds a new application with its own connection, so whatever one of them leaves
// uncommitted is not part of the next.
std::unique_ptr<WindowlessApp> Connect(std::string_view database) {
  auto app = std::make_unique<WindowlessApp>(kProgram);
  app->Evaluate(Format("Set SqlDatabase = '%s'", database));
  app->Evaluate(Format("Set SqlUser = '%s'", DatabaseServer::kUser));
  app->Evaluate(Format("Set SqlPassword = '%s'", DatabaseServer::kPassword));
  app->ExpectValues({{"SqlConnect(h)", "1"}});
  return app;
}

class StoredProcedures : public testing::TestWithParam<std::string> {
 protected:
  StoredProcedures() : server_(StartDatabaseServer(GetParam())) {
    const std::unique_ptr<WindowlessApp> app = Connect(GetParam());
    // The explicit span on one side gives both branches a common type; the two arrays differ in
    // length and could not be mixed otherwise.
    const std::span<const char* const> procedures =
        isPostgres() ? std::span<const char* const>(kPostgresProcedures) : kMariadbProcedures;
    for (const char* statement : procedures) {
      EXPECT_EQ(app->Evaluate(Format("SqlImmediate(%s)", Quoted(statement))), "1") << statement;
    }
    // The tests connect anew, so the procedures must be committed before this application goes
    // away.
    app->ExpectValues({{"SqlCommit(h)", "1"}});
  }

  bool isPostgres() const { return GetParam() == "server"; }

  // The text of the box that the command ends in; it halts the run.
  std::string Refusal(std::string_view command) const {
    // A refused command halts the run, so each one gets an application of its own, and the next is
    // not affected by the halt.
    const std::unique_ptr<WindowlessApp> app = Connect(GetParam());
    EXPECT_EQ(app->Evaluate(Format("SqlPLSQLCommand(h, %s)", Quoted(command))), "halted")
        << command;
    return app->TakeBoxes();
  }

  std::unique_ptr<DatabaseServer> server_;
};

INSTANTIATE_TEST_SUITE_P(EveryServer, StoredProcedures, testing::Values("server", "mariadb"),
                         [](const auto& info) { return info.param; });

TEST_P(StoredProcedures, PassArgumentsAndReceiveOutValues) {
  const std::unique_ptr<WindowlessApp> app = Connect(GetParam());
  // The first argument is an expression: 2 + 3 gives 5, n becomes 1.5 + 5 = 6.5 and s becomes
  // 'x5'. Adding a day to May 31 crosses into June and keeps the time, and the 4 in n is replaced
  // by NULL. The second procedure is called with its schema or database in front of the name.
  app->ExpectValues({
      {"Set n = 1.5"},
      {"SqlPLSQLCommand(h, 'adjust(2 + 3, n, s)')", "1"},
      {"n", "6.5"},
      {"s", "x5"},
      {"Set d = 1994-05-31-14.30.00"},
      {"Set n = 4"},
      {Format("SqlPLSQLCommand(h, '%s.later(d, n)')", isPostgres() ? "public" : "test"), "1"},
      {"d = 1994-06-01-14.30.00 AND n = NUMBER_Null", "1"},
  });
  if (!isPostgres()) return;
  // Two text arguments select the other overload, and the name is found in spite of its capital
  // letter. The comma inside the quotes does not separate arguments: 'b,c' is appended to 'a' as
  // one value.
  app->ExpectValues({
      {"Set s = 'a'"},
      {"SqlPLSQLCommand(h, 'Adjust(\\'b,c\\', s)')", "1"},
      {"s", "ab,c"},
  });
}

TEST_P(StoredProcedures, GiveTheDatabasesErrorsToThePolicy) {
  Connect(GetParam())
      ->ExpectValues({
          {"SqlPLSQLCommand(h, 'fail(0)')", "0"},
          {"heard > 20000", "1"},
      });
}

TEST_P(StoredProcedures, RefuseCommandsThatFitNoOverload) {
  // Each command is paired with the text that its box must begin with. A literal cannot take the
  // place of a parameter that returns a value. The underscore in adj_st must not match any
  // character, and the command with DROP TABLE is looked up as a name and not run.
  const std::pair<const char*, const char*> cases[] = {
      {"adjust", "No left parenthesis in PL/SQL expression."},
      {"adjust(5, n", "No right parenthesis in PL/SQL expression."},
      {"adjust(5, n +, s)", "Illegal PL/SQL expression, parameter #2."},
      {"adjust(h, n, s)", "Illegal PL/SQL datatype, parameter #1."},
      {"later(1994-05-31, n)", "PL/SQL parameter #1 cannot be a receive variable."},
      {"later(s, n)",
       "PL/SQL parameter #1 datatype mismatch.  Tessaline parameter is String, "
       "PL/SQL parameter is Date/Time."},
      {"later(list, n)", "PL/SQL array vs. scalar mismatch, parameter #1."},
      {"later(d)", "PL/SQL parameter count mismatch."},
      {"later(d, n, n)", "PL/SQL parameter count mismatch."},
      {"nothing(1)", "No PL/SQL function match."},
      {"adj_st(5, n, s)", "No PL/SQL function match."},
      {"later; DROP TABLE kept; --(d, n)", "No PL/SQL function match."},
  };
  for (const auto& [command, box] : cases) {
    EXPECT_THAT(Refusal(command), HasSubstr(Format("SQL Error:\r\n%s\r\n", box))) << command;
  }
  // PostgreSQL's driver describes numeric[] as numeric, and other arrays as of no type.
  if (isPostgres()) {
    EXPECT_THAT(Refusal("scale(list, 2, days, names)"),
                HasSubstr("PL/SQL array vs. scalar mismatch, parameter #1."));
  }
  // The loop adds 255 arguments and the last line one more, which makes 256. The refusal is about
  // that number, not about the two parameters that later has.
  std::string many = "later(";
  for (int i = 0; i < 255; ++i) many += "1, ";
  EXPECT_THAT(Refusal(many + "1)"), HasSubstr("Too many PL/SQL parameters."));
  // The count succeeds only if kept still exists, so none of the commands above reached the
  // database as SQL.
  Connect(GetParam())->ExpectValues({{"SqlImmediate('SELECT count(*) INTO :n FROM kept')", "1"}});
}

TEST(StoredProceduresWithArrays, SendEveryElementAndTakeBackWhatComes) {
  const ProcedureDatabase database;
  // Four elements go out and the NULL among them stays NULL, while the others come back doubled.
  // The array days is empty before the call and has four elements after it, two dates and two
  // NULLs. The second name comes back shorter than it went, and the variable takes the shorter
  // text.
  Connect("procedures")
      ->ExpectValues({
          {"Set list[0] = 1.5"},
          {"Set list[1] = 31"},
          {"Set list[2] = 40"},
          {"Set list[3] = NUMBER_Null"},
          {"Set names[1] = 'ann'"},
          {"Set names[2] = 'a longer name'"},
          {"SqlPLSQLCommand(h, 'scale(list, 2, days, names)')", "1"},
          {"list[0] = 3 AND list[1] = 62 AND list[2] = 80 AND list[3] = NUMBER_Null", "1"},
          {"days[0] = 1994-05-01-14.30.00 AND days[1] = 1994-05-31-14.30.00", "1"},
          {"days[2] = DATETIME_Null AND days[3] = DATETIME_Null", "1"},
          {"names[1] || '/' || names[2]", "ANN/A LONGER"},
      });
}

TEST(StoredProcedureDates, ReadTheDatabasesSevenBytes) {
  // The first case shows the encoding: 119 and 194 less 100 each give 19 and 94, month and day
  // stand as they are, and 15, 31 and 6 less 1 each give 14.30.05. A year below zero is shown as
  // 0000, and hour 24 is let through. Month 13, day 0, hour 25 and minute 60 each give an empty
  // text.
  const std::pair<std::array<uint8_t, kPlsqlDateSize>, const char*> cases[] = {
      {{119, 194, 5, 31, 15, 31, 6}, "1994-05-31-14.30.05.000000"},
      {{100, 101, 1, 1, 1, 1, 1}, "0001-01-01-00.00.00.000000"},
      {{99, 99, 12, 31, 25, 60, 60}, "0000-12-31-24.59.59.000000"},
      {{119, 194, 13, 1, 1, 1, 1}, ""},
      {{119, 194, 5, 0, 1, 1, 1}, ""},
      {{119, 194, 5, 1, 26, 1, 1}, ""},
      {{119, 194, 5, 1, 1, 61, 1}, ""},
  };
  for (const auto& [date, text] : cases) EXPECT_EQ(PlsqlDateToText(date), text) << text;
}

// It has no stored procedures: the command is refused before anything is asked of it, and the
// handle keeps the statement that it had.
TEST(StoredProceduresOfSqlite, AreRefusedBeforeTheDatabaseIsAsked) {
  const std::unique_ptr<WindowlessApp> app = Connect("shop");
  app->ExpectValues({{"SqlPrepare(h, 'SELECT 7 INTO :n')", "1"}});
  EXPECT_EQ(app->Evaluate("SqlPLSQLCommand(h, 'adjust(5, n, s)')"), "halted");
  EXPECT_THAT(app->TakeBoxes(), HasSubstr("SQL Error:\r\nNot a PL/SQL Oracle database.\r\n"));
  // The value 7 can only come from the statement prepared before the refusal, and h can still run
  // it after the halt.
  app->ExpectValues({{"SqlExecute(h) AND SqlFetchNext(h, heard)", "1"}, {"n", "7"}});
}

}  // namespace
}  // namespace parlotte
