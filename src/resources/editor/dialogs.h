// The editor's panel and dialogs, and the ids of their controls.
#pragma once

#include <cstdint>

#include "platform/user/templates.h"

namespace parlotte {

namespace panel_ids {
// Unscoped, so that the ids convert to integers without a cast; the namespace around them keeps
// equal names apart.
enum : uint16_t {
  kListLabel = 1501,
  kList = 1502,
  kIconFile = 1503,
  kIconFileLabel = 1504,
  kName = 1505,
  kTitle = 1506,
  kLeft = 1507,
  kTop = 1508,
  kWidth = 1509,
  kHeight = 1510,
  kLeftLabel = 1511,
  kHeightLabel = 1512,
  kWidthLabel = 1513,
  kTopLabel = 1514,
  kCurrentWindowLabel = 1515,
  kNoWindowNote = 1516,
};
}  // namespace panel_ids

namespace menu_item_ids {
// kTitle is 1611 here but 1506 in panel_ids, and kUp and kDown recur in tab_order_ids. Code that
// draws in two of these namespaces makes such names ambiguous.
enum : uint16_t {
  kTitleLabel = 1610,
  kTitle = 1611,
  kAcceleratorLabel = 1630,
  kAccelerator = 1631,
  kSpinUp = 1632,
  kSpinDown = 1633,
  kSiblings = 1634,
  kMoveLabel = 1635,
  kUp = 1636,
  kDown = 1637,
  kMoveRight = 1639,
  kMoveLeft = 1640,
};
}  // namespace menu_item_ids

namespace hidden_items_ids {
enum : uint16_t { kList = 1801 };
}

namespace search_ids {
// 802 and 902 are also kCmdRepeatFind and kCmdHiddenItems, so messages from these controls must
// not be handled as editor commands.
enum : uint16_t {
  kFindText = 101,
  kCaseSensitive = 802,
  kChangeText = 901,
  kChange = 902,
  kChangeThenFind = 903,
  kChangeAll = 904,
};
}  // namespace search_ids

namespace tab_order_ids {
// The names after kNote count on from it, up to kReset at 11005; one inserted in between shifts
// those that follow.
enum : uint16_t { kNote = 11001, kNumber, kUp, kDown, kReset };
}

namespace string_table_ids {
enum : uint16_t { kTable = 4601 };
}

namespace about_ids {
enum : uint16_t { kIcon = 102 };
}

// Defined with constinit, so they are ready before any dynamic initialisation runs.
extern const DialogTemplate kPanelDialog;
extern const DialogTemplate kMenuItemDialog;
extern const DialogTemplate kHiddenItemsDialog;
extern const DialogTemplate kFindDialog;
extern const DialogTemplate kChangeDialog;
extern const DialogTemplate kTabOrderDialog;
extern const DialogTemplate kStringTableDialog;
extern const DialogTemplate kAboutDialog;

}  // namespace parlotte
