// Outlines for tests, written as text.
#pragma once

#include <string>
#include <string_view>

#include "outline/handles.h"
#include "resources/item_type.h"

namespace parlotte {

// Makes a text outline of lines that are indented by two blanks (or a TAB) for each level, counted
// from the first line. Unless that line is "Application Description:", the lines are put under one.
std::string OutlineText(std::string_view lines);

// Reads OutlineText(lines) into a new outline, which becomes current and the application's. Each
// bad line fails the test.
//
//   LoadOutline(R"(
//     Form Window: frmMain
//       Contents
//         Pushbutton: pbOk
//           Title: OK
//   )");
OutlineSlot LoadOutline(std::string_view lines);

// The first item of the current outline that has this value text, and this type if one is given.
// Fails the test if there is none.
HITEM ItemNamed(std::string_view text, ItemType type = ItemType::kNone);

}  // namespace parlotte
