// Compiles any text as every kind of statement, in every kind of scope.
#include "harness/base/test_files.h"
#include "harness/language/vex_app.h"
#include "language/compiler/text_compiler.h"

namespace parlotte {
namespace {

// The names that CompileEverywhere looks up as scopes are declared here, so one renamed here must
// change in its list too. Class C derives from B and B from A, and window w is of class C, so that
// text compiled in w can meet inherited members such as m, g and a.
constexpr std::string_view kProgram = R"(
  Constants
    User
      String: K = 'k'
  Variables
    Number: n
    String: s[*]
    Date/Time: d
    Window Handle: h
    Object: o[2]
      Class: B
  Class Definitions
    Functional Class: A
      Instance Variables
        Number: m
      Functions
        Function: g
    Functional Class: B
      Derived From
        Class: A
      Instance Variables
        Object: a
          Class: A
    Form Window Class: C
      Derived From
        Class: B
      Contents
        Child Table: t
          Contents
            Column: c
      Message Actions
        On VEM_Click
  Internal Functions
    Function: f
      Parameters
        Receive Number: r
        Object: p
          Class: A
  MDI Window: mdi
    Contents
      Form Window: w
        Class: C
        Contents
          Data Field: e
        Window Parameters
          Receive String: q
)";

void CompileEverywhere(std::string_view text) {
  static const ScratchHome home;
  // Compiled at the first input and kept for the rest of the process; home comes first, so the
  // scratch directory exists before the program loads.
  static const VexApp& app = *new VexApp(kProgram);
  if (!app.loaded()) std::abort();

  const TextOptions plain{.quiet = true};
  // These three kinds are compiled with no scope item; their results, like those below, are
  // dropped, since only a crash counts.
  for (TextKind kind : {TextKind::kCondition, TextKind::kCall, TextKind::kReturn}) {
    CmpCompileText(text, kind, plain);
  }
  for (std::string_view scope : {"f", "g", "C", "c", "w", "e", "mdi"}) {
    const HITEM context = app.ItemNamed(scope);
    CmpCompileText(text, TextKind::kExpression, {.context = context, .quiet = true});
    CmpCompileText(text, TextKind::kSet, {context, true, true, {0, ValueClass::kNumber}});
  }
}

}  // namespace
}  // namespace parlotte

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  parlotte::CompileEverywhere(parlotte::ConstBytes(data, size).Chars());
  return 0;
}
