#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// Small typed values (integers, floats, strings) by key, kept across runs.
/// A key holds one type at a time; reading it as another type gives the default.
/// Sets take effect in memory at once; Save() makes every change since the last
/// save durable together, or none of them.
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  virtual std::int32_t GetInt(std::string_view key, std::int32_t def = 0) const = 0;
  virtual float GetFloat(std::string_view key, float def = 0.0f) const = 0;
  virtual std::string GetString(std::string_view key, std::string def = "") const = 0;

  virtual void SetInt(std::string_view key, std::int32_t value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;

  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;

  /// Writes the pending changes; false when they could not be written (they stay pending,
  /// so a later Save retries them, and the values in memory stay readable).
  virtual bool Save() = 0;
};

}  // namespace engine
