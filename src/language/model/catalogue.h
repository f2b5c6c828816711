// The catalogue of built-in functions: the name, number and signature of each (catalogue.def).
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "language/model/type_pair.h"

namespace parlotte {

enum class BuiltinId : uint16_t {
#define BUILTIN(name, number, ...) name = number,
#include "language/model/catalogue.def"
#undef BUILTIN
};

class BuiltinDecl {
 public:
  static constexpr size_t kMaxParameters = 11;

  // The first pair is the result's.
  constexpr BuiltinDecl(std::string_view name, BuiltinId id, std::initializer_list<TypePair> pairs)
      : name_(name), id_(id) {
    for (TypePair pair : pairs) pairs_.at(pairCount_++) = pair;
  }

  constexpr std::string_view name() const { return name_; }
  constexpr BuiltinId id() const { return id_; }
  constexpr TypePair result() const { return pairs_[0]; }
  constexpr std::span<const TypePair> parameters() const { return {&pairs_[1], pairCount_ - 1}; }

 private:
  std::string_view name_;
  BuiltinId id_;
  std::array<TypePair, kMaxParameters + 1> pairs_{};
  size_t pairCount_ = 0;
};

std::span<const BuiltinDecl> BuiltinCatalogue();

// Null when there is none. Case counts.
const BuiltinDecl* FindBuiltinDecl(std::string_view name);
const BuiltinDecl* FindBuiltinDecl(BuiltinId id);

// Whether the arguments after the declared ones are the parameters of the window being created.
constexpr bool TakesWindowParameters(BuiltinId id) {
  return id == BuiltinId::VexCreateWindow || id == BuiltinId::VexModalDialog ||
         id == BuiltinId::VexCreateWindowFromStr || id == BuiltinId::VexModalDialogFromStr;
}

}  // namespace parlotte
