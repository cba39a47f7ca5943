#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/PreferenceTable.h"

namespace engine {

/// A preference store that lives in memory only; the backend for unit tests.
/// Save() always succeeds and is counted, so tests can check that code saves when it should.
class MemoryPreferenceStore final : public PreferenceStore {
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

  bool Save() override;

  /// How many times Save() was called.
  int SaveCount() const { return saveCount_; }
  /// Whether something changed since the last Save().
  bool HasUnsavedChanges() const { return table_.HasChanges(); }

 private:
  PreferenceTable table_;
  int saveCount_ = 0;
};

}  // namespace engine
