// Resolves names, with their qualifiers and indices, to what they mean.
#pragma once

#include <memory>

#include "language/compiler/check/check_context.h"
#include "language/compiler/syntax/syntax_tree.h"

namespace parlotte::compiler {

struct Reference : Member {
  enum class Form {
    kPlain,
    kSemiQualified,  // hWnd.name: the symbol is that of one of the windows that have the name
    kColumnNumber,   // table#n: the symbol's value is the column's control id
    kMyValue,
    kSqlSlot,  // __I or __B
  };

  bool namesClass() const;
  bool namesChildWindow() const;
  bool namesTopLevelWindow() const;
  bool namesFunction() const;
  bool namesObjectVariable() const { return symbol.type == ItemType::kFunctionalObject; }
  bool isWholeArray() const { return symbol.isArray() && !index; }

  // Whether the text has a window handle anywhere before the name.
  bool followsHandle() const { return handle || (qualifier && qualifier->followsHandle()); }

  Form form = Form::kPlain;
  size_t position = 0;
  std::shared_ptr<const Reference> qualifier;  // names the owner, when the text does
  CodePtr handle;  // written directly before the name; for a template or class, of its window
  CodePtr index;   // for an element of the array that the symbol is
};

// Whether the node is a name, an element or a column number, perhaps in parentheses.
bool IsReference(const Syntax& node);

// Resolves such a node.
Reference CmpResolveName(CheckContext& context, const Syntax& node);

// Resolves what stands before the parentheses of a call, which must be a function.
Reference CmpResolveCallee(CheckContext& context, const Syntax& node);

// Fails because a class or object has no part of a class that the text names for it.
[[noreturn]] void FailNotDerived(size_t position, HITEM item, HITEM classItem);

}  // namespace parlotte::compiler
