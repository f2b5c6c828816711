// A program for VexApp that has something of everything that resource text can hold.
#pragma once

#include <string_view>

namespace parlotte {

// Supplies the outline that the resource text tests export and import. Their expectations rest on
// its details: SAME starts with GREETING's text, LIMIT is no string, pbAct takes its title and
// colour from a class, the label stands directly before dfName, and dlgEmpty has no contents. Keep
// these when adding items.
inline constexpr std::string_view kResourceSample = R"(
  Constants
    User
      String: GREETING = 'Hello'
      String: SAME = GREETING
      String: NOTHING = ''
      Number: LIMIT = 3
  Class Definitions
    Pushbutton Class: Action
      Title: Act
      Background Color: Green
    Form Window Class: Page
      Contents
        Background Text: Inherited
        Data Field: dfInherited
  Form Window: frmMain
    Class: Page
    Title: Orders
    Menu
      Popup Menu: &File
        Menu Item: &Quit
          Status Text: Ends it
        Menu Separator
    Tool Bar
      Contents
        Pushbutton: pbTool
    Contents
      Background Text: &Name
      Data Field: dfName
      Pushbutton: pbAct
        Class: Action
      List Box: lbSizes
        List Initialization
          Text: Small
          Text: Large
      Child Table: tbl
        Contents
          Column: colPrice
            Title: Price
  Dialog Box: dlgEmpty
)";

}  // namespace parlotte
