#include "language/compiler/check/check_context.h"

#include "base/words.h"
#include "outline/attributes.h"
#include "outline/navigation.h"
#include "outline/outlines.h"
#include "resources/choice_list.h"

namespace parlotte::compiler {

ReferenceSettings ReferenceSettings::Read() {
  const HITEM settings = ItemFindChild(OutApplicationItem(), ItemType::kDesignTimeSettings);
  const auto isOn = [settings](ItemType setting) {
    return AttrGetList(settings, setting) == choice::kYes;
  };
  return {.fullyQualified = isOn(ItemType::kFullyQualifiedReferences),
          .singleInstances = isOn(ItemType::kRejectMultipleInstances),
          .runtimeChecks = isOn(ItemType::kRuntimeReferenceChecks),
          .oldScopeRules = isOn(ItemType::kRelease4ScopeRules)};
}

CodePtr CheckContext::StringLeaf(std::string_view text, size_t position) {
  const HSTRING string = StrFromText(text);
  if (string == HSTRING{}) FailAt(position, StringId::kNoRoomForLiteral);
  StrAddRef(string);
  literals.push_back(string);
  return LongLeaf(Raw(string));
}

}  // namespace parlotte::compiler
