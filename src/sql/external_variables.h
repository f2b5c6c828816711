// The external variable library: a shared library whose variables the SQL layer binds and fetches
// into, in place of the application's own. docs/databases.md gives its C interface.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "support/database/value.h"

namespace parlotte {

// The type of a library's variable, as the DT_ constants number them.
enum class ExtVarKind : int16_t {
  kDateTime = 2,
  kNumber = 3,
  kString = 5,
  kLongString = 7,
};

class ExtVarLibrary;

// One variable of the library. It keeps the library loaded for as long as it lives.
class ExtVariable {
 public:
  ExtVarKind kind() const { return kind_; }
  bool isLong() const { return isLong_ || kind_ == ExtVarKind::kLongString; }

  // Throws DatabaseError when the library cannot supply it.
  DbValue Read() const;
  void Write(const DbValue& value) const;

 private:
  friend class ExtVarLibrary;
  ExtVariable(std::shared_ptr<const ExtVarLibrary> library, void* variable, ExtVarKind kind,
              bool isLong)
      : library_(std::move(library)), variable_(variable), kind_(kind), isLong_(isLong) {}

  std::shared_ptr<const ExtVarLibrary> library_;
  void* variable_;
  ExtVarKind kind_;
  bool isLong_;
};

struct ExtVarEntryNames {
  std::string_view resolve;
  std::string_view bind;
  std::string_view into;
  std::string_view fourth;
};

// Loads the library for a non-zero value and drops it for 0. False when the value is the one in
// force already, or the library or one of its entry points is missing; the library is then
// inactive, and the application's variables serve again.
bool SqlExtVarLoad(uint16_t active, std::string_view file, const ExtVarEntryNames& names);

// The library's variable of that name, while a library is active and knows it.
std::optional<ExtVariable> SqlExtVarResolve(const std::string& name);

}  // namespace parlotte
