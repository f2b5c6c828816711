// The handles, marks and cursors of design mode.
#pragma once

#include "platform/gdi/image.h"
#include "platform/user/cursor.h"

namespace parlotte {

inline constexpr TextArt kHandlePicture{R"(
  ######
  #BBBB#
  #BBBB#
  #BBBB#
  #BBBB#
  ######
)"};

// On the selected item by which the others are aligned and sized, and on those others.
inline constexpr TextArt kAnchorMarkPicture{R"(
  ######
  ######
  ######
  ######
  ######
  ######
)"};

inline constexpr TextArt kSelectionMarkPicture{R"(
  ######
  #WWWW#
  #WWWW#
  #WWWW#
  #WWWW#
  ######
)"};

// An open hand, for what can be picked up and moved.
inline constexpr CursorArt kGrabberCursor{{8, 8}, {R"(
  .......##.......
  ...##.#WW###....
  ..#WW##WW#WW#...
  ..#WW##WW#WW#.#.
  ...#WW#WW#WW##W#
  ...#WW#WW#WW#WW#
  .##.#WWWWWWW#WW#
  #WW##WWWWWWWWWW#
  #WWW#WWWWWWWWW#.
  .#WWWWWWWWWWWW#.
  ..#WWWWWWWWWWW#.
  ..#WWWWWWWWWW#..
  ...#WWWWWWWWW#..
  ....#WWWWWWW#...
  .....#WWWWWW#...
  .....########...
)"}};

// Cross-hairs at the corner of a rubber band.
inline constexpr CursorArt kSelectorCursor{{5, 5}, {R"(
  ....WWW.............
  ....W#W.............
  ....W#W.............
  ....W#W.............
  WWWWW#WWWWW.........
  W#########W##WW##WW#
  WWWWW#WWWWW........#
  ....W#W............W
  ....W#W............W
  ....W#W............#
  ....WWW............#
  .....#.............W
  .....#.............W
  .....W.............#
  .....W##WW##WW##WW##
)"}};

// An arrow that hands out numbers.
inline constexpr CursorArt kTabOrderCursor{{0, 0}, {R"(
  #......................
  ##.....................
  #W#....................
  #WW#...................
  #WWW#..................
  #WWWW#.................
  #WWWWW#................
  #WWWWWW#...............
  #WWW#####..............
  #WW#...................
  #W#...#################
  ##....#WWWWWWWWWWWWWWW#
  #.....#WW#WW###WW###WW#
  ......#W##WWWWW#WWWW#W#
  ......#WW#WWW##WWW##WW#
  ......#WW#WW#WWWWWWW#W#
  ......#WW#WW####W###WW#
  ......#WWWWWWWWWWWWWWW#
  ......#################
)"}};

}  // namespace parlotte
