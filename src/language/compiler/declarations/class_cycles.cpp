/*
 * Keeps the classes being sized as a chain and, when one comes up again, spells out the steps
 * between its two places. A long cycle takes several reports; the last is thrown.
 */
#include "language/compiler/declarations/class_cycles.h"

#include <algorithm>

#include "language/compiler/declarations/declaration_text.h"
#include "language/model/classes.h"

namespace parlotte::compiler {
namespace {

constexpr size_t kStepsInBox = 4;

std::string DescribeStep(HITEM from, HITEM to, HITEM member) {
  if (!member) return Format(LoadString(StringId::kCycleDerives), NameOf(from), NameOf(to));
  return Format(LoadString(StringId::kCycleContains), NameOf(from), NameOf(to),
                LeadingIdentifier(ItemValueText(member)));
}

}  // namespace

void CycleCheck::Enter(HITEM classItem, HITEM member) {
  // With A and B in the chain, entering A gives 0, and 1 < 3 reports a cycle. Entering C gives 2,
  // the old end, and 3 < 3 does not.
  const size_t earlier = std::ranges::find(chain_, classItem, &Link::classItem) - chain_.begin();
  chain_.push_back({classItem, member});
  if (earlier + 1 < chain_.size()) ReportCycle(earlier);
  if (chain_.size() > kDeepestInheritance) FailOn(classItem, StringId::kSectionFull);
}

void CycleCheck::ReportCycle(size_t start) const {
  const HITEM item = chain_[start].classItem;
  const std::string more(LoadString(StringId::kCycleMore));
  std::string text(LoadString(StringId::kCircularClass));
  for (size_t step = start; step + 1 < chain_.size(); ++step) {
    // A cycle of six steps is shown as four, then two.
    if (step > start && (step - start) % kStepsInBox == 0) {
      compilation_.Report(MakeReport(item, StringId::kLongReport, text + more));
      text = more;
    }
    const Link& next = chain_[step + 1];
    text += DescribeStep(chain_[step].classItem, next.classItem, next.member);
  }
  throw MakeReport(item, StringId::kLongReport, text);
}

}  // namespace parlotte::compiler
