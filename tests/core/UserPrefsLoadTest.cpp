/*
 * Checks what UserPrefs::InitDefaultValues makes of a preference store: an empty one, intact
 * documents, older separate keys, damaged text and deadline strings. Each test seeds the in-memory
 * store of the fixture, loads, and then compares the static UserPrefs fields with the store's raw
 * text. Loading is expected to change memory but leave the stored documents as they were, so many
 * tests check the text or the save count first and then call a Save method to see what gets
 * written. UserPrefs is static state shared by the tests, which is why a Reset surrounds each of
 * them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UserPrefsFixture.h"
#include "core/ProfileDocument.h"
#include "platform/DateTime.h"
#include "platform/Log.h"
#include "platform/prefs/RecordJson.h"

namespace game {
namespace {

// The exact text of a fresh player record after its first save. The comparison is by bytes, so
// field order matters, and isFreeSpin is the one field that does not start at zero or false.
constexpr const char* kNewProfile =
    R"({"Coins":0,"Energy":0,"Hint":0,"CurrentLevel":0,"LevelCleared":0,"isFreeSpin":true,"isFirstLaunch":false,)"
    R"("AllLevelsCompletionStatus":0})";

using UserPrefsLoadTest = UserPrefsFixture;

// Goes through GameManager's own start instead of calling Load, so it also covers the path from
// the first tick to the main menu state.
TEST_F(UserPrefsLoadTest, FirstRunOnAnEmptyStoreStartsANewProfileAndEntersTheMainMenu) {
  world.Tick(0.02);  // GameManager's first Start loads the profile

  EXPECT_EQ(manager->GetCurrentGameState(), GameState::MainMenu);
  EXPECT_EQ(UserPrefs::world(), &world);
  EXPECT_EQ(UserPrefs::sound, 1.0f);
  EXPECT_EQ(UserPrefs::music, 1.0f);
  EXPECT_EQ(UserPrefs::quality, 1);
  EXPECT_EQ(UserPrefs::scientistDifficulty, 0.0f);
  EXPECT_TRUE(UserPrefs::player.isFreeSpin);
  // The completion marker is set even when there was no player record, so a later load will not
  // treat this new profile as an older one to migrate.
  EXPECT_EQ(store->GetInt(UserPrefs::kCompletionMarkerKey), 1);
  // The new records live in memory only until their first save.
  EXPECT_FALSE(store->HasKey(UserPrefs::kUserGameDataKey));
  EXPECT_FALSE(store->HasKey(UserPrefs::kUserToolDataKey));
  EXPECT_FALSE(store->HasKey(UserPrefs::kGameSettingsKey));
  // With no stored deadline both fall back to the current local time. The fixture's clock stands
  // at 16:07:45 UTC with an offset of 3600 seconds, which gives 17:07:45.
  EXPECT_EQ(UserPrefs::dailyRewardTimeDifference, (engine::LocalDateTime{2026, 12, 23, 17, 7, 45, 0}));
  EXPECT_EQ(UserPrefs::energyUnlimitedTimeDiffernce, UserPrefs::dailyRewardTimeDifference);

  UserPrefs::SavePlayerData();
  EXPECT_EQ(Stored(UserPrefs::kUserGameDataKey), kNewProfile);
  UserPrefs::SaveToolsData();
  EXPECT_EQ(Stored(UserPrefs::kUserToolDataKey),
            R"({"Hammer":0,"Pliers":0,"Saw":0,"BearTrap":0,"Crowbar":0,"LockPick":0,"Scissors":0,)"
            R"("PaperCutter":0,"ScrewDrive":0,"ScrewdriverPlus":0,"Spade":0,"Rope":0,"Cake":0,)"
            R"("ChemicalOrange":0,"ChemicalRed":0,"CookingOil":0,"Firecracker":0,"Gloves":0,"Glue":0,)"
            R"("ItchingPowder":0,"KerosineOil":0,"MasterKeyRed":0,"MasterKeyBlue":0,"MasterKeyGreen":0,)"
            R"("Pin":0,"Paint":0,"PipeRanch":0,"Salt":0,"ScrewRanch":0,"SleepingPills":0,"Vinegar":0,)"
            R"("Waterbucket":0,"Napkin":0})");
  UserPrefs::SaveSettings();
  // Whole floats are written without a decimal point, so sound 1.0f appears as 1.
  EXPECT_EQ(Stored(UserPrefs::kGameSettingsKey),
            R"({"sound":1,"music":1,"quality":1,"userRated":0,"scientistDifficulty":0,"isFollowUsClicked":0,)"
            R"("isLikeUsClicked":0,"activeDailyRewardFromList":0})");
}

// Every stored value checked here differs from its default or is paired with one that does, so a
// load that ignored the documents would fail.
TEST_F(UserPrefsLoadTest, StoredDocumentsAreReadBack) {
  store->SetString(UserPrefs::kGameSettingsKey,
                   R"({"sound":0,"music":1,"quality":2,"userRated":1,"scientistDifficulty":0.5,)"
                   R"("isFollowUsClicked":1,"isLikeUsClicked":0,"activeDailyRewardFromList":3})");
  store->SetString(UserPrefs::kUserGameDataKey,
                   R"({"Coins":120,"Energy":2,"Hint":4,"CurrentLevel":7,"LevelCleared":8,"isFreeSpin":false,)"
                   R"("isFirstLaunch":true,"AllLevelsCompletionStatus":127})");
  store->SetString(UserPrefs::kUserToolDataKey, R"({"Hammer":2,"Pliers":1,"Napkin":5})");
  store->SetInt(UserPrefs::kCompletionMarkerKey, 1);
  // Both flags are raised first so that the checks below can tell a real clearing by the load from
  // a flag that was false all along.
  UserPrefs::isGameStarted = true;
  UserPrefs::isHintTriggerTime = true;
  Load();

  EXPECT_EQ(UserPrefs::sound, 0.0f);
  EXPECT_EQ(UserPrefs::quality, 2);
  EXPECT_EQ(UserPrefs::userRated, 1);
  EXPECT_EQ(UserPrefs::scientistDifficulty, 0.5f);
  EXPECT_EQ(UserPrefs::isFollowUsClicked, 1);
  EXPECT_EQ(UserPrefs::activeDailyRewardFromList, 3);
  EXPECT_FALSE(UserPrefs::isGameStarted);
  EXPECT_FALSE(UserPrefs::isHintTriggerTime);
  EXPECT_EQ(UserPrefs::player.Coins, 120);
  EXPECT_EQ(UserPrefs::player.CurrentLevel, 7);
  EXPECT_EQ(UserPrefs::player.LevelCleared, 8);
  EXPECT_FALSE(UserPrefs::player.isFreeSpin);
  EXPECT_TRUE(UserPrefs::player.isFirstLaunch);
  // Migration would have turned CurrentLevel 7 into 63, the lowest six bits. Keeping 127 therefore
  // shows that the stored status was left alone.
  EXPECT_EQ(static_cast<int>(UserPrefs::player.AllLevelsCompletionStatus), 127);  // the marker stops migration
  EXPECT_EQ(UserPrefs::tools.Hammer, 2);
  EXPECT_EQ(UserPrefs::tools.Pliers, 1);
  EXPECT_EQ(UserPrefs::tools.Napkin, 5);
  // Saw is absent from the stored text, and a missing tool count reads as zero.
  EXPECT_EQ(UserPrefs::tools.Saw, 0);
  EXPECT_EQ(store->SaveCount(), 0);  // loading writes nothing back
}

// Separates two kinds of absence. In well-formed text a missing isFreeSpin reads as false, while a
// new or damaged profile gets true. Such a record is not damage, so no backup is made either.
TEST_F(UserPrefsLoadTest, AFieldMissingFromAnIntactRecordReadsAsZeroNotAsANewProfile) {
  store->SetString(UserPrefs::kUserGameDataKey, R"({"Coins":9})");
  Load();
  EXPECT_EQ(UserPrefs::player.Coins, 9);
  EXPECT_FALSE(UserPrefs::player.isFreeSpin);
  EXPECT_EQ(Backup(UserPrefs::kUserGameDataKey), "<none>");
}

// Covers profiles that keep each setting under its own key. With no settings document the loader
// takes the values from those keys, and userRated, which has no key here, becomes 0. The single
// document first appears with SaveSettings.
TEST_F(UserPrefsLoadTest, WithoutTheSettingsDocumentTheOlderKeysAreOnlyRead) {
  store->SetFloat("sound", 0);
  store->SetFloat("music", 1);
  store->SetInt("quality", 2);
  store->SetFloat("scientistDifficulty", 1);
  store->SetInt("isLikeUsClicked", 1);
  store->SetInt("activeDailyRewardFromList", 2);
  UserPrefs::isGameStarted = true;
  Load();

  EXPECT_EQ(UserPrefs::sound, 0.0f);
  EXPECT_EQ(UserPrefs::music, 1.0f);
  EXPECT_EQ(UserPrefs::quality, 2);
  EXPECT_EQ(UserPrefs::scientistDifficulty, 1.0f);
  EXPECT_EQ(UserPrefs::isLikeUsClicked, 1);
  EXPECT_EQ(UserPrefs::activeDailyRewardFromList, 2);
  EXPECT_EQ(UserPrefs::userRated, 0);
  EXPECT_TRUE(UserPrefs::isGameStarted);  // cleared only when the settings document exists
  EXPECT_FALSE(store->HasKey(UserPrefs::kGameSettingsKey));
  UserPrefs::SaveSettings();
  EXPECT_EQ(Stored(UserPrefs::kGameSettingsKey),
            R"({"sound":0,"music":1,"quality":2,"userRated":0,"scientistDifficulty":1,"isFollowUsClicked":0,)"
            R"("isLikeUsClicked":1,"activeDailyRewardFromList":2})");
  EXPECT_EQ(store->GetInt("quality"), 2);  // the older keys stay
}

// One older profile and the completion status expected after loading it.
struct MigrationCase {
  int currentLevel;
  bool markerStored;
  // A bit mask with one bit per level, starting at bit 0. For CurrentLevel n the migration sets
  // bits 0 to n-2, so 5 gives binary 1111, which is 15, and 2 gives 1.
  int expectedStatus;
};

class UserPrefsMigrationTest : public UserPrefsFixture, public ::testing::WithParamInterface<MigrationCase> {};

// Runs the load on a record that has no AllLevelsCompletionStatus field. Without the marker the
// status is derived from CurrentLevel and the marker is then set; with the marker the field just
// reads as 0.
TEST_P(UserPrefsMigrationTest, AnOlderProfileGetsTheLevelsBeforeTheOneBelowItsCurrentLevel) {
  const MigrationCase& c = GetParam();
  const std::string stored = R"({"Coins":3,"CurrentLevel":)" + std::to_string(c.currentLevel) + R"(,"LevelCleared":)" +
                             std::to_string(c.currentLevel) + "}";
  store->SetString(UserPrefs::kUserGameDataKey, stored);
  if (c.markerStored) store->SetInt(UserPrefs::kCompletionMarkerKey, 1);
  engine::Log::Capture log;
  Load();

  EXPECT_EQ(static_cast<int>(UserPrefs::player.AllLevelsCompletionStatus), c.expectedStatus);
  EXPECT_EQ(store->GetInt(UserPrefs::kCompletionMarkerKey), 1);
  // The message is expected once per migration even if the computed status is 0, and not at all
  // when the marker was already there.
  EXPECT_EQ(log.Count("AllLevelsCompletionStatus is updated for older user: " + std::to_string(c.expectedStatus)),
            c.markerStored ? 0u : 1u);
  // The changed record waits for the next save.
  EXPECT_EQ(Stored(UserPrefs::kUserGameDataKey), stored);
  UserPrefs::SavePlayerData();
  // The closing brace in the searched text pins the end of the number. Without it an expected 1
  // would also match a stored 15.
  EXPECT_NE(Stored(UserPrefs::kUserGameDataKey)
                .find(R"("AllLevelsCompletionStatus":)" + std::to_string(c.expectedStatus) + "}"),
            std::string::npos);
}

// Levels 0 and 1 have nothing below the previous level, so both give 0. Level 19 fills bits 0 to
// 17, which is 262143. The last case repeats level 5 with the marker set and expects no migration.
INSTANTIATE_TEST_SUITE_P(Levels, UserPrefsMigrationTest,
                         ::testing::Values(MigrationCase{5, false, 15}, MigrationCase{0, false, 0},
                                           MigrationCase{1, false, 0}, MigrationCase{2, false, 1},
                                           MigrationCase{19, false, (1 << 18) - 1}, MigrationCase{5, true, 0}));

// --- Damaged and absurd stored data --------------------------------------------------------------

constexpr const char* kGoodSettings =
    R"({"sound":0,"music":0,"quality":2,"userRated":0,"scientistDifficulty":0.5,"isFollowUsClicked":1,)"
    R"("isLikeUsClicked":1,"activeDailyRewardFromList":1})";
// The good documents hold values unlike the defaults, such as 77 coins, so a document that was
// wrongly reset along with a damaged one shows up.
constexpr const char* kGoodPlayer =
    R"({"Coins":77,"Energy":5,"Hint":3,"CurrentLevel":6,"LevelCleared":7,"isFreeSpin":false,"isFirstLaunch":false,)"
    R"("AllLevelsCompletionStatus":63})";
constexpr const char* kGoodTools = R"({"Hammer":7,"Pliers":2,"Saw":1})";

// One damaged or odd text for one of the three documents, with the outcome expected from loading
// it.
struct BadInputCase {
  const char* name;
  std::string_view key;
  const char* text;
  // Whether the original text must be copied to the backup key. It is false where the text is odd
  // but still fully usable.
  bool backedUp;
  // Checks the loaded values. It runs right after the load and before the saves, and reads the
  // static UserPrefs fields, so it needs no captures.
  std::function<void()> check;
};

class UserPrefsBadInputTest : public UserPrefsFixture, public ::testing::WithParamInterface<BadInputCase> {};

// Stores three good documents, replaces one with the bad text and loads. Then it checks four
// things in order: the values, the other two documents, the backup, and that the next saves leave
// a well-formed document while the backup keeps the old text.
TEST_P(UserPrefsBadInputTest, KeepsWhatReadsDefaultsTheRestAndSetsTheTextAside) {
  const BadInputCase& c = GetParam();
  store->SetString(UserPrefs::kGameSettingsKey, kGoodSettings);
  store->SetString(UserPrefs::kUserGameDataKey, kGoodPlayer);
  store->SetString(UserPrefs::kUserToolDataKey, kGoodTools);
  store->SetInt(UserPrefs::kCompletionMarkerKey, 1);
  // Overwrites one of the good documents above, so this must come after them.
  store->SetString(c.key, c.text);
  // This explicit save is the one counted below. A count still at 1 after Load means the loader
  // did not save.
  store->Save();
  Load();
  EXPECT_EQ(store->SaveCount(), 1);  // the backup becomes durable with the save that overwrites the original

  c.check();
  EXPECT_EQ(manager->GetCurrentGameState(), GameState::MainMenu);
  // The other two documents are untouched by the damage.
  if (c.key != UserPrefs::kGameSettingsKey) {
    EXPECT_EQ(UserPrefs::scientistDifficulty, 0.5f);
  }
  if (c.key != UserPrefs::kUserGameDataKey) {
    EXPECT_EQ(UserPrefs::player.Coins, 77);
  }
  if (c.key != UserPrefs::kUserToolDataKey) {
    EXPECT_EQ(UserPrefs::tools.Hammer, 7);
  }
  EXPECT_EQ(Backup(c.key), c.backedUp ? c.text : "<none>");
  // Nothing is rewritten before the next save; then the key holds a well-formed document.
  EXPECT_EQ(Stored(c.key), c.text);
  UserPrefs::SaveSettings();
  UserPrefs::SavePlayerData();
  UserPrefs::SaveToolsData();
  EXPECT_FALSE(ProfileDocument::Read(Stored(c.key)).damaged()) << Stored(c.key);
  // Checked again after the saves, because overwriting the damaged key must not disturb the copy
  // of its old text.
  EXPECT_EQ(Backup(c.key), c.backedUp ? c.text : "<none>");
}

// Shortens the player checks in the table below.
const PlayerBO& P() { return UserPrefs::player; }

// The cases follow a few rules. Fields read before the damage are kept, lost ones take the
// defaults, and values of the wrong type or out of range are replaced one by one without dropping
// their neighbours. The final lambda uses the case name as the test name.
INSTANTIATE_TEST_SUITE_P(
    Documents, UserPrefsBadInputTest,
    ::testing::Values(
        BadInputCase{"PlayerCutShort", UserPrefs::kUserGameDataKey, R"({"Coins":50,"Energy":3,"Hint":2,"CurrentLev)",
                     true,
                     [] {
                       // The text breaks off inside the fourth key, so the three complete pairs
                       // before it survive and CurrentLevel takes its default.
                       EXPECT_EQ(P().Coins, 50);
                       EXPECT_EQ(P().Energy, 3);
                       EXPECT_EQ(P().Hint, 2);
                       EXPECT_EQ(P().CurrentLevel, 0);
                       EXPECT_TRUE(P().isFreeSpin);  // lost with the damage: a new profile's value
                     }},
        BadInputCase{"PlayerNotJson", UserPrefs::kUserGameDataKey, "\x01garbage{", true,
                     [] {
                       EXPECT_EQ(P().Coins, 0);
                       EXPECT_TRUE(P().isFreeSpin);
                     }},
        BadInputCase{"PlayerTrailingGarbage", UserPrefs::kUserGameDataKey, R"({"Coins":40,"Hint":1}}xx)", true,
                     [] {
                       // The object itself is complete and is kept in full. The extra characters
                       // after its closing brace are enough to count as damage and cause a backup.
                       EXPECT_EQ(P().Coins, 40);
                       EXPECT_EQ(P().Hint, 1);
                     }},
        BadInputCase{"PlayerWrongTypes", UserPrefs::kUserGameDataKey,
                     R"({"Coins":"lots","Energy":4,"Hint":1.5,"isFreeSpin":1,"CurrentLevel":[3]})", true,
                     [] {
                       // Text, a fraction and an array are not accepted for integer fields and
                       // give 0. Energy, placed between them, is still read.
                       EXPECT_EQ(P().Coins, 0);
                       EXPECT_EQ(P().Energy, 4);
                       EXPECT_EQ(P().Hint, 0);
                       // Present but of the wrong type, so it becomes false. This differs from a
                       // field lost with the damage, which gets the new profile's true.
                       EXPECT_FALSE(P().isFreeSpin);
                       EXPECT_EQ(P().CurrentLevel, 0);
                     }},
        BadInputCase{"PlayerAbsurdNumbers", UserPrefs::kUserGameDataKey,
                     R"({"Coins":-20,"Energy":-1,"Hint":-5,"CurrentLevel":99,"LevelCleared":400,"isFreeSpin":true})",
                     true,
                     [] {
                       // This text is valid JSON, yet its out-of-range numbers still cause a
                       // backup. Negative balances rise to 0, CurrentLevel 99 drops to 19 and
                       // LevelCleared 400 to 20, one higher because it counts cleared levels.
                       EXPECT_EQ(P().Coins, 0);
                       EXPECT_EQ(P().Energy, 0);
                       EXPECT_EQ(P().Hint, 0);
                       EXPECT_EQ(P().CurrentLevel, 19);
                       EXPECT_EQ(P().LevelCleared, 20);
                     }},
        BadInputCase{"PlayerNegativeLevel", UserPrefs::kUserGameDataKey, R"({"Coins":8,"CurrentLevel":-3})", true,
                     [] {
                       EXPECT_EQ(P().Coins, 8);
                       EXPECT_EQ(P().CurrentLevel, 0);
                     }},
        BadInputCase{"PlayerBeyondInt32", UserPrefs::kUserGameDataKey, R"({"Coins":99999999999,"Hint":2})", true,
                     [] {
                       // 99999999999 exceeds the int32 maximum of 2147483647. It is treated as
                       // unreadable and gives 0 instead of being cut down to the maximum.
                       EXPECT_EQ(P().Coins, 0);
                       EXPECT_EQ(P().Hint, 2);
                     }},
        BadInputCase{"ToolsCutShort", UserPrefs::kUserToolDataKey, R"({"Hammer":3,"Pliers":-4,"Saw":)", true,
                     [] {
                       EXPECT_EQ(UserPrefs::tools.Hammer, 3);
                       EXPECT_EQ(UserPrefs::tools.Pliers, 0);
                       EXPECT_EQ(UserPrefs::tools.Saw, 0);
                     }},
        BadInputCase{"ToolsWrongType", UserPrefs::kUserToolDataKey, R"({"Hammer":3,"Saw":true,"Rope":null})", true,
                     [] {
                       EXPECT_EQ(UserPrefs::tools.Hammer, 3);
                       EXPECT_EQ(UserPrefs::tools.Saw, 0);
                     }},
        BadInputCase{"SettingsCutShort", UserPrefs::kGameSettingsKey, R"({"sound":0,"music":0,"quality":2,"userRa)",
                     true,
                     [] {
                       EXPECT_EQ(UserPrefs::sound, 0.0f);
                       EXPECT_EQ(UserPrefs::music, 0.0f);
                       EXPECT_EQ(UserPrefs::quality, 2);
                       EXPECT_EQ(UserPrefs::scientistDifficulty, 0.0f);
                     }},
        BadInputCase{"SettingsUnparsableAndAbsurd", UserPrefs::kGameSettingsKey,
                     R"({"sound":"loud","music":0,"quality":7,"scientistDifficulty":5,"activeDailyRewardFromList":-2})",
                     true,
                     [] {
                       // Settings are repaired in two ways. Unreadable sound and the unknown
                       // quality 7 return to their default of 1, while scientistDifficulty 5 and
                       // the reward index -2 move to the nearest limit, 1 and 0.
                       EXPECT_EQ(UserPrefs::sound, 1.0f);
                       EXPECT_EQ(UserPrefs::music, 0.0f);
                       EXPECT_EQ(UserPrefs::quality, 1);
                       EXPECT_EQ(UserPrefs::scientistDifficulty, 1.0f);
                       EXPECT_EQ(UserPrefs::activeDailyRewardFromList, 0);
                     }},
        BadInputCase{"SettingsMissingKeysAndNumbersAsText", UserPrefs::kGameSettingsKey,
                     R"({"sound":"0","scientistDifficulty":"0.5"})", false,
                     [] {
                       // Settings accept numbers written as text, so "0" reads as 0. Missing
                       // settings take their defaults, unlike missing player fields, which read as
                       // zero. Nothing was lost, so there is no backup.
                       EXPECT_EQ(UserPrefs::sound, 0.0f);
                       EXPECT_EQ(UserPrefs::music, 1.0f);
                       EXPECT_EQ(UserPrefs::quality, 1);
                       EXPECT_EQ(UserPrefs::scientistDifficulty, 0.5f);
                     }},
        BadInputCase{"SettingsNotAnObject", UserPrefs::kGameSettingsKey, "[0,0,2]", true,
                     [] {
                       // An array is valid JSON but has no keys to read, so all settings fall back
                       // and the text is set aside.
                       EXPECT_EQ(UserPrefs::sound, 1.0f);
                       EXPECT_EQ(UserPrefs::quality, 1);
                     }}),
    [](const ::testing::TestParamInfo<BadInputCase>& param) { return std::string(param.param.name); });

// Fixes the order of two load steps. Clamped first, 99 becomes 19 and the migration fills 18 bits;
// unclamped it would ask for 98 bits, far more than an int holds.
TEST_F(UserPrefsLoadTest, AnAbsurdCurrentLevelIsClampedBeforeTheOlderProfileMigration) {
  store->SetString(UserPrefs::kUserGameDataKey, R"({"CurrentLevel":99})");
  Load();
  EXPECT_EQ(UserPrefs::player.CurrentLevel, 19);
  EXPECT_EQ(static_cast<int>(UserPrefs::player.AllLevelsCompletionStatus), (1 << 18) - 1);
}

// --- Deadlines -------------------------------------------------------------------------------------

TEST_F(UserPrefsLoadTest, DeadlinesReadTheGeneralDateTimeTextAndFallBackToNow) {
  // The month comes first, so this is 2 January. The second text has month 13 and day 45, which no
  // calendar date matches, and it must fall back without affecting the first.
  store->SetString(UserPrefs::kDailyRewardTimeKey, "1/2/2027 3:04:05 AM");
  store->SetString(UserPrefs::kEnergyUnlimitedTimeKey, "13/45/2026 9:00:00 PM");
  engine::Log::Capture log;
  Load();

  EXPECT_EQ(UserPrefs::dailyRewardTimeDifference, (engine::LocalDateTime{2027, 1, 2, 3, 4, 5, 0}));
  EXPECT_EQ(UserPrefs::energyUnlimitedTimeDiffernce, (engine::LocalDateTime{2026, 12, 23, 17, 7, 45, 0}));
  EXPECT_TRUE(log.Contains("which is no date; using now"));
  EXPECT_EQ(Stored(UserPrefs::kEnergyUnlimitedTimeKey), "13/45/2026 9:00:00 PM");  // not rewritten by loading
}

// Round trip of both deadlines. The writers put the text in the store but leave the save to
// someone else, so the save count stays the same and the store reports unsaved changes.
TEST_F(UserPrefsLoadTest, DeadlineWritersStoreTheTextWithoutSaving) {
  Load();
  UserPrefs::dailyRewardTimeDifference = {2026, 12, 24, 17, 7, 44, 0};
  // A quarter past midnight is the awkward case of the twelve-hour clock: hour 0 must be written
  // as 12 AM and read back as 0.
  UserPrefs::energyUnlimitedTimeDiffernce = {2026, 12, 23, 0, 15, 0, 0};
  const int saves = store->SaveCount();
  UserPrefs::DailyRewardTimer();
  UserPrefs::EnergyUnilimitedTimer();

  EXPECT_EQ(Stored(UserPrefs::kDailyRewardTimeKey), "12/24/2026 5:07:44 PM");
  EXPECT_EQ(Stored(UserPrefs::kEnergyUnlimitedTimeKey), "12/23/2026 12:15:00 AM");
  EXPECT_EQ(store->SaveCount(), saves);
  EXPECT_TRUE(store->HasUnsavedChanges());

  // The next run reads the same moments back.
  UserPrefs::Reset();
  // Reset clears the static fields while the fixture keeps the store object, so the values below
  // can come only from the stored text.
  Load();
  EXPECT_EQ(UserPrefs::dailyRewardTimeDifference, (engine::LocalDateTime{2026, 12, 24, 17, 7, 44, 0}));
  EXPECT_EQ(UserPrefs::energyUnlimitedTimeDiffernce, (engine::LocalDateTime{2026, 12, 23, 0, 15, 0, 0}));
}

// Uses a plain TEST because the fixture would register a store. It therefore has to call Reset
// itself at both ends.
TEST(UserPrefsWithoutStoreTest, LoadsDefaultsAndStillEntersTheMainMenu) {
  UserPrefs::Reset();
  engine::World world;
  GameManager* manager = world.CreateGameObject("GameManager")->AddComponent<GameManager>();
  UserPrefs::InitDefaultValues(world);
  EXPECT_EQ(manager->GetCurrentGameState(), GameState::MainMenu);
  UserPrefs::UpdateCoins(5, false, false);  // nothing to save to: kept in memory
  EXPECT_EQ(UserPrefs::player.Coins, 5);
  // Runs while the local world still exists, since the static UserPrefs state outlives this
  // function.
  UserPrefs::Reset();
}

}  // namespace
}  // namespace game
