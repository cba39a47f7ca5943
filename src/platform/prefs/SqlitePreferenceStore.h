#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/PreferenceTable.h"

namespace engine {

class PreferenceDatabase;

/// The preference store on disk: a SQLite file in WAL mode, read whole into memory at open.
/// Save() writes only the keys changed since the last save, in one transaction, so a process
/// killed at any moment leaves either the previous or the new saved state.
///
/// Bad files never stop the game: a corrupt file (not SQLite, damaged, someone else's schema)
/// is renamed aside with the time in its name and a fresh store starts; a file that cannot be
/// written (read-only, full disk, locked) is logged once per kind of failure, play goes on with
/// the values in memory, and every later Save() retries the pending changes.
class SqlitePreferenceStore final : public PreferenceStore {
 public:
  /// The store's file name inside the data directory.
  static constexpr std::string_view kFileName = "prefs.db";
  static std::filesystem::path FileIn(const std::filesystem::path& dataDirectory) {
    return dataDirectory / kFileName;
  }

  explicit SqlitePreferenceStore(std::filesystem::path file);
  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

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

  /// Whether changes are waiting for a successful Save().
  bool HasUnsavedChanges() const { return table_.HasChanges(); }
  /// Whether the file is open for writing now (false while it is unavailable).
  bool IsWritable() const { return database_ != nullptr; }
  const std::filesystem::path& File() const { return file_; }

 private:
  bool Connect();
  void LoadReadOnly();
  bool MoveAside(const std::string& reason);
  void ReportFailure(int kind, const std::string& message);

  std::filesystem::path file_;
  PreferenceTable table_;
  std::unique_ptr<PreferenceDatabase> database_;
  std::set<int> reportedFailures_;
};

}  // namespace engine
