/*
 * Checks how changes to the profile reach memory, the preference store and the listeners, covering
 * balances, tool counts, level progress and settings. The fixture loads a profile with a catalogue
 * of 20 levels and then records each announcement as text in seen. Tests change the static
 * UserPrefs state directly to set a starting point, call one update, and compare the live value,
 * the stored record, the number of saves and the announcements. The last test does without a world
 * or store and shows that updates then stay in memory.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "UserPrefsFixture.h"
#include "core/SoundState.h"
#include "platform/Enum.h"
#include "platform/Log.h"
#include "platform/prefs/RecordJson.h"

namespace game {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

class UserPrefsUpdateTest : public UserPrefsFixture {
 protected:
  void SetUp() override {
    UserPrefsFixture::SetUp();
    // Loading comes before subscribing so that seen starts empty. It performs no save either, and
    // several tests below rely on SaveCount starting at 0.
    LoadWithLevels();
    // These subscriptions hold a pointer to the fixture in static events. The reset in the base
    // class's TearDown drops them before the fixture is destroyed.
    UserPrefs::OnCoinStateChange.Subscribe([this] { seen.push_back("coins"); });
    UserPrefs::OnHintStateChange.Subscribe([this] { seen.push_back("hint"); });
    UserPrefs::OnEnergyStateChange.Subscribe([this] { seen.push_back("energy"); });
    UserPrefs::OnToolStateChange.Subscribe(
        [this](ItemType item) { seen.push_back("tool " + std::string(engine::EnumName(item))); });
  }

  /// The stored player record as read back by the record serializer.
  PlayerBO StoredPlayer() const {
    PlayerBO stored;
    // A record that fails to parse is reported, and the default-filled object is still returned,
    // so further mismatches may follow from the same cause.
    EXPECT_TRUE(engine::FromRecordJson(Stored(UserPrefs::kUserGameDataKey), stored));
    return stored;
  }
  ToolsBO StoredTools() const {
    ToolsBO stored;
    EXPECT_TRUE(engine::FromRecordJson(Stored(UserPrefs::kUserToolDataKey), stored));
    return stored;
  }

  std::vector<std::string> seen;
};

// --- Balances ------------------------------------------------------------------------------------

enum class Balance { Coins, Hint, Energy };

// One update: the balance begins at start, amount is added or, with isDeduct, taken away, and the
// result must be expected after limiting it to 0 through kMax.
struct BalanceCase {
  Balance balance;
  int32_t start;
  int32_t amount;
  bool isDeduct;
  int32_t expected;
};

class UserPrefsBalanceTest : public UserPrefsUpdateTest, public ::testing::WithParamInterface<BalanceCase> {};

TEST_P(UserPrefsBalanceTest, UpdatesSavesAndAnnouncesOnce) {
  const BalanceCase& c = GetParam();
  // A member pointer lets the same checks read the chosen balance from both the live player and
  // the stored copy.
  int32_t PlayerBO::*field = c.balance == Balance::Coins  ? &PlayerBO::Coins
                             : c.balance == Balance::Hint ? &PlayerBO::Hint
                                                          : &PlayerBO::Energy;
  UserPrefs::player.*field = c.start;
  // A listener that reads the store already sees the new balance.
  std::optional<int32_t> storedWhenAnnounced;
  const auto readStore = [&] { storedWhenAnnounced = StoredPlayer().*field; };
  // The reader listens to the three events alike; whether the right one fired is checked through
  // seen.
  UserPrefs::OnCoinStateChange.Subscribe(readStore);
  UserPrefs::OnHintStateChange.Subscribe(readStore);
  UserPrefs::OnEnergyStateChange.Subscribe(readStore);
  const int saves = store->SaveCount();

  switch (c.balance) {
    case Balance::Coins:
      UserPrefs::UpdateCoins(c.amount, c.isDeduct, true);
      break;
    case Balance::Hint:
      UserPrefs::UpdateHint(c.amount, c.isDeduct, false);
      break;
    case Balance::Energy:
      UserPrefs::UpdateEnergy(c.amount, c.isDeduct, false);
      break;
  }

  EXPECT_EQ(UserPrefs::player.*field, c.expected);
  EXPECT_EQ(storedWhenAnnounced, c.expected);
  // Changing a balance must cost exactly one save, since the store is written as a whole on each.
  EXPECT_EQ(store->SaveCount(), saves + 1);
  const char* event = c.balance == Balance::Coins ? "coins" : c.balance == Balance::Hint ? "hint" : "energy";
  EXPECT_EQ(seen, std::vector<std::string>{event});
}

// The limits work in both directions. Adding 5 to kMax - 1 would overflow and stops at kMax.
// Deducting the smallest int32 from 10 means 10 + 2147483648, which is also capped at kMax, while
// adding it gives -2147483638 and ends at 0. That smallest value cannot be negated in 32 bits, so
// the sum needs a wider type.
INSTANTIATE_TEST_SUITE_P(
    Amounts, UserPrefsBalanceTest,
    ::testing::Values(BalanceCase{Balance::Coins, 30, 50, true, 0},  // a short balance is emptied
                      BalanceCase{Balance::Coins, 30, 20, false, 50}, BalanceCase{Balance::Coins, 30, 30, true, 0},
                      BalanceCase{Balance::Hint, 3, 1, true, 2}, BalanceCase{Balance::Energy, 0, 4, false, 4},
                      BalanceCase{Balance::Energy, 2, -5, false, 0},  // a negative addition subtracts
                      BalanceCase{Balance::Coins, kMax - 1, 5, false, kMax},
                      BalanceCase{Balance::Coins, 10, std::numeric_limits<int32_t>::min(), true, kMax},
                      BalanceCase{Balance::Hint, 10, std::numeric_limits<int32_t>::min(), false, 0}));

// --- UpdateData and GetDataInfo ------------------------------------------------------------------

TEST_F(UserPrefsUpdateTest, DeductingMoreHintsThanOwnedEmptiesThemAndAnnouncesBothEvents) {
  UserPrefs::player.Hint = 1;
  UserPrefs::UpdateData("Hint", 2, true);
  EXPECT_EQ(UserPrefs::player.Hint, 0);
  EXPECT_EQ(StoredPlayer().Hint, 0);
  // Hint lives in the player record, yet an update by name writes the tool record as well, even
  // though no tool count changed.
  EXPECT_TRUE(store->HasKey(UserPrefs::kUserToolDataKey));
  // The balance's own event comes first, followed by the tool event that updates by name send.
  EXPECT_EQ(seen, (std::vector<std::string>{"hint", "tool Hint"}));
}

TEST_F(UserPrefsUpdateTest, BalancesByNameAddAndSubtract) {
  UserPrefs::player.Coins = 10;
  UserPrefs::UpdateData("Coins", 25, false);
  UserPrefs::UpdateData("Energy", 2, false);
  // The balance goes from 10 to 35 and then, as 35 - 40 is below zero, to 0. The missing 5 coins
  // are not remembered as a debt.
  UserPrefs::UpdateData("Coins", 40, true);
  EXPECT_EQ(UserPrefs::GetDataInfo("Coins"), 0);
  EXPECT_EQ(UserPrefs::GetDataInfo("Energy"), 2);
  EXPECT_EQ(seen, (std::vector<std::string>{"coins", "tool Coins", "energy", "tool Energy", "coins", "tool Coins"}));
}

// Every tool name UpdateData knows, with the count it addresses.
struct ToolName {
  const char* itemName;
  int32_t ToolsBO::*count;
};

// Two names differ from the field they address: Plier maps to Pliers and Screwdriver to
// ScrewDrive. Glue has a field but is left out, because UpdateData does not count it.
const ToolName kToolNames[] = {
    {"BearTrap", &ToolsBO::BearTrap},
    {"Cake", &ToolsBO::Cake},
    {"ChemicalOrange", &ToolsBO::ChemicalOrange},
    {"ChemicalRed", &ToolsBO::ChemicalRed},
    {"CookingOil", &ToolsBO::CookingOil},
    {"Crowbar", &ToolsBO::Crowbar},
    {"Firecracker", &ToolsBO::Firecracker},
    {"Gloves", &ToolsBO::Gloves},
    {"Hammer", &ToolsBO::Hammer},
    {"ItchingPowder", &ToolsBO::ItchingPowder},
    {"KerosineOil", &ToolsBO::KerosineOil},
    {"LockPick", &ToolsBO::LockPick},
    {"MasterKeyRed", &ToolsBO::MasterKeyRed},
    {"MasterKeyBlue", &ToolsBO::MasterKeyBlue},
    {"MasterKeyGreen", &ToolsBO::MasterKeyGreen},
    {"Paint", &ToolsBO::Paint},
    {"Pin", &ToolsBO::Pin},
    {"PipeRanch", &ToolsBO::PipeRanch},
    {"Plier", &ToolsBO::Pliers},
    {"Rope", &ToolsBO::Rope},
    {"Salt", &ToolsBO::Salt},
    {"Saw", &ToolsBO::Saw},
    {"Scissors", &ToolsBO::Scissors},
    {"Screwdriver", &ToolsBO::ScrewDrive},
    {"ScrewdriverPlus", &ToolsBO::ScrewdriverPlus},
    {"ScrewRanch", &ToolsBO::ScrewRanch},
    {"SleepingPills", &ToolsBO::SleepingPills},
    {"Spade", &ToolsBO::Spade},
    {"Vinegar", &ToolsBO::Vinegar},
    {"Waterbucket", &ToolsBO::Waterbucket},
    {"PaperCutter", &ToolsBO::PaperCutter},
    {"Napkin", &ToolsBO::Napkin},
};

TEST_F(UserPrefsUpdateTest, EveryToolNameAddressesItsOwnCountAndAnnouncesItsKind) {
  // Amounts run from 1 to 32, one for each row. If the second name shared the first one's count,
  // that count would read 1 + 2 = 3 instead of 2.
  int32_t amount = 1;
  for (const ToolName& tool : kToolNames) {
    SCOPED_TRACE(tool.itemName);
    seen.clear();
    const int saves = store->SaveCount();
    UserPrefs::UpdateData(tool.itemName, amount, false);
    EXPECT_EQ(UserPrefs::tools.*tool.count, amount);
    EXPECT_EQ(StoredTools().*tool.count, amount);
    EXPECT_EQ(UserPrefs::GetDataInfo(tool.itemName), amount);
    // Updating a tool saves once, although an update of a balance by name touches two records.
    EXPECT_EQ(store->SaveCount(), saves + 1);
    EXPECT_EQ(seen, std::vector<std::string>{"tool " + std::string(tool.itemName)});
    ++amount;  // distinct amounts expose two names sharing one count
  }
  // After all rows have run, the field that no name addresses must still be untouched.
  EXPECT_EQ(UserPrefs::tools.Glue, 0);
}

TEST_F(UserPrefsUpdateTest, OnlyTheItemKindNamesAreRecognised) {
  UserPrefs::UpdateData("Plier", 1, false);
  UserPrefs::UpdateData("Screwdriver", 2, false);
  EXPECT_EQ(UserPrefs::tools.Pliers, 1);
  EXPECT_EQ(UserPrefs::tools.ScrewDrive, 2);
  // The count is 1, but the field's spelling does not find it. Lookup goes by item kind name, and
  // an unmatched name reads as 0.
  EXPECT_EQ(UserPrefs::GetDataInfo("Pliers"), 0);
  EXPECT_EQ(UserPrefs::GetDataInfo("ScrewDrive"), 0);
  // Even a count set by hand stays invisible under the name Glue, so 0 here does not prove that
  // the field is empty.
  UserPrefs::tools.Glue = 4;
  EXPECT_EQ(UserPrefs::GetDataInfo("Glue"), 0);
}

TEST_F(UserPrefsUpdateTest, ItemsWithoutACountChangeAndSaveNothingButAreAnnounced) {
  // Comparing the serialized form before and after covers the whole record without naming each
  // field.
  const std::string toolsBefore = engine::ToRecordJson(UserPrefs::tools);
  for (const char* name : {"Glue", "DuctTape", "LiquidSoap", "MatchBox", "WireCutter", "HandWashBottle", "InkBottle",
                           "StoneSlabRed", "StoneSlab", "BlueCard", "H2SO4", "SerumX"}) {
    SCOPED_TRACE(name);
    seen.clear();
    UserPrefs::UpdateData(name, 1, false);
    EXPECT_EQ(seen, std::vector<std::string>{"tool " + std::string(name)});
  }
  seen.clear();
  // This name is accepted without a save, like those above, but matches no item kind, so listeners
  // receive None.
  UserPrefs::UpdateData("RedSecurity_Card", 1, false);
  EXPECT_EQ(seen, std::vector<std::string>{"tool None"});  // no kind has that name
  EXPECT_EQ(store->SaveCount(), 0);
  EXPECT_FALSE(store->HasKey(UserPrefs::kUserToolDataKey));
  EXPECT_EQ(engine::ToRecordJson(UserPrefs::tools), toolsBefore);
}

TEST_F(UserPrefsUpdateTest, AnUnknownNameIsLoggedSavedAndAnnounced) {
  engine::Log::Capture log;
  UserPrefs::UpdateData("Pliers", 1, false);
  EXPECT_TRUE(log.Contains("Item Not Found: Pliers"));
  EXPECT_EQ(UserPrefs::tools.Pliers, 0);
  // An unknown name still causes a save although no count changed. This differs from the known
  // names without a count in the test above, which save nothing.
  EXPECT_EQ(store->SaveCount(), 1);
  EXPECT_EQ(seen, std::vector<std::string>{"tool None"});
}

TEST_F(UserPrefsUpdateTest, AnEmptyNameDoesNothingInUpdateAndIsLoggedInGet) {
  engine::Log::Capture log;
  // The empty name is dropped before any lookup, so it produces neither the log line nor the event
  // that an unknown name would.
  UserPrefs::UpdateData("", 5, false);
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(store->SaveCount(), 0);
  EXPECT_FALSE(log.Contains("Item Not Found"));
  EXPECT_EQ(UserPrefs::GetDataInfo(""), 0);
  // The two functions differ here: reading with an empty name logs once, whereas updating with one
  // is silent.
  EXPECT_EQ(log.Count("Item Not Found: "), 1u);
  EXPECT_EQ(UserPrefs::GetDataInfo("Banana"), 0);
  EXPECT_EQ(log.Count("Item Not Found"), 1u);  // other names read as 0 silently
}

TEST_F(UserPrefsUpdateTest, AToolCountNeverGoesBelowNone) {
  UserPrefs::tools.Hammer = 1;
  UserPrefs::UpdateData("Hammer", 3, true);
  EXPECT_EQ(UserPrefs::GetDataInfo("Hammer"), 0);
  // The deduction 1 - 3 was stored as 0 and not as -2, so adding one gives 1 where a negative
  // count would have given -1.
  UserPrefs::UpdateData("Hammer", 1, false);
  EXPECT_EQ(UserPrefs::GetDataInfo("Hammer"), 1);  // a purchase after an over-deduction is not swallowed
  UserPrefs::tools.Saw = kMax;
  // At the upper limit the addition is absorbed instead of wrapping round to a negative count.
  UserPrefs::UpdateData("Saw", 1, false);
  EXPECT_EQ(UserPrefs::tools.Saw, kMax);
}

TEST_F(UserPrefsUpdateTest, NobodyListeningToToolsStillUpdates) {
  // Removes the recorder added in SetUp, leaving the event with no subscribers when it is raised.
  UserPrefs::OnToolStateChange.Clear();
  UserPrefs::UpdateData("Rope", 2, false);
  EXPECT_EQ(UserPrefs::tools.Rope, 2);
}

// --- Progress --------------------------------------------------------------------------------------

TEST_F(UserPrefsUpdateTest, ALevelIsRecordedOnlyTheFirstTimeItIsCompleted) {
  UserPrefs::player.CurrentLevel = 3;
  UserPrefs::player.LevelCleared = 3;
  engine::Log::Capture log;
  // Completing level 3 sets bit 3 of the status, 1 << 3 = 8, and moves LevelCleared to 3 + 1 = 4,
  // the next level to play.
  UserPrefs::IsLevelUp();
  EXPECT_EQ(UserPrefs::player.LevelCleared, 4);
  EXPECT_EQ(static_cast<int>(UserPrefs::player.AllLevelsCompletionStatus), 8);
  EXPECT_EQ(StoredPlayer().LevelCleared, 4);
  EXPECT_TRUE(log.Contains("AllLevelsCompletionStatus is updated after level complete: 8"));
  EXPECT_EQ(log.Count("Saved Data LevelUp IsLevelUp"), 1u);

  // Bit 3 is still set from the first completion. Lowering LevelCleared by hand shows that the bit
  // alone decides: the method leaves the 2 as it is and neither saves nor logs.
  UserPrefs::player.LevelCleared = 2;  // a second completion does not touch the record
  const int saves = store->SaveCount();
  UserPrefs::IsLevelUp();
  EXPECT_EQ(UserPrefs::player.LevelCleared, 2);
  EXPECT_EQ(store->SaveCount(), saves);
  EXPECT_EQ(log.Count("Saved Data LevelUp IsLevelUp"), 1u);
}

TEST_F(UserPrefsUpdateTest, ReplayingAnEarlierLevelNeverLocksLaterOnes) {
  UserPrefs::player.CurrentLevel = 2;
  UserPrefs::player.LevelCleared = 9;
  UserPrefs::IsLevelUp();
  // The replay would give 2 + 1 = 3, but LevelCleared only moves upwards and stays at 9. The bit
  // for level 2 is still recorded.
  EXPECT_EQ(UserPrefs::player.LevelCleared, 9);
  EXPECT_TRUE(IsLevelCompleted(UserPrefs::player.AllLevelsCompletionStatus, 2));
}

TEST_F(UserPrefsUpdateTest, TheLastLevelOpensEveryLevelAndThenNothingMoreIsRecorded) {
  UserPrefs::player.CurrentLevel = 19;
  UserPrefs::player.LevelCleared = 19;
  UserPrefs::IsLevelUp();
  // 19 + 1 = 20 equals the catalogue size, which marks every level as open. From then on no
  // further completion is recorded, as the unset bit of level 4 shows below.
  EXPECT_EQ(UserPrefs::player.LevelCleared, 20);
  EXPECT_EQ(static_cast<int>(UserPrefs::player.AllLevelsCompletionStatus), 1 << 19);
  UserPrefs::player.CurrentLevel = 4;
  UserPrefs::IsLevelUp();  // everything is open already
  EXPECT_FALSE(IsLevelCompleted(UserPrefs::player.AllLevelsCompletionStatus, 4));
}

TEST_F(UserPrefsUpdateTest, AfterTutorialRecordsEveryTimeWhileLevelsRemain) {
  engine::Log::Capture log;
  UserPrefs::AfterTutorial();
  // Unlike IsLevelUp, this one does not check whether the level is already recorded. The values
  // stay the same the second time, but it logs and saves again.
  UserPrefs::AfterTutorial();
  EXPECT_EQ(UserPrefs::player.LevelCleared, 1);
  EXPECT_EQ(static_cast<int>(UserPrefs::player.AllLevelsCompletionStatus), 1);
  EXPECT_EQ(log.Count("Saved Data LevelUp"), 2u);
  EXPECT_EQ(store->SaveCount(), 2);

  // With LevelCleared at the catalogue size there is no level left to open, so the call has no
  // effect and the log count stays at 2.
  UserPrefs::player.LevelCleared = 20;
  UserPrefs::AfterTutorial();
  EXPECT_EQ(log.Count("Saved Data LevelUp"), 2u);
  EXPECT_EQ(UserPrefs::player.LevelCleared, 20);
}

TEST_F(UserPrefsUpdateTest, ALevelOutsideTheCatalogueIsNotRecorded) {
  // Valid indexes are 0 to 19, so 20 is the first one beyond the catalogue. The others would be
  // harmful as bit positions: 31 is the sign bit of a 32-bit status, and shifting by 40 or -1 is
  // undefined. The range check must therefore come before the shift.
  for (int level : {20, 31, 40, -1}) {
    SCOPED_TRACE(level);
    UserPrefs::player.CurrentLevel = level;
    UserPrefs::player.LevelCleared = 5;
    UserPrefs::IsLevelUp();
    UserPrefs::AfterTutorial();
    EXPECT_EQ(UserPrefs::player.LevelCleared, 5);
    EXPECT_EQ(static_cast<int>(UserPrefs::player.AllLevelsCompletionStatus), 0);
  }
  EXPECT_EQ(store->SaveCount(), 0);
}

// --- Settings ---------------------------------------------------------------------------------------

TEST_F(UserPrefsUpdateTest, SettersStoreTheValueAndSaveTheSettingsDocument) {
  UserPrefs::SetScientistDifficulty(0.5f);
  // The text is compared exactly, so field order and number format are part of the stored format.
  // Whole floats are written without a fraction, and 0.1 keeps its short form instead of the
  // digits of its nearest float.
  EXPECT_EQ(Stored(UserPrefs::kGameSettingsKey),
            R"({"sound":1,"music":1,"quality":1,"userRated":0,"scientistDifficulty":0.5,"isFollowUsClicked":0,)"
            R"("isLikeUsClicked":0,"activeDailyRewardFromList":0})");
  UserPrefs::SetQuality(Quality::Low);
  UserPrefs::SetUserRating(1);
  UserPrefs::SetMusicOnOff(false);
  // A plain assignment saves nothing. The value reaches the store with the next setter, because
  // each one writes the complete settings document.
  UserPrefs::isLikeUsClicked = 1;
  UserPrefs::SetScientistDifficulty(0.1f);
  EXPECT_EQ(Stored(UserPrefs::kGameSettingsKey),
            R"({"sound":1,"music":0,"quality":2,"userRated":1,"scientistDifficulty":0.1,"isFollowUsClicked":0,)"
            R"("isLikeUsClicked":1,"activeDailyRewardFromList":0})");
  // Five setter calls, five saves; the direct assignment adds none.
  EXPECT_EQ(store->SaveCount(), 5);
}

TEST_F(UserPrefsUpdateTest, SoundSwitchRequestsTheSoundCue) {
  std::vector<SoundState> cues;
  manager->OnSoundStateChange.Subscribe([&] { cues.push_back(manager->GetCurrentSoundState()); });
  UserPrefs::SetSoundOnOff(false);
  EXPECT_EQ(UserPrefs::sound, 0.0f);
  UserPrefs::SetSoundOnOff(true);
  EXPECT_EQ(UserPrefs::sound, 1.0f);
  // Switching off requests the same cue as switching on, so a listener has to read
  // UserPrefs::sound to learn the direction.
  EXPECT_EQ(cues, (std::vector<SoundState>{SoundState::Sound, SoundState::Sound}));
  EXPECT_NE(Stored(UserPrefs::kGameSettingsKey).find(R"("sound":1,)"), std::string::npos);
}

// --- Byte-exact records -----------------------------------------------------------------------------

TEST_F(UserPrefsUpdateTest, ThePlayerRecordIsWrittenFieldByFieldInOrder) {
  UserPrefs::player.CurrentLevel = 5;
  UserPrefs::player.LevelCleared = 5;
  UserPrefs::player.isFreeSpin = false;
  UserPrefs::player.isFirstLaunch = true;
  // Level19 is stored as a number, 262144 = 1 << 18. The enumerator names therefore count from one
  // while the bits and CurrentLevel count from zero.
  UserPrefs::player.AllLevelsCompletionStatus = LevelsCompletionStatus::Level19;
  // Changing the coins writes the entire player record, which is how the fields assigned directly
  // above get into the store.
  UserPrefs::UpdateCoins(30, false, false);
  EXPECT_EQ(Stored(UserPrefs::kUserGameDataKey),
            R"({"Coins":30,"Energy":0,"Hint":0,"CurrentLevel":5,"LevelCleared":5,"isFreeSpin":false,)"
            R"("isFirstLaunch":true,"AllLevelsCompletionStatus":262144})");
}

// A plain test without the fixture, since that would bind UserPrefs to a world and a store.
TEST(UserPrefsUnboundTest, UpdatesBeforeLoadingStayInMemoryAndStillAnnounce) {
  UserPrefs::Reset();
  int coinEvents = 0;
  UserPrefs::OnCoinStateChange.Subscribe([&] { ++coinEvents; });
  UserPrefs::UpdateCoins(5, false, false);
  UserPrefs::UpdateData("Hammer", 1, false);
  UserPrefs::SetMusicOnOff(false);
  UserPrefs::AfterTutorial();  // no catalogue to check against: nothing recorded
  EXPECT_EQ(UserPrefs::player.Coins, 5);
  EXPECT_EQ(UserPrefs::tools.Hammer, 1);
  EXPECT_EQ(UserPrefs::music, 0.0f);
  EXPECT_EQ(UserPrefs::player.LevelCleared, 0);
  EXPECT_EQ(coinEvents, 1);
  EXPECT_EQ(UserPrefs::store(), nullptr);
  // The subscriber above refers to a local variable, so it must be removed from the static event
  // before this function returns. Reset clears the listeners along with the data.
  UserPrefs::Reset();
  EXPECT_TRUE(UserPrefs::OnCoinStateChange.Empty());
  EXPECT_EQ(UserPrefs::player.Coins, 0);
}

}  // namespace
}  // namespace game
