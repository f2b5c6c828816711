/*
 * Builds a program from short text, opens the compiled file and lets tests run it or evaluate
 * single statements. VexOutline sorts the lines into an outline, which the constructor compiles to
 * a file and reads back into slot_. Run prepares and starts the application. Evaluate and ErrorIn
 * share Compile, one to execute the code and the other just to get the error. Compile messages and
 * message boxes are gathered as lines in two strings.
 */
#include "harness/language/vex_app.h"

#include <gtest/gtest.h>

#include "appfile/app_file.h"
#include "base/text.h"
#include "base/words.h"
#include "harness/appfile/text_outline_fixture.h"
#include "language/compiler/make_application.h"
#include "language/compiler/text_compiler.h"
#include "language/interpreter/errors.h"
#include "language/interpreter/evaluator.h"
#include "language/interpreter/run.h"
#include "outline/outlines.h"
#include "services/message_box.h"
#include "services/non_local_exit.h"

namespace parlotte {
namespace {

constexpr std::string_view kFile = "C:\\program.run";

void AddLine(std::string& lines, std::string_view line) {
  if (!lines.empty()) lines += '\n';
  lines += line;
}

// A line of a ".data" block.
bool IsHexLine(std::string_view line) {
  // Matches an offset of exactly four upper-case hex digits and a colon, such as "0020:".
  const size_t colon = line.find(':');
  return colon == 4 &&
         line.substr(0, colon).find_first_not_of("0123456789ABCDEF") == std::string_view::npos;
}

bool IsWindow(std::string_view line) {
  // Goes by the words before the colon, so "Form Window: frmMain" is a window but "Form Window
  // Class: Page" is not.
  const std::string_view keyword = line.substr(0, line.find(':'));
  return keyword.ends_with(" Window") || keyword == "Dialog Box";
}

std::variant<CompiledText, CompileError> Compile(std::string_view text, HITEM context) {
  // A text with none of these prefixes is compiled as an expression. The prefix is cut off, as the
  // kind already tells the compiler what it was.
  TextKind kind = TextKind::kExpression;
  if (ConsumePrefix(text, "Set ")) kind = TextKind::kSet;
  if (ConsumePrefix(text, "Call ")) kind = TextKind::kCall;
  if (ConsumePrefix(text, "Return ")) kind = TextKind::kReturn;
  return CmpCompileText(text, kind, {.context = context, .quiet = true});
}

std::string ToText(const Value& value, ValueClass valueClass) {
  switch (valueClass) {
    case ValueClass::kNone: return {};
    case ValueClass::kNumber:
    case ValueClass::kDateTime: return NumToText(value.number());
    case ValueClass::kString: return std::string(value.string().text());
    default: return std::to_string(value.integer());
  }
}

}  // namespace

std::string NumberFunction(std::string_view name, std::string_view parameter,
                           const std::vector<std::string_view>& locals, std::string_view actions) {
  // Begins with a line break, and the actions are put straight after the word "Actions", so they
  // must begin with one too.
  std::string function = "\n      Function: " + std::string(name) +
                         "\n        Parameters\n          Number: " + std::string(parameter) +
                         "\n          Number: op\n        Local variables\n";
  for (const std::string_view local : locals)
    function += "          Number: " + std::string(local) + "\n";
  return function + "        Actions" + std::string(actions) + "\n";
}

std::string VexOutline(std::string_view program) {
  std::string settings;
  std::string globals = "Global Declarations\n";
  std::string windows;
  std::string* section = &globals;
  std::optional<size_t> margin;
  for (std::string_view line : SplitLines(program)) {
    if (Trim(line).empty()) continue;
    if (!margin) margin = line.find_first_not_of(' ');
    // Takes off the margin of the first line, but from a line further left just the blanks it has.
    line.remove_prefix(std::min(*margin, line.find_first_not_of(' ')));
    // Data lines follow the item before them, so they stay in the current section and get no
    // indentation.
    if (line.starts_with('.') || IsHexLine(line)) {
      section->append(line).append("\n");
      continue;
    }
    if (!line.starts_with(' ')) {
      // A line at the margin chooses the section for itself and for the indented lines after it.
      section = IsWindow(line) ? &windows : line == "Design-time Settings" ? &settings : &globals;
    }
    // Globals go one level deeper, below the "Global Declarations" line that begins their section.
    section->append(section == &globals ? "  " : "").append(line).append("\n");
  }
  // The sections come out in this fixed order, however the program mixes them.
  return OutlineText(settings + globals + windows);
}

VexApp::VexApp(std::string_view program)
    : boxRoute_(Services().boxRoute, [this](std::string_view text, uint16_t style) -> int {
        AddLine(boxes_, text);
        // The button bits are masked out first, so an icon flag in the style does not hide a
        // Yes/No box.
        return (style & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK;
      }) {
  const auto onError = [this](uint32_t, std::string_view text) { AddLine(errors_, text); };
  // If the compile fails, slot_ stays kNone, which is what loaded() tests.
  if (MakeApplication(VexOutline(program), kFile, onError)) slot_ = AppFileRead(kFile);
}

VexApp::~VexApp() {
  // The run has to end before the outline that it works on is freed.
  if (ExecIsRunning()) ExecRunStop();
  OutFreeOutline(slot_);
}

bool VexApp::Run() {
  // Clears a halt left by an earlier run before a new one is prepared.
  ExecClearHalt();
  if (!loaded() || !ExecPrepareRun()) return false;
  ExecRunStart();
  return true;
}

std::string VexApp::Evaluate(std::string_view text) {
  const auto result = Compile(text, HITEM{});
  if (const auto* error = std::get_if<CompileError>(&result)) {
    return "error " + std::to_string(Raw(error->id));
  }
  const auto& code = std::get<CompiledText>(result);
  const bool isStatement = text.starts_with("Set ") || text.starts_with("Call ");
  // A statement is evaluated for no value, so its text is empty when it succeeds.
  const ValueClass valueClass = isStatement ? ValueClass::kNone : code.valueClass;
  // Stays as it is if a non-local exit leaves the lambda before the assignment.
  std::string value = "halted";
  ExcCatch([&] { value = ToText(LoadedCode(code.block).Evaluate(valueClass), valueClass); });
  return value;
}

void VexApp::ExpectValues(const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    EXPECT_EQ(Evaluate(step.text), step.value) << step.text;
    // TakeBoxes also empties the collection, so a box is blamed on the step that raised it and not
    // on later ones.
    EXPECT_EQ(TakeBoxes(), "") << step.text;
  }
}

int VexApp::ErrorIn(std::string_view text, std::string_view scope) {
  const auto result = Compile(text, ItemNamed(scope));
  const auto* error = std::get_if<CompileError>(&result);
  return error ? Raw(error->id) : 0;
}

HITEM VexApp::ItemNamed(std::string_view name) const {
  const std::vector<Symbol> symbols = SymLookup(name);
  // Takes the first symbol if several scopes declare the name. An unknown name gives a null handle
  // and does not fail the test.
  return symbols.empty() ? HITEM{} : symbols.front().item;
}

std::string VexApp::TakeBoxes() { return std::exchange(boxes_, {}); }

}  // namespace parlotte
