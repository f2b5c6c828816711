// The data types of values, as the DT_ constants number them for application code.
#pragma once

namespace parlotte {

enum DataType {
  DT_None = 0,
  DT_Boolean = 1,
  DT_DateTime = 2,
  DT_Number = 3,
  DT_String = 5,
  DT_LongString = 7,
};

}  // namespace parlotte
