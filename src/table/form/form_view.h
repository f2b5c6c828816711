// The form views: the focus row alone, each column a labelled field.
#pragma once

#include "table/model/instance.h"

namespace parlotte::table {

std::shared_ptr<View> MakeFormView(TableInstance& table);

}  // namespace parlotte::table
