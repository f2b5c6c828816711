// Draws the list view.
#pragma once

#include "table/list/list_layout.h"

namespace parlotte::table {

// How far the focus frame reaches beyond its row.
inline constexpr int kFocusFrameReach = 2 * kLine;

// Fetches the rows that it needs.
void ListPaint(TableInstance& table, const ListLayout& layout, HDC dc, const RECT& area,
               HBRUSH background);

}  // namespace parlotte::table
