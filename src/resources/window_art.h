// The icons of minimised application windows, the marks of table rows, and the cursors of a drag.
#pragma once

#include "platform/user/cursor.h"

namespace parlotte {

inline constexpr TextArt kFormWindowIcon{R"(
  ................................
  ................................
  ................................
  .##############################.
  .#---bbbbbbbbbbbbbbbbbbbbbbbbb#.
  .#---bbbbbbbbbbbbbbbbbbbbbbbbb#.
  .#---bbbbbbbbbbbbbbbbbbbbbbbbb#.
  .##############################.
  .#----------------------------#.
  .#----------------------------#.
  .#----------################--#.
  .#----------#WWWWWWWWWWWWWW#--#.
  .#--++++++--#WWWWWWWWWWWWWW#--#.
  .#----------#WWWWWWWWWWWWWW#--#.
  .#----------################--#.
  .#----------------------------#.
  .#----------################--#.
  .#----------#WWWWWWWWWWWWWW#--#.
  .#--++++++--#WWWWWWWWWWWWWW#--#.
  .#----------#WWWWWWWWWWWWWW#--#.
  .#----------################--#.
  .#----------------------------#.
  .#----------------------------#.
  .#------------------########--#.
  .#------------------#++++++#--#.
  .#------------------#++++++#--#.
  .#------------------########--#.
  .#----------------------------#.
  .##############################.
  ................................
  ................................
  ................................
)"};

inline constexpr TextArt kTableWindowIcon{R"(
  ................................
  ................................
  ................................
  .##############################.
  .#---bbbbbbbbbbbbbbbbbbbbbbbbb#.
  .#---bbbbbbbbbbbbbbbbbbbbbbbbb#.
  .#---bbbbbbbbbbbbbbbbbbbbbbbbb#.
  .##############################.
  .#--------+---------+---------#.
  .#--------+---------+---------#.
  .#--------+---------+---------#.
  .#++++++++++++++++++++++++++++#.
  .#WWWWWWWW+WWWWWWWWW+WWWWWWWWW#.
  .#WWWWWWWW+WWWWWWWWW+WWWWWWWWW#.
  .#WWWWWWWW+WWWWWWWWW+WWWWWWWWW#.
  .#++++++++++++++++++++++++++++#.
  .#WWWWWWWW+WWWWWWWWW+WWWWWWWWW#.
  .#WWWWWWWW+WWWWWWWWW+WWWWWWWWW#.
  .#WWWWWWWW+WWWWWWWWW+WWWWWWWWW#.
  .#++++++++++++++++++++++++++++#.
  .#WWWWWWWW+WWWWWWWWW+WWWWWWWWW#.
  .#WWWWWWWW+WWWWWWWWW+WWWWWWWWW#.
  .#WWWWWWWW+WWWWWWWWW+WWWWWWWWW#.
  .#++++++++++++++++++++++++++++#.
  .#WWWWWWWW+WWWWWWWWW+WWWWWWWWW#.
  .#WWWWWWWW+WWWWWWWWW+WWWWWWWWW#.
  .#WWWWWWWW+WWWWWWWWW+WWWWWWWWW#.
  .#++++++++++++++++++++++++++++#.
  .##############################.
  ................................
  ................................
  ................................
)"};

inline constexpr TextArt kMdiWindowIcon{R"(
  ................................
  ................................
  ................................
  .##############################.
  .#---bbbbbbbbbbbbbbbbbbbbbbbbb#.
  .#---bbbbbbbbbbbbbbbbbbbbbbbbb#.
  .#---bbbbbbbbbbbbbbbbbbbbbbbbb#.
  .##############################.
  .#++++++++++++++++++++++++++++#.
  .#++++++++++++++++++++++++++++#.
  .#++################++++++++++#.
  .#++#---bbbbbbbbbbb#++++++++++#.
  .#++#---bbbbbbbbbbb#++++++++++#.
  .#++#---bbbbbbbbbbb#++++++++++#.
  .#++################++++++++++#.
  .#++#WWWWWWW################++#.
  .#++#WWWWWWW#---bbbbbbbbbbb#++#.
  .#++#WWWWWWW#---bbbbbbbbbbb#++#.
  .#++#WWWWWWW#---bbbbbbbbbbb#++#.
  .#++#WWWWWWW################++#.
  .#++#WWWWWWW#WWWWWWWWWWWWWW#++#.
  .#++#########WWWWWWWWWWWWWW#++#.
  .#++++++++++#WWWWWWWWWWWWWW#++#.
  .#++++++++++#WWWWWWWWWWWWWW#++#.
  .#++++++++++#WWWWWWWWWWWWWW#++#.
  .#++++++++++#WWWWWWWWWWWWWW#++#.
  .#++++++++++################++#.
  .#++++++++++++++++++++++++++++#.
  .##############################.
  ................................
  ................................
  ................................
)"};

inline constexpr TextArt kDeletedRowMark{R"(
  ##.....##
  ###...###
  .###.###.
  ..#####..
  ...###...
  ..#####..
  .###.###.
  ###...###
  ##.....##
)"};

inline constexpr TextArt kNewRowMark{R"(
  ......#....
  ......##...
  ......###..
  ##########.
  ###########
  ##########.
  ......###..
  ......##...
  ......#....
)"};

inline constexpr TextArt kEditedRowMark{R"(
  .........##
  ........###
  .......###.
  ......###..
  ##...###...
  ###.###....
  .#####.....
  ..###......
  ...#.......
)"};

inline constexpr CursorArt kDropAllowedCursor{{0, 0}, {R"(
  #...................
  ##..................
  #W#.................
  #WW#................
  #WWW#...............
  #WWWW#..............
  #WWWWW#.............
  #WWWWWW#............
  #WWW#####...........
  #WW##..############.
  ###....#WWWWWWWWWW#.
  #......#WWWWWWWWWW#.
  .......#WWWWWWWWWW#.
  .......#WW######WW#.
  .......#WWWWWWWWWW#.
  .......#WWWWWWWWWW#.
  .......#WW######WW#.
  .......#WWWWWWWWWW#.
  .......#WWWWWWWWWW#.
  .......#WW######WW#.
  .......#WWWWWWWWWW#.
  .......#WWWWWWWWWW#.
  .......############.
  ....................
)"}};

inline constexpr CursorArt kDropRefusedCursor{{10, 10}, {R"(
  ........WWWWW........
  .....WWW#####WWW.....
  ....WW#########WW....
  ...W#############W...
  ..W#####WWWWW#####W..
  .WW####W.....WW###WW.
  .W######W.....WW###W.
  .W###W###W.....W###W.
  W###W.W###W.....W###W
  W###W..W###W....W###W
  W###W...W###W...W###W
  W###W....W###W..W###W
  W###W.....W###W.W###W
  .W###W.....W###W###W.
  .W###WW.....W######W.
  .WW###WW.....W####WW.
  ..W#####WWWWW#####W..
  ...W#############W...
  ....WW#########WW....
  .....WWW#####WWW.....
  ........WWWWW........
)"}};

}  // namespace parlotte
