/*
 * Saving just counts the call and marks the table saved.
 */
#include "platform/prefs/MemoryPreferenceStore.h"

namespace engine {

bool MemoryPreferenceStore::Save() {
  ++saveCount_;
  table_.MarkSaved();
  return true;
}

}  // namespace engine
