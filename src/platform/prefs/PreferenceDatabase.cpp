#include "platform/prefs/PreferenceDatabase.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Log.h"

namespace engine {

namespace {

constexpr std::string_view kLogCategory = "prefs";

// Marks the file as ours, so a SQLite file of some other program is never read as preferences.
constexpr int kApplicationId = 0x50524B48;  // "PRKH"
constexpr int kSchemaVersion = 1;
// Another instance of the game may hold the write lock for a moment; never stall a frame for long.
constexpr int kBusyTimeoutMs = 50;

// How a value is stored: the kind column says which type the key holds.
enum StoredKind : int { kStoredInt = 0, kStoredFloat = 1, kStoredString = 2 };

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";
const std::vector<std::string> kColumns = {"key", "kind", "value"};
// Rows that could not be read are copied here, as they stand, before anything writes their key.
constexpr const char* kCreateUnreadableTable =
    "CREATE TABLE IF NOT EXISTS prefs_unreadable (key TEXT NOT NULL, kind, value, found TEXT NOT NULL)";
// The write-ahead log is checkpointed once it holds this many pages and cut back to this size
// afterwards, so a nearly full disk still has room for a save (SQLite's defaults let it reach 4 MB).
constexpr int kAutoCheckpointPages = 64;
constexpr int kJournalSizeLimitBytes = 256 * 1024;

bool IsCorruption(int code) {
  // Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
  // 0xff is 11, SQLITE_CORRUPT.
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

PreferenceDatabase::Status StatusFor(int code) {
  return IsCorruption(code) ? PreferenceDatabase::Status::Corrupt : PreferenceDatabase::Status::Unavailable;
}

// Runs constant SQL (no user data) and collects the first column of every row.
int Query(sqlite3* db, const char* sql, std::vector<std::string>* rows) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(statement);
    return rc;
  }
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    // Without a vector the rows are dropped, but the statement still runs to its end.
    if (!rows) continue;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    rows->emplace_back(text ? text : "");
  }
  sqlite3_finalize(statement);
  // Maps the normal end of a statement to SQLITE_OK, so callers test for a single success code.
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// An empty result with rc equal to SQLITE_OK means the query ran but gave no row, so callers look
// at rc first.
std::optional<std::string> QueryOne(sqlite3* db, const char* sql, int& rc) {
  std::vector<std::string> rows;
  rc = Query(db, sql, &rows);
  if (rc != SQLITE_OK || rows.empty()) return std::nullopt;
  return rows.front();
}

// SQLite URIs take the path percent-encoded.
std::string ImmutableUri(const std::filesystem::path& file) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  // The bytes must be unsigned: a negative char would index outside kHex below. A space (0x20)
  // becomes %20, and a question mark becomes %3F, so it cannot end the path early.
  for (unsigned char c : file.string()) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                       c == '.' || c == '-' || c == '_' || c == '~';
    if (plain) {
      uri.push_back(static_cast<char>(c));
    } else {
      uri.push_back('%');
      uri.push_back(kHex[c >> 4]);
      uri.push_back(kHex[c & 15]);
    }
  }
  return uri + "?immutable=1";
}

std::string ColumnString(sqlite3_stmt* statement, int column) {
  // The pointer is fetched before the size, so the size belongs to the same representation. Using
  // the size keeps embedded zero bytes, and a zero-length value, which comes back as a null
  // pointer, gives an empty string.
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
  const int size = sqlite3_column_bytes(statement, column);
  return bytes ? std::string(bytes, static_cast<size_t>(size)) : std::string();
}

// The stored value of one row, or nullopt (with the reason) when it holds no valid preference.
std::optional<PreferenceValue> DecodeValue(sqlite3_stmt* row, std::string& why) {
  // The storage type is checked before reading because SQLite would otherwise convert silently,
  // turning a text such as "abc" into 0.
  if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) {
    why = "its kind is not an integer";
    return std::nullopt;
  }
  const sqlite3_int64 kind = sqlite3_column_int64(row, 1);
  const int type = sqlite3_column_type(row, 2);
  if (kind == kStoredInt && type == SQLITE_INTEGER) {
    const sqlite3_int64 value = sqlite3_column_int64(row, 2);
    if (value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max()) {
      return PreferenceValue(static_cast<std::int32_t>(value));
    }
    why = "its integer is out of range";
    return std::nullopt;
  }
  if (kind == kStoredFloat) {
    // SQLite stores NaN as NULL.
    if (type == SQLITE_NULL) return PreferenceValue(std::numeric_limits<float>::quiet_NaN());
    if (type == SQLITE_FLOAT || type == SQLITE_INTEGER) {
      const double value = sqlite3_column_double(row, 2);
      // An infinity passes and stays an infinity. A finite 1e39 is above the float maximum of
      // about 3.4e38 and is rejected, since converting it would be undefined.
      if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) {
        why = "its float is out of range";
        return std::nullopt;
      }
      return PreferenceValue(static_cast<float>(value));
    }
  }
  if (kind == kStoredString && (type == SQLITE_TEXT || type == SQLITE_BLOB)) {
    return PreferenceValue(ColumnString(row, 2));
  }
  why = "its value does not match its kind";
  return std::nullopt;
}

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // SQLITE_STATIC means SQLite makes no copy, so the text must stay alive and unchanged until the
  // statement has run and its bindings are cleared. In Write, the key and value both come from the
  // table, which outlives each step.
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Fills parameters 2 (kind) and 3 (value) of the upsert; Write binds the key as parameter 1.
int BindValue(sqlite3_stmt* statement, const PreferenceValue& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) {
    const int rc = sqlite3_bind_int(statement, 2, kStoredInt);
    return rc != SQLITE_OK ? rc : sqlite3_bind_int(statement, 3, *i);
  }
  if (const auto* f = std::get_if<float>(&value)) {
    const int rc = sqlite3_bind_int(statement, 2, kStoredFloat);
    if (rc != SQLITE_OK) return rc;
    // DecodeValue turns the null back into a quiet NaN, so the bits of a particular NaN are not
    // kept.
    return std::isnan(*f) ? sqlite3_bind_null(statement, 3) : sqlite3_bind_double(statement, 3, *f);
  }
  const int rc = sqlite3_bind_int(statement, 2, kStoredString);
  return rc != SQLITE_OK ? rc : BindText(statement, 3, std::get<std::string>(value));
}

}  // namespace

PreferenceDatabase::OpenResult PreferenceDatabase::Open(const std::filesystem::path& file, Access access) {
  OpenResult result;
  // SQLITE_OPEN_NOMUTEX leaves the connection without its own lock, so two threads must not use it
  // at the same time.
  int flags = SQLITE_OPEN_NOMUTEX;
  std::string name = file.string();
  switch (access) {
    case Access::ReadWrite: flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE; break;
    case Access::ReadOnly: flags |= SQLITE_OPEN_READONLY; break;
    case Access::Immutable:
      // Without the URI flag the encoded name would be taken as a plain file name and the
      // immutable option would have no effect.
      flags |= SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
      name = ImmutableUri(file);
      break;
  }

  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
  // The handle exists even when opening failed; the object closes it either way.
  std::unique_ptr<PreferenceDatabase> database(new PreferenceDatabase(raw));
  // The handle is null only when SQLite could not allocate it, and then there is no connection to
  // ask for a message.
  if (rc != SQLITE_OK || !raw) {
    result.status = StatusFor(rc);
    result.failure = raw ? database->FailureFromDb(rc, "open") : Failure{rc, "open: out of memory"};
    if (result.status == Status::Corrupt) result.database = std::move(database);
    return result;
  }
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);

  // SQLite may open a write-protected file read-only even when write access was asked for.
  // Catching that here reports it at open rather than at the first save.
  if (access == Access::ReadWrite && sqlite3_db_readonly(raw, "main") == 1) {
    result.status = Status::Unavailable;
    result.failure = {SQLITE_READONLY, "open: the file is write-protected"};
    return result;
  }

  result.status = database->CheckOrCreateSchema(access, result.created, result.failure);
  if (result.status == Status::Ok && !database->PrepareStatements(access, result.failure)) {
    result.status = StatusFor(result.failure.code);
  }
  // An Unavailable connection is closed when this function returns; for Ok and Corrupt the caller
  // takes it over.
  if (result.status != Status::Unavailable) result.database = std::move(database);
  return result;
}

// Checks go from general to specific: page integrity, an empty file, application id, version, then
// columns. Another program's file is thus turned away before its version number is given any
// meaning.
PreferenceDatabase::Status PreferenceDatabase::CheckOrCreateSchema(Access access, bool& created, Failure& failure) {
  int rc = SQLITE_OK;
  // quick_check reads every page, so a damaged file is found now rather than halfway through a save.
  const std::optional<std::string> check = QueryOne(db_, "PRAGMA quick_check", rc);
  if (rc != SQLITE_OK) {
    failure = FailureFromDb(rc, "quick_check");
    return StatusFor(rc);
  }
  // A sound file yields the single row "ok". A missing row also compares unequal, so it counts as
  // a failed check.
  if (check != "ok") {
    failure = {SQLITE_CORRUPT, "quick_check failed: " + check.value_or("no result")};
    return Status::Corrupt;
  }

  const std::optional<std::string> objects = QueryOne(db_, "SELECT count(*) FROM sqlite_master", rc);
  if (rc != SQLITE_OK) {
    failure = FailureFromDb(rc, "read schema");
    return StatusFor(rc);
  }

  if (objects == "0") {
    // An empty (or new) file: a read-only connection reads nothing from it, a writable one sets it up.
    if (access != Access::ReadWrite) return Status::Ok;
    // The journal mode cannot switch to WAL inside a transaction, so this comes before BEGIN.
    if (!SetWalMode(failure)) return StatusFor(failure.code);
    // The id, version and table are committed together. If setup is cut short, the file still has
    // no schema objects and the next writable open starts setup again.
    const std::string steps[] = {"BEGIN IMMEDIATE", "PRAGMA application_id=" + std::to_string(kApplicationId),
                                 "PRAGMA user_version=" + std::to_string(kSchemaVersion), kCreateTable, "COMMIT"};
    for (const std::string& sql : steps) {
      rc = Query(db_, sql.c_str(), nullptr);
      if (rc != SQLITE_OK) {
        failure = FailureFromDb(rc, "create schema");
        // Autocommit is off only while a transaction is open. SQLite ends the transaction by
        // itself on some errors, and a ROLLBACK would then fail.
        if (!sqlite3_get_autocommit(db_)) Query(db_, "ROLLBACK", nullptr);
        return StatusFor(rc);
      }
    }
    created = true;
    hasTable_ = true;
    return Status::Ok;
  }

  std::optional<std::string> application, version;
  std::vector<std::string> columns;
  application = QueryOne(db_, "PRAGMA application_id", rc);
  if (rc == SQLITE_OK) version = QueryOne(db_, "PRAGMA user_version", rc);
  if (rc == SQLITE_OK) rc = Query(db_, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid", &columns);
  if (rc != SQLITE_OK) {
    failure = FailureFromDb(rc, "read schema");
    return StatusFor(rc);
  }
  if (application != std::to_string(kApplicationId)) {
    failure = {SQLITE_NOTADB, "not a preference store (application id " + application.value_or("?") + ")"};
    return Status::Corrupt;
  }
  int versionNumber = 0;
  // If nothing can be parsed the number stays 0, which the version check below rejects.
  if (version) std::from_chars(version->data(), version->data() + version->size(), versionNumber);
  if (versionNumber > kSchemaVersion) {
    // Written by a newer game: leave it alone rather than treat data we cannot read as garbage.
    failure = {SQLITE_CANTOPEN, "schema version " + *version + " is newer than this build reads"};
    return Status::Unavailable;
  }
  if (versionNumber != kSchemaVersion || columns != kColumns) {
    failure = {SQLITE_NOTADB, "unexpected schema (version " + version.value_or("?") + ")"};
    return Status::Corrupt;
  }
  hasTable_ = true;

  // Done only after the file has proved to be a preference store, so a file with another schema is
  // not switched to WAL.
  if (access == Access::ReadWrite && !SetWalMode(failure)) return StatusFor(failure.code);
  return Status::Ok;
}

bool PreferenceDatabase::SetWalMode(Failure& failure) {
  int rc = SQLITE_OK;
  const std::optional<std::string> mode = QueryOne(db_, "PRAGMA journal_mode=WAL", rc);
  if (rc != SQLITE_OK) {
    failure = FailureFromDb(rc, "set journal mode");
    return false;
  }
  // Still atomic with a rollback journal, only slower; not a reason to refuse the file.
  if (mode != "wal") Log::Warning(kLogCategory, "journal mode stays ", mode.value_or("unknown"), " instead of wal");
  // synchronous=NORMAL in WAL mode: a commit survives the process dying at any point; only a power
  // cut may lose the last commits, and never leaves a mix. Set before a new file's schema is
  // written, so that first commit does not wait for the disk either.
  rc = Query(db_, "PRAGMA synchronous=NORMAL", nullptr);
  if (rc != SQLITE_OK) {
    failure = FailureFromDb(rc, "set synchronous");
    return false;
  }
  return true;
}

bool PreferenceDatabase::Prepare(const char* sql, sqlite3_stmt*& statement, Failure& failure) {
  const int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
  if (rc == SQLITE_OK) return true;
  failure = FailureFromDb(rc, "prepare");
  return false;
}

bool PreferenceDatabase::PrepareStatements(Access access, Failure& failure) {
  if (!hasTable_) return true;
  if (!Prepare("SELECT key, kind, value FROM prefs", select_, failure)) return false;
  if (access != Access::ReadWrite) return true;
  int rc = SQLITE_OK;
  const std::string logBounds[] = {"PRAGMA wal_autocheckpoint=" + std::to_string(kAutoCheckpointPages),
                                   "PRAGMA journal_size_limit=" + std::to_string(kJournalSizeLimitBytes)};
  for (const std::string& sql : logBounds) {
    rc = Query(db_, sql.c_str(), nullptr);
    if (rc != SQLITE_OK) {
      failure = FailureFromDb(rc, "bound the write-ahead log");
      return false;
    }
  }
  return Prepare("BEGIN IMMEDIATE", begin_, failure) && Prepare("COMMIT", commit_, failure) &&
         Prepare("ROLLBACK", rollback_, failure) &&
         Prepare("INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                 "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                 upsert_, failure) &&
         Prepare("DELETE FROM prefs WHERE key = ?1", remove_, failure) &&
         Prepare("DELETE FROM prefs", removeAll_, failure);
}

PreferenceDatabase::~PreferenceDatabase() {
  for (sqlite3_stmt* statement : {select_, begin_, commit_, rollback_, upsert_, remove_, removeAll_, keepUnreadable_}) {
    sqlite3_finalize(statement);
  }
  sqlite3_close_v2(db_);
}

bool PreferenceDatabase::ReadAll(const RowSink& sink, Failure& failure) {
  if (!hasTable_ || !select_) return true;
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(select_)) == SQLITE_ROW) {
    if (sqlite3_column_type(select_, 0) != SQLITE_TEXT) {
      Log::Warning(kLogCategory, "skipped a stored preference without a text key");
      continue;
    }
    std::string key = ColumnString(select_, 0);
    std::string why;
    std::optional<PreferenceValue> value = DecodeValue(select_, why);
    if (!value) {
      Log::Warning(kLogCategory, "skipped stored preference \"", key, "\": ", why,
                   "; its row is copied into ", kUnreadableTable, " before the key is written again");
      unreadable_.insert(std::move(key));
      continue;
    }
    sink(std::move(key), std::move(*value));
  }
  if (rc != SQLITE_DONE) failure = FailureFromDb(rc, "read");
  sqlite3_reset(select_);
  return rc == SQLITE_DONE;
}

bool PreferenceDatabase::Run(sqlite3_stmt* statement, Failure& failure) {
  const int rc = sqlite3_step(statement);
  const bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
  // The message is taken before the reset, because later SQLite calls can replace the connection's
  // error text.
  if (!ok) failure = FailureFromDb(rc, "write");
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return ok;
}

bool PreferenceDatabase::Write(const PreferenceTable& table, Failure& failure) {
  if (!upsert_) {
    failure = {SQLITE_READONLY, "write: opened without write access"};
    return false;
  }
  if (WriteOnce(table, failure)) return true;
  if ((failure.code & 0xff) != SQLITE_FULL) return false;
  // The log may still hold pages of earlier saves (or of the one just rolled back): give that
  // space back to the disk and try once more.
  if (Query(db_, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr) != SQLITE_OK) return false;
  return WriteOnce(table, failure);
}

bool PreferenceDatabase::WriteOnce(const PreferenceTable& table, Failure& failure) {
  if (!Run(begin_, failure)) return false;

  bool ok = KeepUnreadable(table, failure) && (!table.Cleared() || Run(removeAll_, failure));
  for (const std::string& key : table.ChangedKeys()) {
    if (!ok) break;
    const PreferenceValue* value = table.Find(key);
    sqlite3_stmt* statement = value ? upsert_ : remove_;
    int rc = BindText(statement, 1, key);
    if (rc == SQLITE_OK && value) rc = BindValue(statement, *value);
    if (rc == SQLITE_TOOBIG) {
      // One oversized value must not block every later save: it stays in memory only.
      Log::Error(kLogCategory, "preference \"", key.substr(0, 64), "\" is too big to store; kept in memory only");
      sqlite3_clear_bindings(statement);
      continue;
    }
    if (rc != SQLITE_OK) {
      failure = FailureFromDb(rc, "bind");
      sqlite3_clear_bindings(statement);
      ok = false;
      break;
    }
    ok = Run(statement, failure);
  }
  if (ok) ok = Run(commit_, failure);
  if (!ok && !sqlite3_get_autocommit(db_)) {
    Failure ignored;
    Run(rollback_, ignored);
  }
  if (ok) {
    // Copied aside in the transaction that just committed.
    for (auto it = unreadable_.begin(); it != unreadable_.end();) {
      it = table.Cleared() || table.ChangedKeys().contains(*it) ? unreadable_.erase(it) : std::next(it);
    }
  }
  return ok;
}

// Inside the open transaction: copies the rows this write is about to replace or delete and that
// could not be read when the store opened.
bool PreferenceDatabase::KeepUnreadable(const PreferenceTable& table, Failure& failure) {
  bool prepared = keepUnreadable_ != nullptr;
  for (const std::string& key : unreadable_) {
    if (!table.Cleared() && !table.ChangedKeys().contains(key)) continue;
    if (!prepared) {
      const int rc = Query(db_, kCreateUnreadableTable, nullptr);
      if (rc != SQLITE_OK) {
        failure = FailureFromDb(rc, "keep unreadable rows");
        return false;
      }
      if (!Prepare("INSERT INTO prefs_unreadable (key, kind, value, found) "
                   "SELECT key, kind, value, strftime('%Y-%m-%dT%H:%M:%SZ', 'now') FROM prefs WHERE key = ?1",
                   keepUnreadable_, failure)) {
        return false;
      }
      prepared = true;
    }
    const int rc = BindText(keepUnreadable_, 1, key);
    if (rc != SQLITE_OK) {
      failure = FailureFromDb(rc, "bind");
      sqlite3_clear_bindings(keepUnreadable_);
      return false;
    }
    if (!Run(keepUnreadable_, failure)) return false;
    Log::Warning(kLogCategory, "the unreadable row of \"", key, "\" is kept in ", kUnreadableTable,
                 " before it is overwritten");
  }
  return true;
}

PreferenceDatabase::Failure PreferenceDatabase::FailureFromDb(int code, std::string_view doing) const {
  std::string message(doing);
  message += ": ";
  // Call this right after the failing call, since sqlite3_errmsg describes the connection's latest
  // error. Without a connection the text comes from the code alone.
  message += db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
  return {code, std::move(message)};
}

}  // namespace engine
