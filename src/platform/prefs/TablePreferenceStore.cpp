/*
 * Forwards preference reads and changes to the table in memory, which records what changed for a
 * later save; nothing here touches storage.
 */
#include "platform/prefs/TablePreferenceStore.h"

#include <utility>

namespace engine {

std::int32_t TablePreferenceStore::GetInt(std::string_view key, std::int32_t def) const {
  return table_.GetInt(key, def);
}

float TablePreferenceStore::GetFloat(std::string_view key, float def) const { return table_.GetFloat(key, def); }

std::string TablePreferenceStore::GetString(std::string_view key, std::string def) const {
  return table_.GetString(key, std::move(def));
}

// The argument's type picks the variant alternative, so a key that held a float or string becomes
// an integer one.
void TablePreferenceStore::SetInt(std::string_view key, std::int32_t value) { table_.Set(key, value); }

void TablePreferenceStore::SetFloat(std::string_view key, float value) { table_.Set(key, value); }

void TablePreferenceStore::SetString(std::string_view key, std::string_view value) {
  // The table needs a string of its own, because the view's characters belong to the caller.
  table_.Set(key, std::string(value));
}

bool TablePreferenceStore::HasKey(std::string_view key) const { return table_.Has(key); }

void TablePreferenceStore::DeleteKey(std::string_view key) { table_.Erase(key); }

void TablePreferenceStore::DeleteAll() { table_.Clear(); }

}  // namespace engine
