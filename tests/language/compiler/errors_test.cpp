// Every fault that the compiler reports.
#include <gmock/gmock.h>

#include "base/format.h"
#include "base/text.h"
#include "harness/base/test_files.h"
#include "harness/language/vex_app.h"

namespace parlotte {
namespace {

using testing::HasSubstr;

std::string Repeat(std::string_view text, size_t count) {
  std::string result;
  while (count-- > 0) result += text;
  return result;
}

struct StatementCase {
  std::string statement;
  int error;  // 0 for none
};

// Compiles each as a statement of a window, class or function, or else of the application.
void ExpectErrors(VexApp& app, std::string_view scope, const std::vector<StatementCase>& cases) {
  for (const auto& [statement, error] : cases) {
    EXPECT_EQ(app.ErrorIn(statement, scope), error) << statement.substr(0, 80) << " in " << scope;
  }
}

constexpr std::string_view kDeclarations = R"(
  Constants
    User
      Number: ONE = 1
  Variables
    Number: n
    Number: a[3]
    String: s
    Date/Time: d
    Window Handle: h
    Object: o
      Class: Base
    Object: other
      Class: Other
  Internal Functions
    Function: f
      Parameters
        Number: x
    Function: Takes
      Returns
        String:
      Parameters
        Receive Number: r
        Number: list[*]
        Object: p
          Class: Base
  Class Definitions
    Functional Class: Base
      Instance Variables
        Number: m
      Functions
        Function: g
    Functional Class: Other
      Instance Variables
        Number: m
    Functional Class: Both
      Derived From
        Class: Base
        Class: Other
    Pushbutton Class: Clicker
      Message Actions
        On VEM_Click
    Pushbutton Class: Clicker2
      Message Actions
        On VEM_Click
    Pushbutton Class: TwoClickers
      Derived From
        Class: Clicker
        Class: Clicker2
      Message Actions
        On VEM_Click
    Form Window Class: Framed
      Tool Bar
        Contents
          Pushbutton: dfSame
          Pushbutton: pbTool
      Contents
        Data Field: dfFramed
        Child Table: tblFramed
      Instance Variables
        Number: framed
      Functions
        Function: Draw
  Form Window: frmA
    Contents
      Data Field: dfSame
      Data Field: dfMixed
      Pushbutton: pbPlain
      Pushbutton: pbClicker
        Class: Clicker
      Child Table: tbl
        Contents
          Column: col
            Data Type: Number
    Window Parameters
      Receive Number: shared
    Window Variables
      Number: twice
      Window Handle: hInner
      Object: held
        Class: Base
    Functions
      Function: Own
  Form Window: frmB
    Contents
      Data Field: dfSame
      Data Field: dfMixed
        Data Type: Number
    Window Variables
      Number: twice
  MDI Window: mdi
    Contents
      Form Window: frmChild
        Window Variables
          Number: inChild
)";

class VexStatementErrors : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(app_.loaded()) << app_.errors(); }

  VexApp app_{kDeclarations};
};

TEST_F(VexStatementErrors, InTokensAndSyntax) {
  ExpectErrors(app_, "",
               {
                   {"n $ 1", 3001},
                   {"'" + Repeat("x", 7999) + "'", 0},
                   {"'" + Repeat("x", 8000) + "'", 3004},
                   {"1994-13-01", 3009},
                   {"0x", 3010},
                   {"0x123456789", 3010},
                   {"1.2.3", 3010},
                   {R"('open\')", 3018},
                   {"eLsE", 3120},
                   {"ORDER", 3111},
                   {Repeat("x", 32), 3111},
                   {Repeat("x", 33), 3122},
                   {"f(1 2)", 3005},
                   {"f(1,)", 3005},
                   {"Set n 1", 3006},
                   {"Set tbl#n = 1", 3006},
                   {"n : n", 3007},
                   {"a[1", 3011},
                   {"a[]", 3106},
                   {"", 3157},
                   {"Return ", 3157},
                   {"Set n =", 3157},
                   {"f(", 3157},
                   {"n <> 1", 3157},
                   {"tbl#n", 3157},
                   {"Call f", 3158},
                   {"Call f(1) f(1)", 3158},
                   {Repeat("(", 97) + "1" + Repeat(")", 97), 0},
                   {Repeat("(", 98) + "1" + Repeat(")", 98), 3158},
                   {"1" + Repeat(" + 1", 86), 0},
                   {"1" + Repeat(" + 1", 87), 3019},
                   {"1" + Repeat(" OR 1", 300), 3019},
                   {"1" + Repeat(" + 1", 50000), 3019},
                   {"o.(..m)", 3144},
               });
}

TEST_F(VexStatementErrors, InTypes) {
  ExpectErrors(app_, "",
               {
                   {"Set n = n = TRUE + 1", 0},
                   {"Set f(1) = 1", 3013},
                   {"Set ONE = 2", 3013},
                   {"d * 2", 3100},
                   {"1 - d", 3100},
                   {"NOT frmA", 3101},
                   {"s = 1", 3102},
                   {"h < h", 3102},
                   {"frmA = frmB", 3102},
                   {"o = o", 3102},
                   {"s || 1", 3103},
                   {"n[1]", 3105},
                   {"a[s]", 3106},
                   {"Set a[2] = s", 3109},
                   {"Set pbPlain = 1", 3109},
                   {"Set h = frmA.dfSame", 0},
                   {"-s", 3121},
                   {"Return s", 3127},
                   {"Set o = o", 3160},
                   {"f + 1", 3191},
                   {"Set a = 1", 3427},
               });
  ExpectErrors(app_, "Takes", {{"Return s", 0}, {"Return 1", 3127}});
}

TEST_F(VexStatementErrors, InReferences) {
  ExpectErrors(app_, "",
               {
                   {"nope", 3111},
                   {"N", 3111},
                   {"x", 3111},
                   {"f.x", 3111},
                   {"__I", 3111},
                   {"twice", 3126},
                   {"frmB.twice + col + h.twice + h.(frmA.twice)", 0},
                   {"Base.m", 3129},
                   {"h.dfSame", 0},
                   {"h.dfMixed", 3134},
                   {"h.n", 3135},
                   {"h.pbTool", 3135},
                   {"MyValue", 3138},
                   {"h.hInner.twice", 3146},
                   {"h.held.m", 3147},
                   {"tbl#1 + 1", 0},
                   {"tbl#2 || ''", 0},
                   {"tbl#0", 3149},
                   {"n#1", 3150},
                   {"h.frmChild", 3155},
                   {"h.mdi.frmChild.inChild", 3155},
                   {"h.frmA", 3186},
                   {"h.Clicker", 3186},
                   {"o.Base.m", 3192},
                   {"a.m", 3194},
                   {"Framed.dfFramed", 3199},
                   {"h.Framed.dfFramed", 0},
                   {"h.Base.m", 3209},
               });
  ExpectErrors(app_, "frmA", {{"twice", 0}, {"Base.m", 3212}});
  ExpectErrors(app_, "pbClicker", {{"MyValue", 0}, {"Base.m", 3131}});
  ExpectErrors(app_, "Other", {{"Base.m", 3133}, {"MyValue", 3140}});
  ExpectErrors(app_, "Both", {{"m", 3148}, {"Base.m + Other.m", 0}});
}

TEST_F(VexStatementErrors, InCalls) {
  ExpectErrors(app_, "",
               {
                   {"VexShowWindow(1)", 3015},
                   {"Takes(n, a, o)", 0},
                   {"Takes(1, a, o)", 3017},
                   {"Takes(ONE, a, o)", 3017},
                   {"VexSendClassMessage(VEM_Click, 0, 0)", 3024},
                   {"f()", 3110},
                   {"f(1, 2)", 3110},
                   {"VexCreateWindow(frmA, h)", 3110},
                   {"nope()", 3112},
                   {"n()", 3112},
                   {"f(s)", 3113},
                   {"f(a)", 3113},
                   {"Takes(n, n, o)", 3113},
                   {"Takes(n, a, other)", 3113},
                   {"VexCreateWindow(frmA, h, n) = VexCreateWindow(s, h)", 0},
                   {"VexCreateWindow(frmA, h, a[0])", 3152},
                   {"VexCreateWindow(s, h, n)", 3154},
                   {"VexModalDialogFromStr(s, h, n)", 3154},
                   {"h.Own()", 3165},
                   {"o..g()", 3166},
                   {"..f(1)", 3167},
                   {"Framed..Draw()", 3168},
               });
  ExpectErrors(app_, "f", {{"VexCreateWindow(frmA, h, x)", 3152}});
  ExpectErrors(app_, "frmA", {{"Takes(shared, a, o)", 3185}});
  ExpectErrors(app_, "pbClicker",
               {
                   {"VexSendClassMessage(VEM_Click, 0, 0)", 0},
                   {"VexSendClassMessage(n, 0, 0)", 3107},
                   {"VexSendClassMessageNamed(frmA, VEM_Click, 0, 0)", 3130},
                   {"VexSendClassMessageNamed(Clicker2, VEM_Click, 0, 0)", 3131},
                   {"VexSendClassMessage(VEM_Create, 0, 0)", 3136},
               });
  ExpectErrors(app_, "TwoClickers",
               {
                   {"VexSendClassMessageNamed(Clicker2, VEM_Click, 0, 0)", 0},
                   {"VexSendClassMessage(VEM_Click, 0, 0)", 2059},
                   {"VexSendClassMessage(VEM_Create, 0, 0)", 3137},
               });
}

// A program on one line: each "/" starts a line, and each ">" indents it by a level.
std::string Unfold(std::string_view program) {
  return ReplaceAll(ReplaceAll(program, "/", "\n"), ">", "  ");
}

std::string Numbered(std::string_view line, int count) {
  std::string lines;
  for (int number = 0; number < count; ++number) lines += Format(line, number);
  return lines;
}

TEST(VexDeclarationErrors, AreReportedWithTheirTexts) {
  PutFile(ScratchPath("drive_c/notes.txt"), "no icon at all");
  const std::string action = "Application Actions/>On VEM_AppStartup/>>";
  const std::string constant = "Constants/>User/>>Number: ";
  const std::string classes = "Class Definitions/>Functional Class: ";
  const std::string lateBase = classes +
                               "A/>>Functions/>>>Function: f/>>>>Parameters/>>>>>Number: n"
                               "/>>>>Actions/>>>>>Call ..f(1)/>Functional Class: ";
  const std::string override = lateBase + "B/>>Derived From/>>>Class: A/>>Functions/>>>Function: f";
  const std::string external = "External Functions/>Library name: ";
  const std::string takes =
      external + "x.dll/>>Function: f/>>>Export Ordinal: 1/>>>Parameters/>>>>";

  const std::vector<std::pair<std::string, std::string_view>> cases = {
      {action + "Set n = nope", "referenced from current location: n"},
      {action + "Loop/>>>Else", "Else or Else If statement is not preceded by If statement."},
      {action + "While TRUE/>>>Break named", "Break with no loop or corresponding loop name."},
      {action + "Select Case 'x'", "Numeric required."},
      {action + "Select Case 1/>>>Case wParam", "constant or numeric value is required here."},
      {"Application Actions/>On wParam", "constant or numeric value is required here."},
      {"Application Actions/>On VEM_User/>On 0x4000", "Duplicate ON message."},
      {constant + "A", "Constant declaration has no '=', assigning a value."},
      {constant + "A = B/>>Number: B = 1", "Constant expression expected or undefined value"},
      {constant + "A = wParam", "Constant expression expected or undefined value"},
      {constant + "A = 'x'", "Data type mismatch"},
      {"Variables/>Number: n/>String: n", "Duplicate symbol."},
      {"Variables/>Number: VexQuit", "Duplicate symbol."},
      {"Variables/>Number: two words", "Illegal symbol."},
      {"Variables/>Number: glued!", "Illegal symbol."},
      {"Variables/>Number: " + Repeat("x", 33), "Illegal symbol."},
      {"Form Window:", "Illegal symbol."},
      {"Variables/>Number: a[5:1]", "badly formed array bounds.\nError compiling variables"},
      {"Variables/>Number: a[1,2]", "Missing or badly formed array bounds."},
      {"Variables/>Number: a[0:2147483647]", "Missing or badly formed array bounds."},
      {"Variables" + Numbered("/>Number: n%d", 5100), "Error compiling variables"},
      {"Internal Functions/>Function: f/>>Parameters" + Numbered("/>>>Number: n%d", 75) +
           "/>>Actions/>>>Call f()",
       "This function defines too many parameters."},
      {"Variables/>Object: o/>>Class: Nope", "Class is not defined: Nope"},
      {classes + "A/>>Derived From/>>>Class: Nope", "Nope\nError compiling classes."},
      {classes + "A/>>Derived From/>>>Class: B/>Functional Class: B/>>Instance Variables"
                 "/>>>Object: o/>>>>Class: A",
       "Circularly defined class.\r\n\r\nA is derived from B\r\nB contains A (as instance "
       "variable, o)\r\n"},
      {override, "from its base class, A.\r\n\r\nMismatch in :Parameter Count"},
      {override + "/>>>>Parameters/>>>>>Number: n[*]", "Mismatch in :Parameter Number 1"},
      {override + "/>>>>Returns/>>>>>String:", "Mismatch in :Return Type"},
      {lateBase + "B/>>Derived From/>>>Class: A/>>Instance Variables/>>>Number: f",
       "Symbol defined by B is not a function"},
      {classes + "A/>>Instance Variables/>>>Number: f/>Functional Class: B/>>Derived From"
                 "/>>>Class: A/>>Functions/>>>Function: f/>>>>Actions/>>>>>Call ..f()",
       "Symbol inherited from A is not a function"},
      {lateBase + "B/>>Derived From/>>>Class: A/>Functional Class: C/>>Derived From/>>>Class: A"
                  "/>>>Class: B",
       "Class, C, inherits a late-bound function, f, from two direct base classes, A and B."},
      {"Class Definitions" +
           Numbered("/>Pushbutton Class: P%d/>>Message Actions/>>>On VEM_Click", 2) +
           "/>Pushbutton Class: Q/>>Derived From/>>>Class: P0/>>>Class: P1",
       "P0:VEM_Click, P1:VEM_Click"},
      {external + "absent.dll/>>Function: f", "Cannot find external library."},
      {external + "kernel.exe/>>Function: Absent", "Cannot find function within external library."},
      {external + "kernel.exe/>>Function:", "Function name is not specified."},
      {external + "/>>Function: f", "Library name is not specified."},
      {takes + "struct", "Empty struct parameter in an external function."},
      {takes + "struct/>>>>>String: char[256]", "greater than 0 and less than 256."},
      {"Form Window: frm/>Contents/>>Picture: pic/>>>Storage: Internal", "No picture is defined"},
      {"Form Window: frm/>Contents/>>Pushbutton: pb/>>>Picture File Name: a.gif",
       "of unknown type"},
      {"Form Window: frm/>Contents/>>Pushbutton: pb/>>>Picture File Name: a.bmp",
       "Cannot read file."},
      {"Form Window: frm/>Icon File: absent.ico", "Cannot open icon file."},
      {"Form Window: frm/>Icon File: notes.txt", "Improper icon file format."},
  };
  for (const auto& [program, message] : cases) {
    const VexApp app(Unfold(program));
    EXPECT_FALSE(app.loaded()) << program.substr(0, 200);
    EXPECT_THAT(app.errors(), HasSubstr(std::string(message))) << program.substr(0, 200);
  }
}

TEST(VexDeclarationErrors, AConstantCannotDivideByZero) {
  EXPECT_THAT(VexApp("Constants\n  User\n    Number: A = 1 / 0").errors(),
              HasSubstr("Constant expression expected"));
}

TEST(VexDeclarationErrors, ALongCycleTakesSeveralReports) {
  std::string program = "Class Definitions";
  for (int step = 0; step < 6; ++step) {
    program += Format("/>Functional Class: C%d/>>Derived From/>>>Class: C%d", step, (step + 1) % 6);
  }
  EXPECT_THAT(VexApp(Unfold(program)).errors(),
              HasSubstr("C3 is derived from C4\r\nmore...\r\n\r\n\n"
                        "more...\r\n\r\nC4 is derived from C5\r\nC5 is derived from C0\r\n"));
}

TEST(VexDeclarationErrors, MenusFromTwoBasesAreReportedButCompile) {
  const VexApp app(Unfold("Class Definitions" +
                          Numbered("/>Form Window Class: M%d/>>Menu/>>>Menu Item: x", 2) +
                          "/>Form Window Class: Via/>>Derived From/>>>Class: M1"
                          "/>Form Window Class: Both/>>Derived From/>>>Class: M0/>>>Class: Via"));
  EXPECT_TRUE(app.loaded());
  EXPECT_EQ(
      app.errors(),
      "Object or class, Both, inherits multiple menus, from \r\nM0  and \r\nM1 (through Via).");
}

}  // namespace
}  // namespace parlotte
