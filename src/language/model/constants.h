// The constants that every application can use without declaring them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace parlotte {

enum class ConstantType { kNumber, kBoolean, kDateTime, kTemplate };

struct PredefinedConstant {
  std::string_view name;
  std::optional<int64_t> value;  // Nothing for NULL.
  ConstantType type = ConstantType::kNumber;
};

std::span<const PredefinedConstant> PredefinedConstants();

// Null for an unknown name. Case counts.
const PredefinedConstant* FindPredefinedConstant(std::string_view name);

}  // namespace parlotte
