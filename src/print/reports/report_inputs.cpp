/*
 * Turns a list of names into compiled inputs whose values can be asked for again and again. The
 * list is first split as a whole, and then each name is compiled twice: once to learn its type,
 * and once as an assignment to a slot of that type. Evaluating an input runs the second piece of
 * code into a temporary slot and reads the result from there. The first name that fails ends the
 * parsing.
 */
#include "print/reports/report_inputs.h"

#include <array>

#include "language/compiler/text_compiler.h"

namespace parlotte {
namespace {

constexpr size_t kLongestName = 100;
constexpr std::string_view kFirstLeading = ":\t\n\v\f\r ";
constexpr std::string_view kLaterLeading = ": ,\n\r\t";
constexpr std::string_view kEnding = ",\t\n\v\f\r ";

std::optional<CompiledText> CompileQuietly(const std::string& text, HITEM context,
                                           ValueClass slotClass) {
  const TextOptions options{
      .context = context, .quiet = true, .sqlReferences = true, .slot = {0, slotClass}};
  auto result = CmpCompileText(text, TextKind::kSet, options);
  auto* compiled = std::get_if<CompiledText>(&result);
  return compiled ? std::optional(std::move(*compiled)) : std::nullopt;
}

// Holds one value of a class, and gives up the string that it may hold.
class Slot {
 public:
  explicit Slot(ValueClass valueClass) : valueClass_(valueClass) {}
  ~Slot() {
    if (valueClass_ == ValueClass::kString) StoreValue(bytes_, valueClass_, Value(StringRef()));
  }
  // A copy would hold the same string, and both destructors would give it up.
  Slot(const Slot&) = delete;
  Slot& operator=(const Slot&) = delete;

  Bytes bytes() { return bytes_; }
  Value Get() const { return LoadValue(bytes_, valueClass_); }

 private:
  ValueClass valueClass_;
  std::array<uint8_t, NumberValue::kSize> bytes_{};
};

}  // namespace

std::optional<std::vector<std::string>> RptSplitInputNames(std::string_view list) {
  std::vector<std::string> names;
  size_t at = 0;
  while (true) {
    const std::string_view leading = names.empty() ? kFirstLeading : kLaterLeading;
    at = list.find_first_not_of(leading, at);
    if (at == std::string_view::npos) break;
    const size_t end = std::min(list.find_first_of(kEnding, at), list.size());
    // A delimiter that was not skipped ends the list without an error. This happens at a comma
    // before the first name, and at \v or \f before a later one: ",a" gives no names, while "a,,b"
    // gives two.
    if (end == at) break;
    // A name of 101 characters or a 501st name refuses the whole list, not just the excess.
    if (end - at > kLongestName || names.size() == kMostReportInputs) return std::nullopt;
    names.emplace_back(list.substr(at, end - at));
    at = end;
  }
  return names;
}

std::optional<ReportInput> ReportInput::Compile(const std::string& name, HITEM context) {
  // Assigning the variable to itself tells its type, which its slot must have too.
  const std::optional<CompiledText> probe = CompileQuietly(name + "=" + name, context, {});
  if (!probe) return std::nullopt;
  // The slot's class comes from the probe, so Evaluate can later read the slot back with the same
  // class.
  const std::optional<CompiledText> move =
      CompileQuietly("__B=" + name, context, probe->valueClass);
  if (!move) return std::nullopt;
  return ReportInput(name, move->block, probe->valueClass, move->literals);
}

Value ReportInput::Evaluate() const {
  Slot slot(valueClass_);
  code_.Evaluate(ValueClass::kNone, slot.bytes());
  // The value is loaded before the slot's destructor runs, which clears a string from the slot.
  return slot.Get();
}

ReportInputs RptParseInputNames(std::string_view list, HITEM context) {
  ReportInputs result;
  const std::optional<std::vector<std::string>> names = RptSplitInputNames(list);
  if (!names) {
    // failedNumber stays 0, which tells a refused list from a name that did not compile.
    result.ok = false;
    return result;
  }
  for (const std::string& name : *names) {
    std::optional<ReportInput> input = ReportInput::Compile(name, context);
    if (!input) {
      result.ok = false;
      // Only the names before this one are in the vector: with two compiled, the third is at fault
      // and the number is 3.
      result.failedNumber = result.inputs.size() + 1;
      result.failedName = name;
      return result;
    }
    result.inputs.push_back(std::move(*input));
  }
  return result;
}

}  // namespace parlotte
