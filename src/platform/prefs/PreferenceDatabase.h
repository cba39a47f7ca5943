#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "platform/prefs/PreferenceTable.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// One SQLite connection to a preference file: checks (or creates) its schema, reads every row,
/// and writes a table's pending changes in one transaction with statements prepared once.
class PreferenceDatabase {
 public:
  enum class Access {
    ReadWrite,  // creates the file when missing
    ReadOnly,
    Immutable,  // read-only without locks or shared memory, for files in folders we cannot write
  };
  enum class Status {
    Ok,
    Corrupt,      // not a SQLite file, damaged, or someone else's schema: safe to set aside
    Unavailable,  // cannot be opened or used now (permissions, locks, I/O, a newer schema): keep it
  };

  /// Why something failed: the SQLite result code and a readable reason.
  struct Failure {
    int code = 0;
    std::string message;
  };

  struct OpenResult {
    Status status = Status::Unavailable;
    /// Set when Ok. When Corrupt it is the failed connection, still open: closing it lets SQLite
    /// delete the write-ahead log, so set the files aside first, then reset it.
    std::unique_ptr<PreferenceDatabase> database;
    bool created = false;  // the file was empty and now holds a fresh schema
    Failure failure;       // set when not Ok
  };

  static OpenResult Open(const std::filesystem::path& file, Access access);

  ~PreferenceDatabase();
  PreferenceDatabase(const PreferenceDatabase&) = delete;
  PreferenceDatabase& operator=(const PreferenceDatabase&) = delete;

  using RowSink = std::function<void(std::string key, PreferenceValue value)>;
  /// Hands every stored preference to sink; rows that hold no valid preference are logged and
  /// skipped, and remembered: before a write replaces or deletes one, its row is copied as it
  /// stands into the table "prefs_unreadable" of the same file, in the same transaction.
  bool ReadAll(const RowSink& sink, Failure& failure);

  /// Stores the table's pending changes in one transaction; when it fails, none of them is stored.
  /// A full disk gets one more try after the write-ahead log has been truncated.
  bool Write(const PreferenceTable& table, Failure& failure);

  /// Keys whose stored rows could not be read and have not been copied aside yet.
  const std::set<std::string, std::less<>>& UnreadableKeys() const { return unreadable_; }

  /// The table unreadable rows are copied into before they are overwritten.
  static constexpr const char* kUnreadableTable = "prefs_unreadable";

 private:
  explicit PreferenceDatabase(sqlite3* db) : db_(db) {}

  Status CheckOrCreateSchema(Access access, bool& created, Failure& failure);
  bool SetWalMode(Failure& failure);
  bool Prepare(const char* sql, sqlite3_stmt*& statement, Failure& failure);
  bool PrepareStatements(Access access, Failure& failure);
  bool Run(sqlite3_stmt* statement, Failure& failure);
  bool WriteOnce(const PreferenceTable& table, Failure& failure);
  bool KeepUnreadable(const PreferenceTable& table, Failure& failure);
  Failure FailureFromDb(int code, std::string_view doing) const;

  sqlite3* db_ = nullptr;
  bool hasTable_ = false;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  sqlite3_stmt* removeAll_ = nullptr;
  sqlite3_stmt* keepUnreadable_ = nullptr;
  std::set<std::string, std::less<>> unreadable_;
};

}  // namespace engine
