#include "print/print_params.h"

#include "print/print_state.h"

namespace parlotte {
namespace {

constexpr int16_t kHighestMargin = 31999;

enum class Rule { kFlag, kPositive, kMargin, kAny };

struct ParamSpec {
  PrintParam param;
  int16_t defaultValue;
  Rule rule;
};

constexpr ParamSpec kSpecs[] = {
    {PrintParam::kDraftMode, 0, Rule::kFlag},    {PrintParam::kCopyCount, 1, Rule::kPositive},
    {PrintParam::kMarginLeft, 0, Rule::kMargin}, {PrintParam::kMarginTop, 0, Rule::kMargin},
    {PrintParam::kPrintAll, 1, Rule::kFlag},     {PrintParam::kFromPage, 1, Rule::kAny},
    {PrintParam::kToPage, 1, Rule::kAny},        {PrintParam::kShowFormPageRect, 0, Rule::kFlag},
};

const ParamSpec* FindSpec(int n) {
  for (const ParamSpec& spec : kSpecs) {
    if (static_cast<int>(spec.param) == n) return &spec;
  }
  return nullptr;
}

int16_t& Slot(PrintParam which) { return PrintGlobals().params.at(static_cast<size_t>(which)); }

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
  PrintParams params{};
  for (const ParamSpec& spec : kSpecs)
    params.at(static_cast<size_t>(spec.param)) = spec.defaultValue;
  return params;
}

std::optional<int16_t> PrtGetParam(int n) {
  const ParamSpec* spec = FindSpec(n);
  return spec ? std::optional(Slot(spec->param)) : std::nullopt;
}

bool PrtSetParam(int n, int16_t value) {
  const ParamSpec* spec = FindSpec(n);
  if (!spec) return false;
  const std::optional<int16_t> accepted = Accept(spec->rule, value);
  if (accepted) Slot(spec->param) = *accepted;
  return accepted.has_value();
}

void PrtSetParamDefaults() { PrintGlobals().params = DefaultPrintParams(); }

int16_t PrtParam(PrintParam which) { return Slot(which); }

}  // namespace parlotte
