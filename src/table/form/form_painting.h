// Draws the form views.
#pragma once

#include "table/form/form_layout.h"

namespace parlotte::table {

// Fetches the focus row if need be, and shows it in the button columns as well.
void FormPaint(TableInstance& table, const FormLayout& layout, HDC dc, HBRUSH background);

// The normal, pushed and disabled faces of a navigation button, one above the other.
HBITMAP CreateNavigationFaces(int index);

}  // namespace parlotte::table
