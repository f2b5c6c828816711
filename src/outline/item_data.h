// An item's own data: at most one value of each data code.
//
// A view of a value lasts until OutChangeCount moves. An absent value reads as zero or empty. A
// write fails, leaving the item as it was, if the length does not suit the code, or after telling
// the user that the item's segment is full.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/bytes.h"
#include "outline/handles.h"
#include "platform/user/handles.h"
#include "resources/data_code.h"

namespace parlotte {

std::optional<ConstBytes> ItemFindData(HITEM item, DataCode code);
inline bool ItemHasData(HITEM item, DataCode code) { return ItemFindData(item, code).has_value(); }

// Fills the buffer with the value and then zeros. True if there is a value and all of it fitted.
bool ItemReadData(HITEM item, DataCode code, Bytes buffer);

// The value may be a view into the outline. The values that hold the tree together (WINATTR, and
// the HITEM of an item placed through a clone) are refused. Writing COORD also sets INT, in pixels.
bool ItemWriteData(HITEM item, DataCode code, ConstBytes value);
void ItemRemoveData(HITEM item, DataCode code);

// The codes of the item's values, in the order of their first writing.
std::vector<DataCode> ItemDataCodes(HITEM item);

// For the codes whose values have two or four bytes.
uint32_t ItemGetNumber(HITEM item, DataCode code);
bool ItemSetNumber(HITEM item, DataCode code, uint32_t value);

// TEXT, which is stored with a terminating zero.
std::string_view ItemGetText(HITEM item);
bool ItemSetText(HITEM item, std::string_view text);

inline int16_t ItemGetInt(HITEM item) { return ItemGetNumber(item, DataCode::kInt); }
inline int32_t ItemGetLong(HITEM item) { return ItemGetNumber(item, DataCode::kLong); }
inline uint16_t ItemGetList(HITEM item) { return ItemGetNumber(item, DataCode::kList); }
inline uint16_t ItemGetVarOffset(HITEM item) { return ItemGetNumber(item, DataCode::kVarOffset); }
inline uint16_t ItemGetDlgItem(HITEM item) { return ItemGetNumber(item, DataCode::kDlgItem); }
inline HITEM ItemGetReference(HITEM item) { return {ItemGetNumber(item, DataCode::kItem)}; }

// The item's live window, or a library's module handle, and the number of live windows made from
// it. Both are kept beside the data and are never saved.
HWND ItemGetHwnd(HITEM item);
bool ItemSetHwnd(HITEM item, HWND window);
int ItemGetInstanceCount(HITEM item);
void ItemSetInstanceCount(HITEM item, int count);

}  // namespace parlotte
