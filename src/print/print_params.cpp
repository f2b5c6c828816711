/*
 * Keeps the print settings in the program-wide print state and guards them with a table that gives
 * each one its number, default and rule. Reading and setting by number search the table first, so
 * an unknown number never reaches the storage. A set then passes its value through the rule, which
 * may alter or refuse it. The read by enum value goes straight to the storage.
 */
#include "print/print_params.h"

#include "print/print_state.h"

namespace parlotte {
namespace {

constexpr int16_t kHighestMargin = 31999;

enum class Rule { kFlag, kPositive, kMargin, kAny };

struct ParamEntry {
  PrintParam param;
  int16_t defaultValue;
  Rule rule;
};

constexpr ParamEntry kEntries[] = {
    {PrintParam::kDraftMode, 0, Rule::kFlag},    {PrintParam::kCopyCount, 1, Rule::kPositive},
    {PrintParam::kMarginLeft, 0, Rule::kMargin}, {PrintParam::kMarginTop, 0, Rule::kMargin},
    {PrintParam::kPrintAll, 1, Rule::kFlag},     {PrintParam::kFromPage, 1, Rule::kAny},
    {PrintParam::kToPage, 1, Rule::kAny},        {PrintParam::kShowFormPageRect, 0, Rule::kFlag},
};

const ParamEntry* FindEntry(int n) {
  for (const ParamEntry& entry : kEntries) {
    if (static_cast<int>(entry.param) == n) return &entry;
  }
  return nullptr;
}

// The enum value is itself the index, so the array needs ten slots for the highest number, 9.
int16_t& Slot(PrintParam which) { return PrintGlobals().params.at(static_cast<size_t>(which)); }

// The result may differ from the value given: a flag of 5 is stored as 1. A copy count of 0 and
// margins of -1 or 32000 give nothing.
std::optional<int16_t> Accept(Rule rule, int16_t value) {
  switch (rule) {
    case Rule::kFlag: return static_cast<int16_t>(value != 0);
    case Rule::kPositive: return value > 0 ? std::optional(value) : std::nullopt;
    case Rule::kMargin:
      return value >= 0 && value <= kHighestMargin ? std::optional(value) : std::nullopt;
    case Rule::kAny: return value;
  }
  return std::nullopt;
}

}  // namespace

PrintParams DefaultPrintParams() {
  // Zeroes the slots that no entry names, 0 and 2.
  PrintParams params{};
  for (const ParamEntry& entry : kEntries)
    params.at(static_cast<size_t>(entry.param)) = entry.defaultValue;
  return params;
}

std::optional<int16_t> PrtGetParam(int n) {
  const ParamEntry* entry = FindEntry(n);
  return entry ? std::optional(Slot(entry->param)) : std::nullopt;
}

bool PrtSetParam(int n, int16_t value) {
  const ParamEntry* entry = FindEntry(n);
  if (!entry) return false;
  const std::optional<int16_t> accepted = Accept(entry->rule, value);
  if (accepted) Slot(entry->param) = *accepted;
  return accepted.has_value();
}

void PrtSetParamDefaults() { PrintGlobals().params = DefaultPrintParams(); }

int16_t PrtParam(PrintParam which) { return Slot(which); }

}  // namespace parlotte
