// A database of one stored procedure, which answers as a server that describes array parameters
// and gives back the dates of its own 7-byte form.
//
// scale(numbers IN OUT number array, factor IN number, days OUT date array, names IN OUT
// text(8) array) multiplies each number by the factor, gives for each a day of May 1994 at 14:30
// (the number's day of the month; a number that is no day gives a date of month 13), and writes
// each name in capitals. An element that comes NULL goes back NULL.
#pragma once

namespace parlotte {

// While it lives, SQL.INI maps the name "procedures" to it.
class ProcedureDatabase {
 public:
  ProcedureDatabase();
};

}  // namespace parlotte
