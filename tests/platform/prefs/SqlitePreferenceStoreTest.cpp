/*
 * Tests what is particular to the SQLite store: which rows a save touches, and what happens to the
 * file when it is damaged, foreign, too new or cannot be written. The tests prepare or alter the
 * file behind the store's back with raw bytes or a separate SQLite connection, then open a store
 * on it and check values, log lines and copies set aside. Write failures are provoked for real,
 * through permissions and a file size limit, by guards that restore the process state when they go
 * out of scope. A second store on the same file shows what really reached the disk.
 */
#include "platform/prefs/SqlitePreferenceStore.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "../../helpers/TempFolder.h"
#include "platform/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// A file that does not exist reads as an empty string; the corrupt cases without a write-ahead log
// count on that.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs SQL on the file through a connection of its own, as another program would.
void RunSql(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  // A failed ASSERT leaves only this helper; the calling test is marked as failed but runs on.
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "") << " in: " << sql;
  sqlite3_free(error);
  sqlite3_close(db);
}

// The generator's sequence is fixed by the C++ standard, so a seed gives the same garbage on every
// run.
std::string RandomBytes(size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

// Files named like "prefs.db.corrupt-20261223-143725" (or with "-2" after a clash).
std::vector<fs::path> CorruptCopies(const fs::path& folder) {
  static const std::regex kName(R"(prefs\.db\.corrupt-\d{8}-\d{6}(-\d+)?)");
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    // The whole name has to match, so a "-wal" file moved along with its store is not counted as
    // another copy.
    if (std::regex_match(entry.path().filename().string(), kName)) found.push_back(entry.path());
  }
  return found;
}

// Tries it out instead of reading the mode bits, which say nothing about root's power to ignore
// them.
bool CanCreateFileIn(const fs::path& folder) {
  const fs::path probe = folder / "probe";
  const int fd = ::open(probe.c_str(), O_CREAT | O_WRONLY, 0644);
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

// Makes a folder and its files read-only for this process. Root passes permission checks through
// its capabilities, so for root those are taken out of the thread's effective set while the
// protection holds; they stay permitted and are put back afterwards.
class WriteProtection {
 public:
  explicit WriteProtection(fs::path folder) : folder_(std::move(folder)) {
    for (const auto& entry : fs::directory_iterator(folder_)) {
      fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    // The execute bits stay, because without them the files inside could not be opened even for
    // reading.
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // An ordinary user is already stopped by the permissions; only a process that can still write
    // has to give up capabilities. The second probe then records whether the protection took hold,
    // and a test should skip if it did not.
    if (CanCreateFileIn(folder_)) DropOverrides();
    holds_ = !CanCreateFileIn(folder_);
  }
  ~WriteProtection() { Lift(); }

  bool Holds() const { return holds_; }

  // Can run twice, once from the test and again from the destructor: dropped_ keeps the
  // capabilities from being restored a second time, and setting the permissions again changes
  // nothing.
  void Lift() {
    if (dropped_) syscall(SYS_capset, &header_, saved_);
    dropped_ = false;
    fs::permissions(folder_, fs::perms::owner_all);
    for (const auto& entry : fs::directory_iterator(folder_)) {
      fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_write);
    }
  }

 private:
  void DropOverrides() {
    // If the capabilities cannot be read or set, dropped_ stays false and Lift has nothing to put
    // back.
    if (syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
    for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
      // Version 3 spreads the capabilities over two 32-bit words. CAP_FOWNER is number 3, so it is
      // bit 3 of word 0.
      lowered[cap / 32].effective &= ~(1u << (cap % 32));
    }
    dropped_ = syscall(SYS_capset, &header_, lowered) == 0;
  }

  fs::path folder_;
  bool holds_ = false;
  bool dropped_ = false;
  // Pid 0 means the calling thread. Other threads keep their capabilities, so the store has to be
  // used on the thread that made the guard.
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2]{};
};

// Makes every write past the first byte of any file fail (EFBIG), as a full disk would; this
// holds for root too. SIGXFSZ is ignored meanwhile so the failure reaches SQLite as an error.
class FileSizeLimit {
 public:
  FileSizeLimit() {
    getrlimit(RLIMIT_FSIZE, &saved_);
    // Ignored before the limit drops, since the signal's default action would end the process. The
    // destructor goes the other way round and lifts the limit first.
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved_;
    // Only the soft limit is lowered; an unprivileged process could not raise a lowered hard limit
    // again.
    tiny.rlim_cur = 1;
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit saved_{};
  void (*previousHandler_)(int) = nullptr;
};

class SqlitePreferenceStoreTest : public ::testing::Test {
 protected:
  fs::path File() const { return SqlitePreferenceStore::FileIn(folder_.Path()); }

  test::TempFolder folder_;
};

TEST_F(SqlitePreferenceStoreTest, OnlySavedChangesSurviveReopening) {
  {
    SqlitePreferenceStore store(File());
    store.SetInt("Coins", 120);
    ASSERT_TRUE(store.Save());
    // Neither this change nor the next is saved, and the store's destructor must not save them on
    // its own.
    store.SetInt("Coins", 999);
    store.SetString("unsaved", "lost");
  }
  SqlitePreferenceStore store(File());
  EXPECT_EQ(store.GetInt("Coins"), 120);
  EXPECT_FALSE(store.HasKey("unsaved"));
  EXPECT_FALSE(store.HasUnsavedChanges());
}

// A save writes the keys changed since the last save and leaves every other row as it is.
TEST_F(SqlitePreferenceStoreTest, SaveWritesOnlyTheChangedKeys) {
  SqlitePreferenceStore store(File());
  store.SetInt("mine", 1);
  store.SetInt("theirs", 1);
  ASSERT_TRUE(store.Save());

  // Changes the row while the store still holds 1 for it. If the save wrote every value, the 50
  // would be gone.
  RunSql(File(), "UPDATE prefs SET value = 50 WHERE key = 'theirs'");
  store.SetInt("mine", 2);
  ASSERT_TRUE(store.Save());

  SqlitePreferenceStore reopened(File());
  EXPECT_EQ(reopened.GetInt("mine"), 2);
  EXPECT_EQ(reopened.GetInt("theirs"), 50);
}

TEST_F(SqlitePreferenceStoreTest, RowsThatHoldNoValidPreferenceAreSkipped) {
  {
    SqlitePreferenceStore store(File());
    store.SetString("good", "kept");
    ASSERT_TRUE(store.Save());
  }
  // Each row breaks one rule. 4294967296 is 2^32 and does not fit 32 bits, and 1e300 is far above
  // the largest float, about 3.4e38.
  const char* badRows[] = {
      "INSERT INTO prefs VALUES (X'00FF', 0, 1)",                   // key is not text
      "INSERT INTO prefs VALUES ('unknown kind', 9, 1)",            //
      "INSERT INTO prefs VALUES ('kind as text', 'int', 1)",        //
      "INSERT INTO prefs VALUES ('int as text', 0, 'seven')",       //
      "INSERT INTO prefs VALUES ('int too big', 0, 4294967296)",    //
      "INSERT INTO prefs VALUES ('float too big', 1, 1e300)",       //
      "INSERT INTO prefs VALUES ('string as number', 2, 12)",       //
      "INSERT INTO prefs VALUES ('null string', 2, NULL)",          //
  };
  for (const char* row : badRows) RunSql(File(), row);

  Log::Capture log;
  SqlitePreferenceStore store(File());
  EXPECT_EQ(store.GetString("good"), "kept");
  for (const char* key : {"unknown kind", "kind as text", "int as text", "int too big", "float too big",
                          "string as number", "null string"}) {
    EXPECT_FALSE(store.HasKey(key)) << key;
  }
  // One warning per row. The row with the blob key shows only in this count, as there is no text
  // key to ask for.
  EXPECT_EQ(log.Count("[warning] [prefs] skipped"), std::size(badRows));
  EXPECT_TRUE(CorruptCopies(folder_.Path()).empty());

  // Bad rows do not get in the way of saving over them.
  store.SetInt("int too big", 3);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(SqlitePreferenceStore(File()).GetInt("int too big"), 3);
}

// The first value of the given SQL's first row, read through a connection of its own.
std::string QueryText(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  std::string result;
  if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    // A failed statement, an empty result and NULL all give an empty string, so callers should
    // expect some text.
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
      result = text ? text : "";
    }
    // The statement has to go first, because sqlite3_close refuses to close a connection that
    // still has one open. Finalizing a null statement does nothing.
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return result;
}

// A record the store cannot read must not be lost to the first save over its key.
TEST_F(SqlitePreferenceStoreTest, UnreadableRowIsCopiedAsideBeforeItIsOverwritten) {
  {
    SqlitePreferenceStore store(File());
    store.SetString("UserGameData", "{\"Coins\":777}");
    store.SetInt("kept", 1);
    ASSERT_TRUE(store.Save());
  }
  // Only the kind is spoiled; the value stays intact, so the test can check that it survives.
  RunSql(File(), "UPDATE prefs SET kind = 'two' WHERE key = 'UserGameData'");

  SqlitePreferenceStore store(File());
  EXPECT_FALSE(store.HasKey("UserGameData"));
  // Saving other keys leaves the unreadable row where it is.
  store.SetInt("kept", 2);
  ASSERT_TRUE(store.Save());
  // The side table is made only when a row has to be saved from being overwritten.
  EXPECT_EQ(QueryText(File(), "SELECT count(*) FROM sqlite_master WHERE name = 'prefs_unreadable'"), "0");

  store.SetString("UserGameData", "{\"Coins\":0}");
  ASSERT_TRUE(store.Save());
  // The old row is kept as it was found, with its odd kind as well as its value.
  EXPECT_EQ(QueryText(File(), "SELECT kind || ' ' || value FROM prefs_unreadable WHERE key = 'UserGameData'"),
            "two {\"Coins\":777}");
  // Copied once, not again on every later save of the key.
  store.SetString("UserGameData", "{\"Coins\":1}");
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(QueryText(File(), "SELECT count(*) FROM prefs_unreadable"), "1");
  EXPECT_EQ(SqlitePreferenceStore(File()).GetString("UserGameData"), "{\"Coins\":1}");
}

TEST_F(SqlitePreferenceStoreTest, DeleteAllKeepsUnreadableRowsAside) {
  {
    SqlitePreferenceStore store(File());
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save());
  }
  RunSql(File(), "INSERT INTO prefs VALUES ('odd', 7, x'0102')");
  SqlitePreferenceStore store(File());
  // The store never offered "odd" as a key, yet DeleteAll removes its row too, so it has to be
  // copied aside first.
  store.DeleteAll();
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(QueryText(File(), "SELECT kind || ' ' || hex(value) FROM prefs_unreadable WHERE key = 'odd'"), "7 0102");
}

// With every file capped below SQLite's default log size, a profile saved again and again still
// saves: the write-ahead log is checkpointed and cut back long before it reaches the cap.
TEST_F(SqlitePreferenceStoreTest, WriteAheadLogStaysSmallEnoughForANearlyFullDisk) {
  // The 400 rounds write 12,000 bytes each, about 4.8 MB in all, so a log that was never cut back
  // would hit these 512 KiB early on.
  constexpr rlim_t kCap = 512 * 1024;
  SqlitePreferenceStore store(File());
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  // With the signal ignored, a write beyond the cap returns an error that Save can report, instead
  // of ending the process.
  auto* previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit capped = saved;
  capped.rlim_cur = kCap;
  setrlimit(RLIMIT_FSIZE, &capped);
  int failed = 0;
  uintmax_t largestLog = 0;
  for (int round = 0; round < 400; ++round) {
    store.SetString("UserGameData", std::string(12000, static_cast<char>('a' + round % 26)));
    store.SetInt("round", round);
    if (!store.Save()) ++failed;
    std::error_code ec;
    // On an error file_size returns the largest uintmax_t, which would win the max. Multiplying by
    // !ec turns it into 0, so a log that does not exist counts as empty.
    largestLog = std::max(largestLog, fs::file_size(fs::path(File()) += "-wal", ec) * !ec);
  }
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);
  EXPECT_EQ(failed, 0);
  EXPECT_LT(largestLog, kCap);
  EXPECT_EQ(SqlitePreferenceStore(File()).GetInt("round"), 399);
}

// After a failed save the next one writes every value held, not only what changed since.
TEST_F(SqlitePreferenceStoreTest, SaveAfterAFailureWritesTheWholeState) {
  SqlitePreferenceStore store(File());
  store.SetInt("a", 1);
  store.SetInt("b", 1);
  ASSERT_TRUE(store.Save());
  // The store still holds 1 for "b". The 50 marks the row, so that the end of the test shows
  // whether it was written again.
  RunSql(File(), "UPDATE prefs SET value = 50 WHERE key = 'b'");
  {
    // The limit ends with this block, so the save after it runs under normal conditions. It must
    // put "b" back to 1, although only "a" has changed.
    FileSizeLimit full;
    store.SetString("a", std::string(20000, 'x'));
    EXPECT_FALSE(store.Save());
  }
  ASSERT_TRUE(store.Save());
  SqlitePreferenceStore reopened(File());
  EXPECT_EQ(reopened.GetString("a"), std::string(20000, 'x'));
  EXPECT_EQ(reopened.GetInt("b"), 1);
}

// One way to spoil the file. withWal says that make also leaves a write-ahead log, which has to
// move together with the store.
struct CorruptCase {
  const char* name;
  std::function<void(const fs::path& file)> make;
  bool withWal;
};

// The store is closed on return, so the caller can edit the file without a connection on it.
void MakeStoreWithRows(const fs::path& file) {
  SqlitePreferenceStore store(file);
  for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'v'));
  ASSERT_TRUE(store.Save());
}

const CorruptCase kCorruptCases[] = {
    {"garbage bytes", [](const fs::path& file) { WriteBytes(file, RandomBytes(8192, 1)); }, false},
    {"garbage bytes with a write-ahead log",
     [](const fs::path& file) {
       WriteBytes(file, RandomBytes(8192, 2));
       // A log left behind would end up beside the fresh store, which uses the same file name.
       WriteBytes(fs::path(file) += "-wal", RandomBytes(4096, 3));
     },
     true},
    {"short text", [](const fs::path& file) { WriteBytes(file, "not a database\n"); }, false},
    {"sqlite file of another program",
     [](const fs::path& file) { RunSql(file, "CREATE TABLE contacts (name TEXT, phone TEXT)"); }, false},
    {"our id but other columns",
     [](const fs::path& file) {
       // The id and version are set, but this prefs table has no kind column, so the columns have
       // to be checked as well.
       RunSql(file, "PRAGMA application_id=1347570504; PRAGMA user_version=1; CREATE TABLE prefs (key TEXT, value)");
     },
     false},
    {"damaged pages",
     [](const fs::path& file) {
       MakeStoreWithRows(file);
       std::string bytes = ReadBytes(file);
       // The rows must be in the main file for the damage to hit them. 400 values of 100 bytes
       // make 40,000, well above the 12,288 asked for here.
       ASSERT_GT(bytes.size(), 3 * 4096u);
       const std::string garbage = RandomBytes(4096, 4);
       bytes.replace(4096, garbage.size(), garbage);  // page 2: keep the header, break a b-tree page
       WriteBytes(file, bytes);
     },
     false},
};

class SqlitePreferenceStoreCorruptTest : public SqlitePreferenceStoreTest,
                                         public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(SqlitePreferenceStoreCorruptTest, IsMovedAsideAndAFreshStoreStarts) {
  GetParam().make(File());
  // Read before a store is opened, because opening moves the files away.
  const std::string original = ReadBytes(File());
  const std::string originalWal = ReadBytes(fs::path(File()) += "-wal");

  Log::Capture log;
  {
    SqlitePreferenceStore store(File());
    // Matters for the damaged pages, where key1 did exist: the new store starts empty and does not
    // take over what might still be readable.
    EXPECT_FALSE(store.HasKey("key1"));
    store.SetInt("fresh", 1);
    EXPECT_TRUE(store.Save());
  }

  const std::vector<fs::path> copies = CorruptCopies(folder_.Path());
  ASSERT_EQ(copies.size(), 1u);
  // Byte for byte; EXPECT_TRUE keeps binary garbage out of a failure message.
  EXPECT_TRUE(ReadBytes(copies[0]) == original);
  if (GetParam().withWal) {
    // The log's name follows that of the copy, as SQLite looks for a log under the database's own
    // name plus "-wal".
    EXPECT_TRUE(ReadBytes(fs::path(copies[0]) += "-wal") == originalWal);
    EXPECT_FALSE(fs::exists(fs::path(File()) += "-wal"));
  }

  ASSERT_EQ(log.Count("[error] [prefs] corrupt preference store"), 1u);
  const std::string line = log.Lines()[0];
  // The trailing space matters: the copy's path begins with the store's path, so without it the
  // copy alone would satisfy this check.
  EXPECT_NE(line.find(File().string() + " "), std::string::npos) << line;
  EXPECT_NE(line.find(copies[0].string()), std::string::npos) << line;

  // The fresh store is a good store: reopening keeps its value and sets nothing else aside.
  SqlitePreferenceStore reopened(File());
  EXPECT_EQ(reopened.GetInt("fresh"), 1);
  EXPECT_EQ(CorruptCopies(folder_.Path()).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, SqlitePreferenceStoreCorruptTest, ::testing::ValuesIn(kCorruptCases),
                         [](const ::testing::TestParamInfo<CorruptCase>& param) {
                           std::string name = param.param.name;
                           // GoogleTest accepts only letters, digits and underscores, so "garbage
                           // bytes" becomes "garbage_bytes". The cast is needed because isalnum is
                           // undefined for negative char values.
                           for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

TEST_F(SqlitePreferenceStoreTest, EachCorruptFileIsKeptUnderItsOwnName) {
  for (unsigned round = 0; round < 3; ++round) {
    WriteBytes(File(), RandomBytes(4096, round));
    // Opening is enough to set the file aside; nothing is saved here. The rounds can fall within
    // the same second, and the time stamps are then equal, so the names need a suffix to stay
    // apart.
    SqlitePreferenceStore store(File());
  }
  EXPECT_EQ(CorruptCopies(folder_.Path()).size(), 3u);
}

// Going back to an older build must not throw away what a newer one saved.
TEST_F(SqlitePreferenceStoreTest, StoreFromANewerVersionIsLeftAlone) {
  {
    SqlitePreferenceStore store(File());
    store.SetInt("Coins", 40);
    ASSERT_TRUE(store.Save());
  }
  // Only the version number changes; the rows stay readable, so the refusal rests on the version
  // alone.
  RunSql(File(), "PRAGMA user_version=2");
  const std::string before = ReadBytes(File());

  Log::Capture log;
  {
    SqlitePreferenceStore store(File());
    store.SetInt("Coins", 1);
    // The store still works in memory, so the value reads back as 1, but it must not be written
    // over the newer file.
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(store.GetInt("Coins"), 1);
  }
  EXPECT_TRUE(log.Contains("newer than this build reads"));
  EXPECT_TRUE(CorruptCopies(folder_.Path()).empty());
  // Read after the store has closed, so this covers changes made on closing as well.
  EXPECT_TRUE(ReadBytes(File()) == before);
}

TEST_F(SqlitePreferenceStoreTest, MissingFolderKeepsChangesPendingUntilItExists) {
  // The parent folder does not exist, and the store is expected not to create it.
  const fs::path file = folder_ / "later" / "prefs.db";
  Log::Capture log;
  SqlitePreferenceStore store(file);
  store.SetInt("Coins", 5);
  EXPECT_FALSE(store.Save());
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(store.GetInt("Coins"), 5);
  EXPECT_TRUE(store.HasUnsavedChanges());
  // Two failed saves give one error line; repeating it on every attempt would flood the log.
  EXPECT_EQ(log.Count("[error] [prefs]"), 1u);

  fs::create_directory(folder_ / "later");
  // The same object recovers: Save tries the file again, so the caller need not make a new store.
  EXPECT_TRUE(store.Save());
  EXPECT_FALSE(store.HasUnsavedChanges());
  EXPECT_TRUE(log.Contains("[info] [prefs] preferences saved to"));
  EXPECT_EQ(SqlitePreferenceStore(file).GetInt("Coins"), 5);
}

TEST_F(SqlitePreferenceStoreTest, WriteProtectedStoreIsReadAndSavedOnceWritable) {
  {
    SqlitePreferenceStore store(File());
    store.SetString("name", "before");
    store.SetInt("Coins", 7);
    ASSERT_TRUE(store.Save());
  }
  // Set up only after the first store has closed, so its save is complete on disk. As a local it
  // is also undone before the fixture's folder_ is removed.
  WriteProtection protection(folder_.Path());
  if (!protection.Holds()) GTEST_SKIP() << "this process can write to a read-only folder";

  Log::Capture log;
  SqlitePreferenceStore store(File());
  EXPECT_EQ(store.GetString("name"), "before");
  EXPECT_EQ(store.GetInt("Coins"), 7);
  store.SetString("name", "after");
  EXPECT_FALSE(store.Save());
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(store.GetString("name"), "after");
  EXPECT_TRUE(store.HasUnsavedChanges());
  EXPECT_EQ(log.Count("[error] [prefs]"), 1u);
  // A file that cannot be written is not a corrupt one and must stay where it is.
  EXPECT_TRUE(CorruptCopies(folder_.Path()).empty());

  // The store stays open across the change, so the pending "after" has to be saved without a
  // reopen.
  protection.Lift();
  EXPECT_TRUE(store.Save());
  SqlitePreferenceStore reopened(File());
  EXPECT_EQ(reopened.GetString("name"), "after");
  EXPECT_EQ(reopened.GetInt("Coins"), 7);
}

TEST_F(SqlitePreferenceStoreTest, FailingWritesAreLoggedOnceAndRetried) {
  SqlitePreferenceStore store(File());
  store.SetString("profile", "v1");
  ASSERT_TRUE(store.Save());

  // 20,000 bytes cannot fit below the one-byte limit, and the length makes it easy to tell from
  // "v1".
  const std::string bigger(20000, 'y');
  Log::Capture log;
  {
    FileSizeLimit full;
    store.SetString("profile", bigger);
    EXPECT_FALSE(store.Save());
    // Changed between two failed saves, so the pending changes must grow and not be replaced: the
    // last save has to write both keys.
    store.SetInt("Coins", 3);
    EXPECT_FALSE(store.Save());
  }
  EXPECT_EQ(store.GetString("profile"), bigger);
  EXPECT_EQ(store.GetInt("Coins"), 3);
  EXPECT_TRUE(store.HasUnsavedChanges());
  // Both saves fail within one stretch of failures, so a single error line is expected.
  EXPECT_EQ(log.Count("[error] [prefs]"), 1u);

  EXPECT_TRUE(store.Save());
  SqlitePreferenceStore reopened(File());
  EXPECT_EQ(reopened.GetString("profile"), bigger);
  EXPECT_EQ(reopened.GetInt("Coins"), 3);
}

}  // namespace
}  // namespace engine
