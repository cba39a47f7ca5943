// The behaviour every preference store shares, run against each backend. "Reopen" starts a new
// store on the same file for the SQLite backend and keeps the same store for the memory one.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "../../helpers/TempFolder.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"

namespace engine {
namespace {

// One parameter of the suite. The persistent flag decides whether Reopen really replaces the
// store.
struct Backend {
  const char* name;
  bool persistent;
  std::function<std::unique_ptr<PreferenceStore>(const std::filesystem::path& directory)> open;
};

// A backend added here runs through every TEST_P below. Its name ends up in the test names, so it
// may hold only letters, digits and underscores.
const Backend kBackends[] = {
    {"Memory", false, [](const std::filesystem::path&) { return std::make_unique<MemoryPreferenceStore>(); }},
    {"Sqlite", true,
     [](const std::filesystem::path& directory) {
       return std::make_unique<SqlitePreferenceStore>(SqlitePreferenceStore::FileIn(directory));
     }},
};

class PreferenceStoreTest : public ::testing::TestWithParam<Backend> {
 protected:
  // Without persistence a new store would be empty, so the memory backend keeps its object and the
  // checks after a reopen still apply to it.
  void Reopen() {
    if (!GetParam().persistent) return;
    // The old store has to be gone before the file is opened again. A plain assignment would
    // evaluate open() first and have two stores on one file for a moment.
    store_.reset();
    store_ = GetParam().open(directory_.Path());
  }

  // Declared before store_, whose initializer needs the path, and therefore destroyed after it,
  // once the file is no longer in use.
  test::TempFolder directory_;
  std::unique_ptr<PreferenceStore> store_ = GetParam().open(directory_.Path());
};

TEST_P(PreferenceStoreTest, EachTypeRoundTripsThroughSaveAndReopen) {
  const std::int32_t ints[] = {0, -1, 42, std::numeric_limits<std::int32_t>::min(),
                               std::numeric_limits<std::int32_t>::max()};
  // Values that a detour through text or a range check could easily spoil: 0.1f has no exact
  // binary form, -0.0f can lose its sign, and the denormal, the infinities and NaN are often
  // turned away.
  const float floats[] = {0.5f,
                          0.1f,
                          -0.0f,
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::lowest(),
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN()};
  // The explicit length 10 counts 3 + 1 + 6 characters; without it the string would end at the
  // embedded NUL.
  const std::string strings[] = {"", "plain", "h\xC3\xA9llo \xE2\x98\x83", std::string("nul\0inside", 10),
                                 std::string(200000, 'x'), "{\"Coins\":0,\"isFreeSpin\":true}"};
  for (size_t i = 0; i < std::size(ints); ++i) store_->SetInt("i" + std::to_string(i), ints[i]);
  for (size_t i = 0; i < std::size(floats); ++i) store_->SetFloat("f" + std::to_string(i), floats[i]);
  for (size_t i = 0; i < std::size(strings); ++i) store_->SetString("s" + std::to_string(i), strings[i]);
  ASSERT_TRUE(store_->Save());
  Reopen();

  // The default 7 is not among the stored numbers, so a lost key cannot pass as a correct read.
  // The same holds for 7.0f and "?" below.
  for (size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(store_->GetInt("i" + std::to_string(i), 7), ints[i]);
  for (size_t i = 0; i < std::size(floats); ++i) {
    const float read = store_->GetFloat("f" + std::to_string(i), 7.0f);
    // Compared as bits because NaN is unequal to itself and -0.0f equals 0.0f, so a comparison of
    // floats would fail on the first and miss a lost sign on the second.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(floats[i])) << "float #" << i;
  }
  for (size_t i = 0; i < std::size(strings); ++i) {
    EXPECT_EQ(store_->GetString("s" + std::to_string(i), "?"), strings[i]);
  }
}

TEST_P(PreferenceStoreTest, ReadingAKeyAsAnotherTypeGivesTheDefault) {
  store_->SetInt("int", 5);
  store_->SetFloat("float", 2.5f);
  // The text is a valid number on purpose: a store that converted it would return 7 from GetInt
  // instead of the default.
  store_->SetString("string", "7");
  ASSERT_TRUE(store_->Save());
  Reopen();

  struct Case {
    const char* key;
    std::int32_t asInt;
    float asFloat;
    std::string asString;
  };
  const Case cases[] = {
      {"int", 5, -1.0f, "default"},
      {"float", -1, 2.5f, "default"},
      {"string", -1, -1.0f, "7"},
      {"missing", -1, -1.0f, "default"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(store_->GetInt(c.key, -1), c.asInt);
    EXPECT_EQ(store_->GetFloat(c.key, -1.0f), c.asFloat);
    EXPECT_EQ(store_->GetString(c.key, "default"), c.asString);
  }
  // Without a default argument a missing key reads as zero or as the empty string.
  EXPECT_EQ(store_->GetInt("missing"), 0);
  EXPECT_EQ(store_->GetFloat("missing"), 0.0f);
  EXPECT_EQ(store_->GetString("missing"), "");
}

TEST_P(PreferenceStoreTest, SettingAnotherTypeReplacesTheKeysType) {
  store_->SetInt("level", 3);
  // Saving here makes the change of type meet a value already stored, not just one still waiting
  // to be saved.
  ASSERT_TRUE(store_->Save());
  store_->SetString("level", "three");
  ASSERT_TRUE(store_->Save());
  Reopen();

  EXPECT_EQ(store_->GetString("level"), "three");
  EXPECT_EQ(store_->GetInt("level", -1), -1);
}

TEST_P(PreferenceStoreTest, DeleteKeyAndDeleteAllRemoveValuesDurably) {
  store_->SetInt("a", 1);
  store_->SetFloat("b", 2.0f);
  store_->SetString("c", "3");
  ASSERT_TRUE(store_->Save());

  store_->DeleteKey("b");
  // Deleting a key that was never set must neither fail nor disturb the save that follows.
  store_->DeleteKey("never-set");
  EXPECT_TRUE(store_->HasKey("a"));
  EXPECT_FALSE(store_->HasKey("b"));
  EXPECT_EQ(store_->GetFloat("b", -1.0f), -1.0f);
  ASSERT_TRUE(store_->Save());
  Reopen();
  EXPECT_TRUE(store_->HasKey("a"));
  EXPECT_FALSE(store_->HasKey("b"));
  EXPECT_TRUE(store_->HasKey("c"));

  // Keys set after DeleteAll, in the same save, are the only ones left.
  store_->DeleteAll();
  // The deletion has to show at once, before any save.
  EXPECT_FALSE(store_->HasKey("a"));
  EXPECT_FALSE(store_->HasKey("c"));
  store_->SetInt("after", 9);
  ASSERT_TRUE(store_->Save());
  Reopen();
  EXPECT_FALSE(store_->HasKey("a"));
  EXPECT_FALSE(store_->HasKey("c"));
  EXPECT_EQ(store_->GetInt("after"), 9);
}

TEST_P(PreferenceStoreTest, DeleteThenSetInOneSaveKeepsTheNewValue) {
  store_->SetString("profile", "old");
  ASSERT_TRUE(store_->Save());
  // Several pending operations on one key are folded into a single save, and the last must win. A
  // store that wrote its new values first and carried out the deletions afterwards would lose
  // "newest".
  store_->DeleteKey("profile");
  store_->SetString("profile", "new");
  store_->DeleteAll();
  store_->SetString("profile", "newest");
  ASSERT_TRUE(store_->Save());
  Reopen();
  EXPECT_EQ(store_->GetString("profile"), "newest");
}

// The generator ends each test name with the backend's name, such as Memory, in place of an index.
INSTANTIATE_TEST_SUITE_P(Backends, PreferenceStoreTest, ::testing::ValuesIn(kBackends),
                         [](const ::testing::TestParamInfo<Backend>& param) { return param.param.name; });

}  // namespace
}  // namespace engine
