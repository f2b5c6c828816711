#include <gmock/gmock.h>

#include "base/format.h"
#include "base/text.h"
#include "harness/builtins/windowless_app.h"
#include "harness/support/postgres_server.h"
#include "harness/support/procedure_driver.h"
#include "sql/plsql_values.h"

namespace parlotte {
namespace {

using testing::HasSubstr;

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

constexpr const char* kProcedures[] = {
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

// A Vex literal of the text.
std::string Quoted(std::string_view text) { return "'" + ReplaceAll(text, "'", "\\'") + "'"; }

std::unique_ptr<WindowlessApp> Connect(std::string_view database) {
  auto app = std::make_unique<WindowlessApp>(kProgram);
  app->Evaluate(Format("Set SqlDatabase = '%s'", database));
  app->Evaluate(Format("Set SqlUser = '%s'", PostgresServer::kUser));
  app->Evaluate(Format("Set SqlPassword = '%s'", PostgresServer::kPassword));
  app->ExpectValues({{"SqlConnect(h)", "1"}});
  return app;
}

class StoredProcedures : public testing::Test {
 protected:
  StoredProcedures() {
    const std::unique_ptr<WindowlessApp> app = Connect("server");
    for (const char* statement : kProcedures) {
      EXPECT_EQ(app->Evaluate(Format("SqlImmediate(%s)", Quoted(statement))), "1") << statement;
    }
    app->ExpectValues({{"SqlCommit(h)", "1"}});
  }

  // The text of the box that the command ends in; it halts the run.
  static std::string Refusal(std::string_view command) {
    const std::unique_ptr<WindowlessApp> app = Connect("server");
    EXPECT_EQ(app->Evaluate(Format("SqlPLSQLCommand(h, %s)", Quoted(command))), "halted")
        << command;
    return app->TakeBoxes();
  }

  PostgresServer server_;
};

TEST_F(StoredProcedures, PassArgumentsAndReceiveOutValues) {
  Connect("server")->ExpectValues({
      {"Set n = 1.5"},
      {"SqlPLSQLCommand(h, 'adjust(2 + 3, n, s)')", "1"},
      {"n", "6.5"},
      {"s", "x5"},
      {"Set s = 'a'"},
      {"SqlPLSQLCommand(h, 'Adjust(\\'b,c\\', s)')", "1"},
      {"s", "ab,c"},
      {"Set d = 1994-05-31-14.30.00"},
      {"Set n = 4"},
      {"SqlPLSQLCommand(h, 'public.later(d, n)')", "1"},
      {"d = 1994-06-01-14.30.00 AND n = NUMBER_Null", "1"},
  });
}

TEST_F(StoredProcedures, GiveTheDatabasesErrorsToThePolicy) {
  Connect("server")->ExpectValues({
      {"SqlPLSQLCommand(h, 'fail(0)')", "0"},
      {"heard > 20000", "1"},
  });
}

TEST_F(StoredProcedures, RefuseCommandsThatFitNoOverload) {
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
      // The driver describes numeric[] as numeric, and other arrays as of no type.
      {"scale(list, 2, days, names)", "PL/SQL array vs. scalar mismatch, parameter #1."},
      {"later(d)", "PL/SQL parameter count mismatch."},
      {"later(d, n, n)", "PL/SQL parameter count mismatch."},
      {"nothing(1)", "No PL/SQL function match."},
      {"adj_st(5, n, s)", "No PL/SQL function match."},
      {"later; DROP TABLE kept; --(d, n)", "No PL/SQL function match."},
  };
  for (const auto& [command, box] : cases) {
    EXPECT_THAT(Refusal(command), HasSubstr(Format("SQL Error:\r\n%s\r\n", box))) << command;
  }
  std::string many = "later(";
  for (int i = 0; i < 255; ++i) many += "1, ";
  EXPECT_THAT(Refusal(many + "1)"), HasSubstr("Too many PL/SQL parameters."));
  Connect("server")->ExpectValues({{"SqlImmediate('SELECT count(*) INTO :n FROM kept')", "1"}});
}

TEST(StoredProceduresWithArrays, SendEveryElementAndTakeBackWhatComes) {
  const ProcedureDatabase database;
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

TEST(StoredProceduresOfSqlite, AreNeverFound) {
  const std::unique_ptr<WindowlessApp> app = Connect("shop");
  EXPECT_EQ(app->Evaluate("SqlPLSQLCommand(h, 'adjust(5, n, s)')"), "halted");
  EXPECT_THAT(app->TakeBoxes(), HasSubstr("No PL/SQL function match."));
}

}  // namespace
}  // namespace parlotte
