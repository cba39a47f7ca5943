#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// A preference value; the alternative held is the key's type.
using PreferenceValue = std::variant<std::int32_t, float, std::string>;

/// The values of a preference store in memory, and what changed since the last save.
class PreferenceTable {
 public:
  using Values = std::map<std::string, PreferenceValue, std::less<>>;
  using KeySet = std::set<std::string, std::less<>>;

  std::int32_t GetInt(std::string_view key, std::int32_t def) const;
  float GetFloat(std::string_view key, float def) const;
  std::string GetString(std::string_view key, std::string def) const;
  const PreferenceValue* Find(std::string_view key) const;
  bool Has(std::string_view key) const { return Find(key) != nullptr; }

  void Set(std::string_view key, PreferenceValue value);
  void Erase(std::string_view key);
  void Clear();

  /// Takes a value read from storage. It is not a change, and it never replaces a key
  /// changed or cleared since the last save (those are newer than what storage holds).
  void Load(std::string key, PreferenceValue value);

  /// Counts every value as changed, so the next save writes them all (into a fresh file).
  void MarkAllChanged();
  /// The pending changes are now stored.
  void MarkSaved();

  bool HasChanges() const { return cleared_ || !changed_.empty(); }
  /// DeleteAll happened since the last save: storage must be emptied before the changed keys are written.
  bool Cleared() const { return cleared_; }
  /// Keys set or deleted since the last save; a key no longer in the table is to be deleted.
  const KeySet& ChangedKeys() const { return changed_; }
  const Values& All() const { return values_; }

 private:
  Values values_;
  KeySet changed_;
  bool cleared_ = false;
};

}  // namespace engine
