#include "platform/prefs/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <ctime>
#include <system_error>
#include <utility>

#include "platform/Log.h"
#include "platform/prefs/PreferenceDatabase.h"
#include "platform/prefs/StorageSync.h"

namespace engine {

namespace {

constexpr std::string_view kLogCategory = "prefs";
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm"};
// A failure kind of our own beside SQLite's primary result codes (which are all positive).
constexpr int kCannotMoveAside = -1;

int KindOf(int sqliteCode) { return sqliteCode & 0xff; }

// Failures a retry on the same connection cannot get past: it is stuck read-only, or the file
// changed under it. A full disk or a lock clears by itself, so that connection is kept.
bool NeedsNewConnection(int sqliteCode) {
  switch (KindOf(sqliteCode)) {
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_PERM: return true;
    default: return false;
  }
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
  std::filesystem::path result = file;
  result += suffix;
  return result;
}

bool Exists(const std::filesystem::path& file) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(file, ec));
}

// "prefs.db.corrupt-20261223-143725", with "-2", "-3"… when that name is taken already.
std::filesystem::path CorruptName(const std::filesystem::path& file) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::filesystem::path base = WithSuffix(file, std::string(".corrupt-") + stamp);
  std::filesystem::path candidate = base;
  for (int n = 2; Exists(candidate) || Exists(WithSuffix(candidate, "-wal")); ++n) {
    candidate = WithSuffix(base, "-" + std::to_string(n));
  }
  return candidate;
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file) : file_(std::move(file)) {
  if (!Connect()) LoadReadOnly();
}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

bool SqlitePreferenceStore::Save() {
  if (!table_.HasChanges()) return true;
  if (!database_ && !Connect()) return false;

  PreferenceDatabase::Failure failure;
  if (!database_->Write(table_, failure)) {
    ReportFailure(KindOf(failure.code), failure.message);
    if (NeedsNewConnection(failure.code)) database_.reset();
    // Whatever the failed attempt left behind, the next save writes every value held now.
    table_.MarkAllChanged();
    return false;
  }
  table_.MarkSaved();
  SyncStorage();
  if (!reportedFailures_.empty()) {
    Log::Info(kLogCategory, "preferences saved to ", file_.string(), " again");
    reportedFailures_.clear();
  }
  return true;
}

bool SqlitePreferenceStore::Connect() {
  using Database = PreferenceDatabase;
  Database::OpenResult opened = Database::Open(file_, Database::Access::ReadWrite);
  if (opened.status == Database::Status::Corrupt) {
    const bool moved = MoveAside(opened.failure.message);
    opened.database.reset();
    if (!moved) return false;
    opened = Database::Open(file_, Database::Access::ReadWrite);
  }
  if (opened.status != Database::Status::Ok) {
    ReportFailure(KindOf(opened.failure.code), opened.failure.message);
    return false;
  }

  Database::Failure failure;
  const bool read = opened.database->ReadAll(
      [this](std::string key, PreferenceValue value) { table_.Load(std::move(key), std::move(value)); }, failure);
  if (!read) {
    ReportFailure(KindOf(failure.code), failure.message);
    return false;
  }
  // A fresh file holds nothing of what is in memory (values read before it was set aside, or
  // set while no file could be opened), so the next save writes everything.
  if (opened.created) table_.MarkAllChanged();
  database_ = std::move(opened.database);
  return true;
}

void SqlitePreferenceStore::LoadReadOnly() {
  if (!Exists(file_)) return;
  using Database = PreferenceDatabase;
  // Read-only first; immutable when even the shared-memory file cannot be created next to it.
  for (Database::Access access : {Database::Access::ReadOnly, Database::Access::Immutable}) {
    Database::OpenResult opened = Database::Open(file_, access);
    if (opened.status != Database::Status::Ok) continue;
    Database::Failure failure;
    const bool read = opened.database->ReadAll(
        [this](std::string key, PreferenceValue value) { table_.Load(std::move(key), std::move(value)); }, failure);
    if (read) {
      Log::Warning(kLogCategory, "read preferences from ", file_.string(),
                   " without write access; changes stay in memory until it can be written");
      return;
    }
  }
}

bool SqlitePreferenceStore::MoveAside(const std::string& reason) {
  const std::filesystem::path target = CorruptName(file_);
  std::error_code ec;
  std::filesystem::rename(file_, target, ec);
  if (ec) {
    ReportFailure(kCannotMoveAside, "corrupt store (" + reason + ") could not be moved to " + target.string() + ": " +
                                  ec.message());
    return false;
  }
  for (const char* suffix : kCompanionSuffixes) {
    const std::filesystem::path companion = WithSuffix(file_, suffix);
    if (!Exists(companion)) continue;
    std::filesystem::rename(companion, WithSuffix(target, suffix), ec);
    // A stale write-ahead log left beside the fresh file would be replayed into it.
    if (ec) std::filesystem::remove(companion, ec);
  }
  Log::Error(kLogCategory, "corrupt preference store ", file_.string(), " (", reason, ") moved to ", target.string(),
             "; starting a fresh one");
  return true;
}

void SqlitePreferenceStore::ReportFailure(int kind, const std::string& message) {
  // One line per kind of failure: a game that saves every frame must not flood the log.
  if (!reportedFailures_.insert(kind).second) return;
  Log::Error(kLogCategory, "cannot save preferences to ", file_.string(), " (", message,
             "); keeping them in memory and retrying on the next save");
}

}  // namespace engine
