// The global variables that every application has without declaring them.
#pragma once

#include <array>
#include <string_view>

#include "resources/item_type.h"

namespace parlotte {

struct SystemVariable {
  std::string_view name;
  ItemType type;  // of the declaration that it behaves as
  bool isArray = false;
};

// In the order in which they are laid out, after the application's own globals.
inline constexpr auto kSystemVariables = std::to_array<SystemVariable>({
    {"hWndForm", ItemType::kWindowHandle},
    {"hWndMDI", ItemType::kWindowHandle},
    {"hWndNULL", ItemType::kWindowHandle},
    {"hWndItem", ItemType::kWindowHandle},
    {"wParam", ItemType::kNumber},
    {"lParam", ItemType::kNumber},
    {"nArgCount", ItemType::kNumber},
    {"strArgArray", ItemType::kString, true},
    {"SqlDatabase", ItemType::kString},
    {"SqlUser", ItemType::kString},
    {"SqlPassword", ItemType::kString},
    {"SqlNoRecovery", ItemType::kNumber},
    {"SqlInMessage", ItemType::kNumber},
    {"SqlOutMessage", ItemType::kNumber},
    {"SqlResultSet", ItemType::kNumber},
    {"SqlIsolationLevel", ItemType::kString},
    {"bStaticsAsWindows", ItemType::kBoolean},
    {"n_KX_Null", ItemType::kNumber},
    {"dt_KX_Null", ItemType::kDateTime},
});

}  // namespace parlotte
