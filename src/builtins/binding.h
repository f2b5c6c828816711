// Turns a plain typed function into a built-in. A family of built-ins ends with
//
//   BuiltinFamily FileBuiltins() { return {PARLOTTE_BUILTIN(VexFileOpen), ...}; }
//
// and the compiler checks each function against the catalogue line of its name:
//
//   in the catalogue           parameter                                  result
//   Number, Date               const NumberValue&                         NumberValue
//   String, Text               std::string_view or const StringRef&       std::string or StringRef
//   any integer or handle      bool, an integer type, an enum or HITEM    the same
//   Out...                     NumberValue&, StringRef&, bool&, int&, HWND&, ...
//
// Integers arrive narrowed to the catalogue's width, and results are narrowed to it. An Out
// parameter starts with its variable's value. A last parameter of type BuiltinArguments takes the
// arguments that follow the declared ones.
//
// A function that runs no code, changes nothing but its Out strings, gives an integer and takes
// integers, Numbers, views of texts and Out strings is bound with PARLOTTE_DIRECT_BUILTIN, which
// gives it a direct entry as well (builtin_call.h).
#pragma once

#include <array>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "builtins/families.h"
#include "language/model/catalogue_table.h"

#define PARLOTTE_BUILTIN(name) ::parlotte::binding::Bind<::parlotte::BuiltinId::name, name>()
#define PARLOTTE_DIRECT_BUILTIN(name) \
  ::parlotte::binding::BindDirect<::parlotte::BuiltinId::name, name>()

namespace parlotte::binding {

template <typename T>
constexpr bool kIsInteger = std::is_integral_v<T> || std::is_enum_v<T> || std::is_same_v<T, HITEM>;

template <typename T>
constexpr ValueForm kFormOf = std::is_same_v<T, NumberValue> ? ValueForm::kNumber
                              : kIsInteger<T>                ? ValueForm::kInteger
                                                             : ValueForm::kString;

template <typename T>
constexpr bool kIsOut = std::is_reference_v<T> && !std::is_const_v<std::remove_reference_t<T>>;

template <typename T>
T FromInteger(int64_t integer) {
  if constexpr (std::is_same_v<T, HITEM>) {
    return HITEM{static_cast<uint32_t>(integer)};
  } else {
    return static_cast<T>(integer);
  }
}

template <typename T>
int64_t IntegerOf(T content) {
  if constexpr (std::is_same_v<T, HITEM>) {
    return int64_t{Raw(content)};
  } else {
    return static_cast<int64_t>(content);
  }
}

template <typename T>
T FromValue(const Value& value) {
  if constexpr (std::is_same_v<T, NumberValue>) {
    return value.number();
  } else if constexpr (std::is_same_v<T, StringRef>) {
    return value.string();
  } else if constexpr (std::is_same_v<T, std::string_view>) {
    return value.string().text();
  } else if constexpr (std::is_same_v<T, HSTRING>) {
    return value.string().handle();
  } else {
    return FromInteger<T>(value.integer());
  }
}

template <typename T>
Value ToValue(T content) {
  if constexpr (kIsInteger<T>) {
    return Value(IntegerOf(content));
  } else if constexpr (kFormOf<T> == ValueForm::kString) {
    return Value(StringRef(std::move(content)));
  } else {
    return Value(content);
  }
}

// An Out string is the argument's own: what the function leaves in it needs no copy back.
template <typename Parameter>
constexpr bool kIsOwnString = std::is_same_v<Parameter, StringRef&>;

template <typename Parameter>
using Held =
    std::conditional_t<kIsOwnString<Parameter>, StringRef&, std::remove_cvref_t<Parameter>>;

template <typename Parameter>
Held<Parameter> Load(BuiltinArguments arguments, size_t index) {
  if constexpr (std::is_same_v<Parameter, BuiltinArguments>) {
    return arguments.subspan(index);
  } else {
    if (index >= arguments.size()) ThrowDamagedData();
    if constexpr (kIsOwnString<Parameter>) {
      return arguments[index].string();
    } else {
      return FromValue<std::remove_cvref_t<Parameter>>(arguments[index]);
    }
  }
}

template <typename Parameter, typename T>
void StoreBack(BuiltinArguments arguments, size_t index, T& content) {
  if constexpr (kIsOut<Parameter> && !kIsOwnString<Parameter>) {
    arguments[index] = ToValue(std::move(content));
  }
}

template <typename Result, typename... Parameters, size_t... kIndexes>
Value Call(Result (*function)(Parameters...), [[maybe_unused]] BuiltinArguments arguments,
           std::index_sequence<kIndexes...>) {
  std::tuple<Held<Parameters>...> values{Load<Parameters>(arguments, kIndexes)...};
  Value result = ToValue(function(std::get<kIndexes>(values)...));
  (StoreBack<Parameters>(arguments, kIndexes, std::get<kIndexes>(values)), ...);
  return result;
}

template <typename Result, typename... Parameters>
constexpr auto IndexesOf(Result (*)(Parameters...)) {
  return std::index_sequence_for<Parameters...>();
}

// The entry of a function that is not checked against the catalogue.
template <auto kFunction>
Value Entry(BuiltinArguments arguments) {
  return Call(kFunction, arguments, IndexesOf(kFunction));
}

template <typename Parameter>
constexpr bool TakeParameter(std::span<const TypePair>& rest) {
  if (std::is_same_v<Parameter, BuiltinArguments>) return rest.empty();
  if (rest.empty()) return false;
  const TypePair pair = std::exchange(rest, rest.subspan(1)).front();
  return kFormOf<std::remove_cvref_t<Parameter>> == FormOf(pair) &&
         kIsOut<Parameter> == pair.isReceive();
}

template <typename Result, typename... Parameters>
constexpr bool Fits(Result (*)(Parameters...), BuiltinId id) {
  const BuiltinDecl* declaration = catalogue::kDeclarations;
  while (declaration->id() != id) ++declaration;
  std::span<const TypePair> rest = declaration->parameters();
  return kFormOf<Result> == FormOf(declaration->result()) &&
         (TakeParameter<Parameters>(rest) && ...) && rest.empty();
}

template <BuiltinId kId, auto kFunction>
constexpr BuiltinBinding Bind() {
  static_assert(Fits(kFunction, kId), "the function does not fit its line in catalogue.def");
  return {kId, Entry<kFunction>};
}

template <typename Parameter>
constexpr bool kTakesDirect = kIsOwnString<Parameter> ||
                              std::is_same_v<Parameter, std::string_view> ||
                              std::is_same_v<Parameter, const NumberValue&> ||
                              (kIsInteger<Parameter> && !std::is_reference_v<Parameter>);

template <typename Parameter>
constexpr DirectKind kDirectKindOf =
    kIsOwnString<Parameter>                                          ? DirectKind::kOutString
    : std::is_same_v<Parameter, std::string_view>                    ? DirectKind::kText
    : kFormOf<std::remove_cvref_t<Parameter>> == ValueForm::kInteger ? DirectKind::kInteger
                                                                     : DirectKind::kNumber;

template <typename Parameter>
decltype(auto) TakeDirect(const DirectArgument& argument) {
  if constexpr (kIsOwnString<Parameter>) {
    return *argument.received;
  } else if constexpr (std::is_same_v<Parameter, std::string_view>) {
    return std::string_view(argument.text, argument.length);
  } else if constexpr (std::is_same_v<Parameter, const NumberValue&>) {
    return NumberValue::FromBytes(
        std::span<const uint8_t, NumberValue::kSize>(argument.number, NumberValue::kSize));
  } else {
    return FromInteger<Parameter>(argument.integer);
  }
}

template <typename Result, typename... Parameters, size_t... kIndexes>
int64_t CallDirect(Result (*function)(Parameters...),
                   [[maybe_unused]] const DirectArgument* arguments,
                   std::index_sequence<kIndexes...>) {
  return IntegerOf(function(TakeDirect<Parameters>(arguments[kIndexes])...));
}

template <auto kFunction>
int64_t DirectEntry(const DirectArgument* arguments) {
  return CallDirect(kFunction, arguments, IndexesOf(kFunction));
}

template <typename Result, typename... Parameters>
constexpr std::array<DirectKind, sizeof...(Parameters)> DirectKinds(Result (*)(Parameters...)) {
  static_assert(
      kIsInteger<Result> && (kTakesDirect<Parameters> && ...),
      "a direct entry gives an integer, and takes integers, Numbers, views and Out strings");
  return {kDirectKindOf<Parameters>...};
}

template <auto kFunction>
constexpr auto kDirectKinds = DirectKinds(kFunction);

template <auto kFunction>
constexpr DirectBuiltin kDirect{Entry<kFunction>, DirectEntry<kFunction>, kDirectKinds<kFunction>};

template <BuiltinId kId, auto kFunction>
constexpr BuiltinBinding BindDirect() {
  BuiltinBinding binding = Bind<kId, kFunction>();
  binding.direct = &kDirect<kFunction>;
  return binding;
}

}  // namespace parlotte::binding
