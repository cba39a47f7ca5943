/*
 * Forwards reads and writes to one PreferenceTable, which holds the values and records what
 * changed, so nothing reaches a disk. Save counts the call and has the table forget its pending
 * changes, while the values stay readable.
 */
#include "platform/prefs/MemoryPreferenceStore.h"

#include <utility>

namespace engine {

std::int32_t MemoryPreferenceStore::GetInt(std::string_view key, std::int32_t def) const {
  return table_.GetInt(key, def);
}

float MemoryPreferenceStore::GetFloat(std::string_view key, float def) const { return table_.GetFloat(key, def); }

std::string MemoryPreferenceStore::GetString(std::string_view key, std::string def) const {
  return table_.GetString(key, std::move(def));
}

void MemoryPreferenceStore::SetInt(std::string_view key, std::int32_t value) { table_.Set(key, value); }

void MemoryPreferenceStore::SetFloat(std::string_view key, float value) { table_.Set(key, value); }

void MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) {
  // Copies the text into an owned string, so the caller's buffer need not outlive the call.
  table_.Set(key, std::string(value));
}

bool MemoryPreferenceStore::HasKey(std::string_view key) const { return table_.Has(key); }

void MemoryPreferenceStore::DeleteKey(std::string_view key) { table_.Erase(key); }

void MemoryPreferenceStore::DeleteAll() { table_.Clear(); }

bool MemoryPreferenceStore::Save() {
  ++saveCount_;
  table_.MarkSaved();
  return true;
}

}  // namespace engine
