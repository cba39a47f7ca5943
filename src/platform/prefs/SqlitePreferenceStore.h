#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/prefs/TablePreferenceStore.h"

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
class SqlitePreferenceStore final : public TablePreferenceStore {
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

  bool Save() override;

  /// Whether the file is open for writing now (false while it is unavailable).
  bool IsWritable() const { return database_ != nullptr; }
  const std::filesystem::path& File() const { return file_; }

 private:
  bool Connect();
  void LoadReadOnly();
  bool MoveAside(const std::string& reason);
  void ReportFailure(int kind, const std::string& message);

  std::filesystem::path file_;
  std::unique_ptr<PreferenceDatabase> database_;
  std::set<int> reportedFailures_;
};

}  // namespace engine
