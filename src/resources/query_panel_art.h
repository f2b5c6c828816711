// The pictures on the buttons of the query panel, which stands over a query table in design mode:
// what each shows on the panel's grey face while the button is up.
#pragma once

#include "platform/gdi/image.h"

namespace parlotte {

// A query.
inline constexpr TextArt kQueryGlyph{R"(
  -------------------
  -------------------
  -------------------
  -------------------
  -------####--------
  ------#WWWW#-------
  -----#WW--WW#------
  -----#W----W#------
  -----#W----W#------
  -----#WW--WW#------
  ------#WWWW##------
  -------####-##-----
  ------------##-----
  -------------##----
  --------------##---
  -------------------
  -------------------
  -------------------
  -------------------
)"};

// A table.
inline constexpr TextArt kTableGlyph{R"(
  -------------------
  -------------------
  -------------------
  -------------------
  ----############---
  ----#bbbbbbbbbb#---
  ----############---
  ----#WWW#WWW#WW#---
  ----############---
  ----#WWW#WWW#WW#---
  ----############---
  ----#WWW#WWW#WW#---
  ----############---
  -------------------
  -------------------
  -------------------
  -------------------
  -------------------
  -------------------
)"};

}  // namespace parlotte
