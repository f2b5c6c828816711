// The writes behind item_data.h and attributes.h, for the store's own use. Each tells the user when
// it fails because the segment is full.
#pragma once

#include <optional>

#include "base/bytes.h"
#include "outline/storage/state.h"

namespace parlotte::store {

// Passes a write's result on.
bool NoteWrite(bool hadRoom);

std::optional<ConstBytes> FindSlotValue(RecordRef item, ItemType attribute, DataCode code);
bool WriteSlotValue(RecordRef item, ItemType attribute, DataCode code, ConstBytes value);

// Releases the stored objects that the item's data refers to.
void ReleaseStoredObjects(RecordRef item);

}  // namespace parlotte::store
