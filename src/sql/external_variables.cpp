/*
 * Passes values between the SQL layer and variables that live in a loaded shared library.
 * SqlExtVarLoad installs one library in the handle table, SqlExtVarResolve asks it for a variable
 * by name, and that variable then reads and writes through the library's entry points. Numbers and
 * dates cross as raw number bytes, text as a pointer and a length. Each resolved variable shares
 * ownership of its library, so replacing the installed one does not unload code still in use.
 */
#include "sql/external_variables.h"

#include <cstring>

#include "platform/kernel/modules.h"
#include "sql/handle_table.h"
#include "support/database/errors.h"

namespace parlotte {
namespace {

// The C side of the interface, as docs/databases.md gives it.
struct ExtNumber {
  uint8_t bytes[NumberValue::kSize];
};
using ResolveEntry = int (*)(const char* name, void** variable, int16_t* kind, int16_t* isLong,
                             int32_t* size);
using BindEntry = int (*)(void* variable, ExtNumber* number, const char** text, int32_t* length);
using IntoEntry = void (*)(void* variable, const ExtNumber* number, const char* text,
                           int32_t length);

// The kind comes from foreign code, so a value such as 4 is turned away here before the switches
// in Read and Write see it as an enum.
bool IsKnownKind(int16_t kind) {
  switch (ExtVarKind{kind}) {
    case ExtVarKind::kDateTime:
    case ExtVarKind::kNumber:
    case ExtVarKind::kString:
    case ExtVarKind::kLongString: return true;
  }
  return false;
}

ExtNumber ToExtNumber(const NumberValue& number) {
  ExtNumber bytes;
  std::memcpy(bytes.bytes, number.bytes().data(), NumberValue::kSize);
  return bytes;
}

}  // namespace

class ExtVarLibrary : public std::enable_shared_from_this<ExtVarLibrary> {
 public:
  explicit ExtVarLibrary(HMODULE module) : module_(module) {}
  ~ExtVarLibrary() { FreeLibrary(module_); }
  ExtVarLibrary(const ExtVarLibrary&) = delete;
  ExtVarLibrary& operator=(const ExtVarLibrary&) = delete;

  // Null when the file or one of the entry points is missing.
  static std::shared_ptr<ExtVarLibrary> Load(std::string_view file, const ExtVarEntryNames& names) {
    const HMODULE module = LoadLibrary(file);
    if (module == HMODULE{}) return nullptr;
    // The module gets its owner before the entry points are looked up. If one is missing, dropping
    // the library frees the module.
    auto library = std::make_shared<ExtVarLibrary>(module);
    library->resolve_ = reinterpret_cast<ResolveEntry>(GetProcAddress(module, names.resolve));
    library->bind_ = reinterpret_cast<BindEntry>(GetProcAddress(module, names.bind));
    library->into_ = reinterpret_cast<IntoEntry>(GetProcAddress(module, names.into));
    // The fourth entry point must exist, but its address is not kept.
    const bool complete = library->resolve_ && library->bind_ && library->into_ &&
                          GetProcAddress(module, names.fourth);
    return complete ? library : nullptr;
  }

  std::optional<ExtVariable> Resolve(const std::string& name) const {
    void* variable = nullptr;
    int16_t kind = 0;
    int16_t isLong = 0;
    int32_t size = 0;
    if (!resolve_(name.c_str(), &variable, &kind, &isLong, &size) || !IsKnownKind(kind)) {
      return std::nullopt;
    }
    // shared_from_this needs an existing shared owner, which Load provides through make_shared.
    return ExtVariable(shared_from_this(), variable, ExtVarKind{kind}, isLong != 0);
  }

  DbValue Read(void* variable, ExtVarKind kind) const {
    ExtNumber number{};
    const char* text = nullptr;
    int32_t length = 0;
    if (!bind_(variable, &number, &text, &length)) {
      throw DatabaseError(DbErrorCode::kExternalVariable);
    }
    switch (kind) {
      case ExtVarKind::kNumber: return NumberValue::FromBytes(number.bytes);
      case ExtVarKind::kDateTime: return DbDate{NumberValue::FromBytes(number.bytes)};
      case ExtVarKind::kString:
      case ExtVarKind::kLongString: break;
    }
    // A negative length counts as 0 and null text gives an empty string, so neither reaches the
    // string constructor.
    return text ? std::string(text, std::max(length, 0)) : std::string();
  }

  void Write(void* variable, ExtVarKind kind, const DbValue& value) const {
    switch (kind) {
      case ExtVarKind::kNumber: {
        const ExtNumber number = ToExtNumber(DbToNumber(value));
        return into_(variable, &number, nullptr, 0);
      }
      case ExtVarKind::kDateTime: {
        const ExtNumber number = ToExtNumber(DbToDate(value));
        return into_(variable, &number, nullptr, 0);
      }
      case ExtVarKind::kString:
      case ExtVarKind::kLongString: break;
    }
    const std::string text = DbToText(value);
    // The text is a local, so its pointer is good only until into_ returns.
    into_(variable, nullptr, text.c_str(), static_cast<int32_t>(text.size()));
  }

 private:
  HMODULE module_;
  ResolveEntry resolve_ = nullptr;
  BindEntry bind_ = nullptr;
  IntoEntry into_ = nullptr;
};

DbValue ExtVariable::Read() const { return library_->Read(variable_, kind_); }

void ExtVariable::Write(const DbValue& value) const { library_->Write(variable_, kind_, value); }

bool SqlExtVarLoad(uint16_t active, std::string_view file, const ExtVarEntryNames& names) {
  SqlHandleTable& sql = SqlHandles();
  if (active == sql.extVarActive) return false;
  sql.extVarActive = active;
  // The old library goes before the new one is loaded, so a failed load does not bring it back.
  sql.extVarLibrary = nullptr;
  if (active == 0) return true;
  sql.extVarLibrary = ExtVarLibrary::Load(file, names);
  // Back to 0, or a second try with the same value would be taken for the one in force and
  // refused.
  if (!sql.extVarLibrary) sql.extVarActive = 0;
  return sql.extVarLibrary != nullptr;
}

std::optional<ExtVariable> SqlExtVarResolve(const std::string& name) {
  const std::shared_ptr<const ExtVarLibrary> library = SqlHandles().extVarLibrary;
  return library ? library->Resolve(name) : std::nullopt;
}

}  // namespace parlotte
