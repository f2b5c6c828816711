// What the steps that check one statement share.
#pragma once

#include <string_view>
#include <vector>

#include "language/compiler/check/code_site.h"
#include "language/compiler/check/code_tree.h"
#include "language/compiler/text_compiler.h"
#include "outline/strings.h"

namespace parlotte::compiler {

// The application's design-time settings that bear on references.
struct ReferenceSettings {
  static ReferenceSettings Read();

  bool fullyQualified = false;
  bool singleInstances = false;
  bool runtimeChecks = false;
  bool oldScopeRules = false;
};

struct CheckContext {
  // Makes the string of a literal, with one reference.
  CodePtr StringLeaf(std::string_view text, size_t position);

  CodeSite site;
  ReferenceSettings settings;
  bool atRunTime = false;  // the application must not be changed
  bool sqlReferences = false;
  SqlSlot slot;
  std::vector<HSTRING> literals;
};

// A checked expression.
struct Operand {
  CodePtr code;
  ValueClass valueClass = ValueClass::kNone;
  ValueClass elementClass = ValueClass::kNone;  // when it is a whole array, whose class is kHandle
  bool isLongString = false;
  HITEM namedItem{};  // when it is the name of a window, class or resource
};

}  // namespace parlotte::compiler
