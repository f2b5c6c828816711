// The numbers of format pictures and input masks. The items under Formats are -2, -3 and so on;
// the texts that a running application adds continue below them and last until the run ends.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace parlotte {

void OutFormatListInit();
void OutFormatListFree();

// Among the Formats items, and then among the added texts.
std::optional<int16_t> OutFindFormat(std::string_view text);
std::optional<std::string> OutGetFormatText(int16_t number);

// Nothing for an empty text, outside a run, or when the numbers are used up.
std::optional<int16_t> OutAddFormatString(std::string_view text);

}  // namespace parlotte
