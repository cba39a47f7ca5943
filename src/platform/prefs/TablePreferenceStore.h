#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/PreferenceTable.h"

namespace engine {

/// A preference store whose values live in a PreferenceTable in memory: reads and writes go to the
/// table; a backend only says how Save() makes the table's changes durable.
class TablePreferenceStore : public PreferenceStore {
 public:
  std::int32_t GetInt(std::string_view key, std::int32_t def = 0) const override;
  float GetFloat(std::string_view key, float def = 0.0f) const override;
  std::string GetString(std::string_view key, std::string def = "") const override;

  void SetInt(std::string_view key, std::int32_t value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;

  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;

  /// Whether changes are waiting for a successful Save().
  bool HasUnsavedChanges() const { return table_.HasChanges(); }
  /// Every key and its value, as a recording of a run keeps the store it started with.
  const PreferenceTable::Values& values() const { return table_.All(); }

 protected:
  PreferenceTable table_;
};

}  // namespace engine
