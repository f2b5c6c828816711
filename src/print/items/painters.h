// The painter of each kind of control on a printed form, and the text painters that they share.
#pragma once

#include <cstdint>
#include <string_view>

#include "print/items/canvas.h"

namespace parlotte {

// Draws a field's text inside the rectangle, less the pen at the left, top and right; `format`
// gives the style, whose low two bits align the text. A password field shows nothing, and with
// `border` the rectangle is framed last.
void PrtDrawFieldText(const PrintCanvas& canvas, HWND item, const RECT& rect, uint32_t format,
                      bool border);
// Draws the lines of an edit control from `firstLine` on, one cell high each, as far down as the
// rectangle goes.
void PrtDrawEditLines(const PrintCanvas& canvas, HWND edit, int firstLine, const RECT& rect,
                      unsigned format);
// Draws the lines of a list from `first` through `last`, one cell high each, inside `area`.
void PrtDrawListItems(const PrintCanvas& canvas, HWND list, int first, int last, const RECT& area);
// The rectangle cut to the whole lines of text that it holds.
RECT PrtLayOutTextLines(const RECT& rect, SIZE cell);

void PrtPaintDataField(const PrintedItem& item);
void PrtPaintMultilineField(const PrintedItem& item);
void PrtPaintPushButton(const PrintedItem& item);
void PrtPaintOptionButton(const PrintedItem& item);
void PrtPaintCheckBox(const PrintedItem& item);
void PrtPaintRadioButton(const PrintedItem& item);
void PrtPaintGroupBox(const PrintedItem& item);
void PrtPaintScrollBar(const PrintedItem& item, bool vertical);
void PrtPaintListBox(const PrintedItem& item);
void PrtPaintComboBox(const PrintedItem& item);

}  // namespace parlotte
