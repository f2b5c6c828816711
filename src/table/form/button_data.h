// The definition of a radio-button or check-box column, and its stored form.
#pragma once

#include "table/model/instance.h"

namespace parlotte::table {

// Whether a column shows as buttons, as it does only in the form views.
bool TblIsButtonColumn(const TableInstance& table, const Column& column);

struct RadioButton {
  std::string label{};
  std::string value{};
};

// Decoding takes any bytes; a text that is missing is empty.
struct RadioGroup {
  static RadioGroup Decode(std::string_view bytes);
  std::string Encode() const;

  std::string label{};
  std::vector<RadioButton> buttons{};
};

struct CheckBox {
  static CheckBox Decode(std::string_view bytes);
  std::string Encode() const;

  std::string label{};
  std::string onValue{};
  std::string offValue{};
};

// What a button column holds in a new row.
std::string DefaultValue(const Column& column);

bool AreSameValue(std::string_view a, std::string_view b, bool ignoreCase);

}  // namespace parlotte::table
