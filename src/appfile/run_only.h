// The run-only form of an application: what is needed to run it and to edit its presentation.
#pragma once

namespace parlotte {

// Removes the comments and the source text of the current outline. Without `editable`, a field's
// own copy of an application's format gives way to that format's number.
void StripToRunOnly(bool editable);

}  // namespace parlotte
