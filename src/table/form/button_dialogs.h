// The dialogs in which the user defines a radio-button or check-box column.
#pragma once

#include "table/table.h"

namespace parlotte::table {

// Each starts from the column's title and present definition, and gives nothing on Cancel.
std::optional<TableButtonData> AskForRadioGroup(HWND owner, std::string_view title,
                                                const TableButtonData& present);
std::optional<TableButtonData> AskForCheckBox(HWND owner, std::string_view title,
                                              const TableButtonData& present);
using DefinitionDialog = decltype(&AskForCheckBox);

}  // namespace parlotte::table
