/*
 * Loads the profile from the preference store into static fields, forces the values into range and
 * writes them back as three JSON documents: settings, player record and tool counts.
 * InitDefaultValues binds the world first, because store() finds the preference store through it,
 * then sets defaults, loads over them and switches to the main menu. After that, the setters and
 * Update methods change the static fields and save the whole document concerned; balance and tool
 * changes also raise an event. A stored document that did not read cleanly is copied to a backup
 * key before a later save replaces it.
 */
#include "core/UserPrefs.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <tuple>
#include <type_traits>
#include <vector>

#include "audio/SoundManager.h"
#include "core/GameManager.h"
#include "core/LevelManager.h"
#include "core/ProfileDocument.h"
#include "core/SoundState.h"
#include "platform/Enum.h"
#include "platform/Log.h"
#include "platform/WallClock.h"
#include "platform/World.h"
#include "platform/prefs/JsonDictionary.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/RecordJson.h"

namespace game {

namespace {

using Fields = std::vector<engine::JsonDictionary::Field>;

constexpr std::string_view kLog = "UserPrefs";

// These defaults serve both a fresh profile and the fallbacks for the older separate keys, so both
// paths start alike.
constexpr float kDefaultSound = 1;
constexpr float kDefaultMusic = 1;
// Equals Quality::Med, and also replaces a stored number that names no level.
constexpr int32_t kDefaultQuality = 1;
constexpr float kDefaultScientistDifficulty = 0;

// Kept in 64 bits so it can be compared with a sum that no longer fits int32_t.
constexpr int64_t kMaxCount = std::numeric_limits<int32_t>::max();

// Item names UpdateData knows although the profile keeps no count of them.
constexpr std::array<std::string_view, 13> kUncountedItems{
    "DuctTape",     "LiquidSoap", "MatchBox", "WireCutter",       "HandWashBottle", "InkBottle", "Glue",
    "StoneSlabRed", "StoneSlab",  "BlueCard", "RedSecurity_Card", "H2SO4",          "SerumX"};

// The narrowing loses nothing only while both bounds fit int32_t; std::clamp also needs low <=
// high.
int32_t Clamp(int64_t value, int64_t low, int64_t high) { return static_cast<int32_t>(std::clamp(value, low, high)); }

// Has to run before LoadSettings: ReadSetting leaves a field as it is when its key is missing, so
// whatever is set here is what survives.
void SetDefaultSettings() {
  UserPrefs::sound = kDefaultSound;
  UserPrefs::music = kDefaultMusic;
  UserPrefs::quality = kDefaultQuality;
  UserPrefs::userRated = 0;
  UserPrefs::scientistDifficulty = kDefaultScientistDifficulty;
  UserPrefs::isFollowUsClicked = 0;
  UserPrefs::isLikeUsClicked = 0;
  UserPrefs::activeDailyRewardFromList = 0;
}

// --- Reading stored documents ----------------------------------------------------------------

// Reads the described fields that the document holds. Missing fields of an intact document read as
// zero, as the record serializer reads them; a damaged document keeps a new record's values for
// what it lost. Returns false when a field is present but of the wrong type or out of range.
template <engine::DescribedRecord T>
bool ReadRecord(const ProfileDocument& doc, T& out) {
  // A new record's values come first; they are what remains of any field a damaged document lost.
  out = T{};
  if (!doc.damaged()) {
    // For example isFreeSpin, true in a new PlayerBO, ends up false when an intact document lacks
    // it but stays true when a damaged one does.
    std::apply([&](const auto&... field) { ((out.*(field.member) = {}), ...); }, T::RecordFields());
  }
  // Reads doc.text() rather than the raw stored string: for damaged text this is the closed-off
  // leading part, holding the same members as doc.fields().
  const engine::RecordJsonReader reader(doc.text());
  bool readable = true;
  const auto readOne = [&](const auto& field) {
    // An absent field is no failure: it keeps the value prepared above and does not cause a
    // backup.
    if (!engine::JsonDictionary::Find(doc.fields(), field.name)) return;
    // A bad field only lowers the flag; the loop goes on, so the fields after it still load.
    if (!engine::record_json::Read(reader, field.name, out.*(field.member))) readable = false;
  };
  std::apply([&](const auto&... field) { (readOne(field), ...); }, T::RecordFields());
  return readable;
}

// A settings value from its text (numbers, and strings holding a number). A missing or unreadable
// value keeps the current one; only an unreadable one returns false.
template <class Number>
bool ReadSetting(const Fields& fields, std::string_view key, Number& value) {
  // Returning true for a missing key keeps a document that merely lacks a setting from being
  // backed up as unreadable.
  const engine::JsonDictionary::Field* field = engine::JsonDictionary::Find(fields, key);
  if (!field) {
    engine::Log::Warning(kLog, "\"GameSettings\" has no \"", key, "\"; keeping ", value);
    return true;
  }
  // Parses into a local, so a failed conversion cannot disturb the value being kept.
  Number read{};
  bool ok = false;
  if constexpr (std::is_same_v<Number, float>) {
    ok = engine::JsonDictionary::ToFloat(field->text, read);
  } else {
    ok = engine::JsonDictionary::ToInt32(field->text, read);
  }
  if (!ok) {
    // Only the first 64 characters are logged, which bounds the line when the stored text is long.
    engine::Log::Warning(kLog, "\"GameSettings\" holds \"", field->text.substr(0, 64), "\" under \"", key,
                         "\", which does not parse; keeping ", value);
    return false;
  }
  value = read;
  return true;
}

// Puts a value read from storage back into its range; returns false when it had to.
bool KeepInRange(std::string_view what, float& value, float low, float high) {
  // Both bounds are inclusive. A stored sound of 1.5 is logged, becomes 1 and returns false, which
  // later makes LoadSettings keep a backup.
  if (value >= low && value <= high) return true;
  const float kept = std::clamp(value, low, high);
  engine::Log::Warning(kLog, what, " ", value, " is outside [", low, ", ", high, "]; using ", kept);
  value = kept;
  return false;
}

// The same rule for whole numbers: -5 coins with bounds 0 and the int32_t maximum become 0.
bool KeepInRange(std::string_view what, int32_t& value, int32_t low, int32_t high) {
  if (value >= low && value <= high) return true;
  const int32_t kept = std::clamp(value, low, high);
  // With the type's own maximum as upper bound only the lower one can be broken, so the message
  // names just that.
  if (high == std::numeric_limits<int32_t>::max()) {
    engine::Log::Warning(kLog, what, " ", value, " is below ", low, "; using ", kept);
  } else {
    engine::Log::Warning(kLog, what, " ", value, " is outside [", low, ", ", high, "]; using ", kept);
  }
  value = kept;
  return false;
}

// The results are joined with &= and not &&, so each check runs and corrects its field even after
// an earlier one has failed.
bool CheckSettings() {
  bool inRange = KeepInRange("sound", UserPrefs::sound, 0, 1);
  inRange &= KeepInRange("music", UserPrefs::music, 0, 1);
  inRange &= KeepInRange("scientistDifficulty", UserPrefs::scientistDifficulty, 0, 1);
  // An unknown quality goes to the default instead of the nearest bound: a stored 7 becomes 1
  // (Med), not 2 (Low).
  if (UserPrefs::quality < static_cast<int32_t>(Quality::High) ||
      UserPrefs::quality > static_cast<int32_t>(Quality::Low)) {
    engine::Log::Warning(kLog, "quality ", UserPrefs::quality, " is no quality level; using ", kDefaultQuality);
    UserPrefs::quality = kDefaultQuality;
    inRange = false;
  }
  inRange &= KeepInRange("activeDailyRewardFromList", UserPrefs::activeDailyRewardFromList, 0,
                         std::numeric_limits<int32_t>::max());
  return inRange;
}

// Corrects the record in place; a false result tells LoadPlayer that the stored text differs from
// what is now in memory.
bool CheckPlayer(PlayerBO& player) {
  const int32_t most = std::numeric_limits<int32_t>::max();
  bool inRange = KeepInRange("Coins", player.Coins, 0, most);
  inRange &= KeepInRange("Energy", player.Energy, 0, most);
  inRange &= KeepInRange("Hint", player.Hint, 0, most);
  inRange &= KeepInRange("CurrentLevel", player.CurrentLevel, 0, UserPrefs::kLastLevel);
  // Reaches one further than CurrentLevel because finishing the last level opens level + 1, the
  // value that stands for every level.
  inRange &= KeepInRange("LevelCleared", player.LevelCleared, 0, UserPrefs::kLastLevel + 1);
  return inRange;
}

// Walks RecordFields(), so a count added there is checked without a change here, provided it is an
// int32_t.
bool CheckTools(ToolsBO& tools) {
  bool inRange = true;
  std::apply(
      [&](const auto&... field) {
        ((inRange &= KeepInRange(field.name, tools.*(field.member), 0, std::numeric_limits<int32_t>::max())), ...);
      },
      ToolsBO::RecordFields());
  return inRange;
}

// Keeps the stored text of a document that did not read as it stands. Not saved by itself: it
// becomes durable with the next save, the same one that overwrites the original.
void KeepBackup(engine::PreferenceStore& store, std::string_view key, std::string_view text) {
  // Empty text holds nothing to keep, and storing it would wipe an earlier backup under the same
  // key.
  if (text.empty()) return;
  const std::string backupKey = std::string(key) + std::string(UserPrefs::kBackupSuffix);
  store.SetString(backupKey, text);
  engine::Log::Warning(kLog, "\"", key, "\" did not read as stored; its text is kept under \"", backupKey, "\"");
}

// Returns nullopt only when the key is absent; a damaged document is still returned. The raw
// string goes out through text because KeepBackup needs it whole, while doc.text() may have lost
// its tail.
std::optional<ProfileDocument> ReadDocument(engine::PreferenceStore& store, std::string_view key, std::string& text) {
  if (!store.HasKey(key)) return std::nullopt;
  text = store.GetString(key);
  ProfileDocument doc = ProfileDocument::Read(text);
  if (doc.damaged()) {
    engine::Log::Warning(kLog, "\"", key, "\" is not a well-formed JSON object; keeping what reads: ", doc.text());
  }
  return doc;
}

void LoadSettings(engine::PreferenceStore& store) {
  std::string text;
  if (std::optional<ProfileDocument> doc = ReadDocument(store, UserPrefs::kGameSettingsKey, text)) {
    const Fields& fields = doc->fields();
    // Gathers three kinds of trouble: a damaged document, a value that does not parse and a value
    // out of range. Any one of them leads to a single backup of the raw text.
    bool readable = !doc->damaged();
    readable &= ReadSetting(fields, "sound", UserPrefs::sound);
    readable &= ReadSetting(fields, "music", UserPrefs::music);
    readable &= ReadSetting(fields, "quality", UserPrefs::quality);
    readable &= ReadSetting(fields, "userRated", UserPrefs::userRated);
    readable &= ReadSetting(fields, "isFollowUsClicked", UserPrefs::isFollowUsClicked);
    readable &= ReadSetting(fields, "isLikeUsClicked", UserPrefs::isLikeUsClicked);
    readable &= ReadSetting(fields, "scientistDifficulty", UserPrefs::scientistDifficulty);
    readable &= ReadSetting(fields, "activeDailyRewardFromList", UserPrefs::activeDailyRewardFromList);
    readable &= CheckSettings();
    // Neither flag is among the stored settings, so this path clears them itself.
    UserPrefs::isGameStarted = false;
    UserPrefs::isHintTriggerTime = false;
    if (!readable) KeepBackup(store, UserPrefs::kGameSettingsKey, text);
    return;
  }
  // A profile from before the settings document: the older keys are only read.
  UserPrefs::sound = store.GetFloat("sound", kDefaultSound);
  UserPrefs::music = store.GetFloat("music", kDefaultMusic);
  UserPrefs::quality = store.GetInt("quality", kDefaultQuality);
  UserPrefs::userRated = store.GetInt("userRated", 0);
  UserPrefs::isFollowUsClicked = store.GetInt("isFollowUsClicked", 0);
  UserPrefs::activeDailyRewardFromList = store.GetInt("activeDailyRewardFromList", 0);
  UserPrefs::isLikeUsClicked = store.GetInt("isLikeUsClicked", 0);
  UserPrefs::scientistDifficulty = store.GetFloat("scientistDifficulty", kDefaultScientistDifficulty);
  // The result is dropped because there is no document text to back up here; values are only
  // corrected in memory.
  CheckSettings();
}

void LoadPlayer(engine::PreferenceStore& store) {
  std::string text;
  std::optional<ProfileDocument> doc = ReadDocument(store, UserPrefs::kUserGameDataKey, text);
  // Also true for a damaged document, since its key exists.
  UserPrefs::storedPlayerFound = doc.has_value();
  if (!doc) {
    UserPrefs::player = PlayerBO{};
    // Marks a new profile as already using completion bits; otherwise the next load would take it
    // for an older one and fill in levels from CurrentLevel.
    if (!store.HasKey(UserPrefs::kCompletionMarkerKey)) store.SetInt(UserPrefs::kCompletionMarkerKey, 1);
    engine::Log::Info(kLog, "new player record (stored with its first change)");
    return;
  }
  // ReadRecord must stay on the left of &&: with the operands swapped, a damaged document would
  // skip the read and lose the members that survived.
  bool readable = ReadRecord(*doc, UserPrefs::player) && !doc->damaged();
  // Comes before the loop below, which uses CurrentLevel as its bound and so relies on it being no
  // higher than kLastLevel.
  readable &= CheckPlayer(UserPrefs::player);
  if (!readable) KeepBackup(store, UserPrefs::kUserGameDataKey, text);

  if (!store.HasKey(UserPrefs::kCompletionMarkerKey)) {
    // A profile from before the completion bits: every level before the one below the current is done.
    PlayerBO& player = UserPrefs::player;
    // With CurrentLevel 5 this marks levels 0 to 3 and leaves 4 open; with 0 or 1 it marks none.
    for (int i = 0; i < player.CurrentLevel - 1; ++i)
      player.AllLevelsCompletionStatus = WithLevelCompleted(player.AllLevelsCompletionStatus, i);
    store.SetInt(UserPrefs::kCompletionMarkerKey, 1);
    engine::Log::Info(kLog, "AllLevelsCompletionStatus is updated for older user: ",
                      static_cast<int32_t>(player.AllLevelsCompletionStatus));
  }
  engine::Log::Info(kLog, "stored player record loaded: level ", UserPrefs::player.CurrentLevel, ", ",
                    UserPrefs::player.Coins, " coins");
}

// Follows LoadPlayer without the completion marker: a missing document gives a new record, and a
// document that needed any correction is backed up.
void LoadTools(engine::PreferenceStore& store) {
  std::string text;
  std::optional<ProfileDocument> doc = ReadDocument(store, UserPrefs::kUserToolDataKey, text);
  if (!doc) {
    UserPrefs::tools = ToolsBO{};
    return;
  }
  bool readable = ReadRecord(*doc, UserPrefs::tools) && !doc->damaged();
  readable &= CheckTools(UserPrefs::tools);
  if (!readable) KeepBackup(store, UserPrefs::kUserToolDataKey, text);
}

// The stored moment, or now when the key is missing or its text is no date.
engine::LocalDateTime ReadDate(engine::World& world, engine::PreferenceStore* store, std::string_view key) {
  // Takes a pointer, unlike the loaders above, because InitDefaultValues calls it even when no
  // store exists.
  const engine::LocalDateTime now = world.clock().LocalNow();
  if (!store || !store->HasKey(key)) return now;
  const std::string text = store->GetString(key);
  if (std::optional<engine::LocalDateTime> stored = engine::ParseGeneralDateTime(text)) return *stored;
  engine::Log::Warning(kLog, "\"", key, "\" holds \"", text.substr(0, 64), "\", which is no date; using now");
  return now;
}

// --- Writing ----------------------------------------------------------------------------------

}  // namespace

// The store keeps retrying; the player hears of it once a run rather than on every failing save.
void UserPrefs::ShowSaveFailureOnce() {
  // Without a world there is no dialogue to show, and the flag stays unset so that a later failure
  // can still be reported.
  if (UserPrefs::saveFailureShown_ || !UserPrefs::world()) return;
  // Set before the dialogue is created, so a save that fails during its creation cannot open a
  // second one.
  UserPrefs::saveFailureShown_ = true;
  GameManager::Instance(*UserPrefs::world())
      ->CreateDialogue(nullptr, "Error",
                       "Your progress cannot be saved right now: the disk is full or cannot be written. "
                       "The game goes on and keeps trying.",
                       {Note::ButtonType::Ok});
}

namespace {

// The three profile documents are all saved through here. With no store the change simply stays in
// the static fields.
void Persist(std::string_view key, std::string_view text) {
  engine::PreferenceStore* store = UserPrefs::store();
  if (!store) {
    engine::Log::Debug(kLog, "no preference store bound; \"", key, "\" is not saved");
    return;
  }
  store->SetString(key, text);
  // Save also carries values set earlier without a save of their own, such as backups and dates.
  if (!store->Save()) {
    engine::Log::Warning(kLog, "saving \"", key, "\" failed; the change stays pending");
    UserPrefs::ShowSaveFailureOnce();
  }
}

// Only hands the text to the store; it becomes durable with the next Persist.
void WriteDate(std::string_view key, const engine::LocalDateTime& moment) {
  if (engine::PreferenceStore* store = UserPrefs::store()) store->SetString(key, engine::FormatGeneralDateTime(moment));
}

// The balance must be a field of UserPrefs::player, because the save writes that whole record.
// Saving comes before raising, so handlers run after the new amount has been handed to the store.
// Deducting 50 from 30 gives -20, which is clamped to 0.
void UpdateBalance(int32_t& balance, int32_t amount, bool isDeduct, const engine::Event<>& changed) {
  // Widened before negating, since the negated int32_t minimum does not fit int32_t.
  const int64_t change = isDeduct ? -static_cast<int64_t>(amount) : static_cast<int64_t>(amount);
  balance = Clamp(static_cast<int64_t>(balance) + change, 0, kMaxCount);
  UserPrefs::SavePlayerData();
  changed.Raise();
}

// Skips the name lookup when nobody listens; a name that ItemType lacks is announced as
// ItemType::None.
void AnnounceTool(std::string_view itemName) {
  if (UserPrefs::OnToolStateChange.Empty()) return;
  UserPrefs::OnToolStateChange.Raise(engine::EnumFromName<ItemType>(itemName).value_or(ItemType::None));
}

// --- Progress -----------------------------------------------------------------------------------

int LevelCount() {
  // Returns 0 with no world bound; AfterTutorial and IsLevelUp then stop early, as a LevelCleared
  // of 0 or more already reaches that count.
  engine::World* world = UserPrefs::world();
  if (!world) return 0;
  return static_cast<int>(LevelManager::Instance(*world)->levels.size());
}

// Marks the current level and opens the next one. Never lowers the highest open level: replaying
// an earlier level (or the tutorial) must not lock levels already reached.
bool RecordCurrentLevel(int levelCount) {
  PlayerBO& player = UserPrefs::player;
  const int level = player.CurrentLevel;
  // Checked before anything changes, so a refused level leaves the record as it was and unsaved.
  // With 20 levels, 0 to 19 pass.
  if (level < 0 || level >= std::min(levelCount, 31)) {
    engine::Log::Warning(kLog, "level ", level, " is not in the level catalogue; its completion is not recorded");
    return false;
  }
  player.AllLevelsCompletionStatus = WithLevelCompleted(player.AllLevelsCompletionStatus, level);
  engine::Log::Info(kLog, "AllLevelsCompletionStatus is updated after level complete: ",
                    static_cast<int32_t>(player.AllLevelsCompletionStatus));
  // Replaying level 2 with LevelCleared 7 gives max(7, 3) and keeps 7; finishing level 7 raises it
  // to 8.
  player.LevelCleared = std::max(player.LevelCleared, level + 1);
  UserPrefs::SavePlayerData();
  return true;
}

}  // namespace

// Looked up on each call and not cached, so it is null before InitDefaultValues and after Reset;
// callers have to check.
engine::PreferenceStore* UserPrefs::store() {
  engine::World* bound = world();
  return bound ? bound->GetService<engine::PreferenceStore>() : nullptr;
}

// Returns the static state to its starting values without touching the store. It also drops the
// subscribers of the four change events, which InitDefaultValues does not, so listeners must
// subscribe again afterwards.
void UserPrefs::Reset() {
  world_ = nullptr;
  saveFailureShown_ = false;
  boundManager_.Reset();
  storedPlayerFound = false;
  player = PlayerBO{};
  tools = ToolsBO{};
  SetDefaultSettings();
  appLink = "https://play.google.com/store/apps/details?id=com.prankhouse.game";
  currentPlayerSpeed = 6;
  energyTime = 60;
  freeCoinsOnWatchAd = 100;
  freeCoinsOnLikeUs = 100;
  freeCoinsOnFollowUs = 100;
  freeCoinsOnShareLink = 100;
  dailyRewardTimeDifference = {};
  energyUnlimitedTimeDiffernce = {};
  energyTimeDifference = std::chrono::duration<double>{0};
  totalTime = std::chrono::duration<double>{0};
  isGameStarted = false;
  isHintTriggerTime = false;
  isItemReveal = false;
  OnCoinStateChange.Clear();
  OnEnergyStateChange.Clear();
  OnHintStateChange.Clear();
  OnToolStateChange.Clear();
}

void UserPrefs::InitDefaultValues(engine::World& world) {
  // Bound before store() is called below, which would otherwise return null and leave the profile
  // unloaded.
  world_ = &world;
  boundManager_ = GameManager::Instance(world);
  storedPlayerFound = false;
  // A second load (another world) starts from the same values as the first.
  player = PlayerBO{};
  tools = ToolsBO{};
  SetDefaultSettings();

  engine::PreferenceStore* prefs = store();
  if (!prefs) engine::Log::Warning(kLog, "no preference store: the profile lives in memory only");
  energyUnlimitedTimeDiffernce = ReadDate(world, prefs, kEnergyUnlimitedTimeKey);
  // Without a store, the defaults set above stay in force.
  if (prefs) {
    LoadSettings(*prefs);
    LoadPlayer(*prefs);
    LoadTools(*prefs);
  }
  dailyRewardTimeDifference = ReadDate(world, prefs, kDailyRewardTimeKey);
  // Comes last, so whatever reacts to the main menu state finds the profile loaded.
  GameManager::Instance(world)->ChangeState(GameState::MainMenu);
}

// The keys must match those LoadSettings reads; one renamed on a single side would read as missing
// and fall back to its default.
void UserPrefs::SaveSettings() {
  Persist(kGameSettingsKey, engine::JsonDictionary::Write(
                                {{"sound", sound},
                                 {"music", music},
                                 {"quality", static_cast<int64_t>(quality)},
                                 {"userRated", static_cast<int64_t>(userRated)},
                                 {"scientistDifficulty", scientistDifficulty},
                                 {"isFollowUsClicked", static_cast<int64_t>(isFollowUsClicked)},
                                 {"isLikeUsClicked", static_cast<int64_t>(isLikeUsClicked)},
                                 {"activeDailyRewardFromList", static_cast<int64_t>(activeDailyRewardFromList)}}));
}

void UserPrefs::SavePlayerData() { Persist(kUserGameDataKey, engine::ToRecordJson(player)); }
void UserPrefs::SaveToolsData() { Persist(kUserToolDataKey, engine::ToRecordJson(tools)); }

void UserPrefs::DailyRewardTimer() { WriteDate(kDailyRewardTimeKey, dailyRewardTimeDifference); }
void UserPrefs::EnergyUnilimitedTimer() { WriteDate(kEnergyUnlimitedTimeKey, energyUnlimitedTimeDiffernce); }

void UserPrefs::SetScientistDifficulty(float val) {
  scientistDifficulty = val;
  SaveSettings();
}

// The field is set before the call because Music() is passed no value. With no world bound only
// the field changes.
void UserPrefs::SetMusicOnOff(bool isOn) {
  music = isOn ? 1.0f : 0.0f;
  if (engine::World* bound = world()) SoundManager::Instance(*bound)->Music();
  SaveSettings();
}

// Goes through the game manager's sound cue channel, unlike the music switch, which calls the
// sound manager directly.
void UserPrefs::SetSoundOnOff(bool isOn) {
  sound = isOn ? 1.0f : 0.0f;
  if (engine::World* bound = world()) GameManager::Instance(*bound)->ChangeState(SoundState::Sound);
  SaveSettings();
}

void UserPrefs::SetQuality(Quality setQuality) {
  quality = static_cast<int32_t>(setQuality);
  SaveSettings();
}

void UserPrefs::SetUserRating(int32_t rated) {
  userRated = rated;
  SaveSettings();
}

// A negative amount with isDeduct false lowers the balance too; UpdateData relies on this for
// coins, hints and energy.
void UserPrefs::UpdateCoins(int32_t coinsTemp, bool isDeduct, bool /*showDialogue*/) {
  UpdateBalance(player.Coins, coinsTemp, isDeduct, OnCoinStateChange);
}

void UserPrefs::UpdateHint(int32_t hintTemp, bool isDeduct, bool /*showDialogue*/) {
  UpdateBalance(player.Hint, hintTemp, isDeduct, OnHintStateChange);
}

void UserPrefs::UpdateEnergy(int32_t energyTemp, bool isDeduct, bool /*showDialogue*/) {
  UpdateBalance(player.Energy, energyTemp, isDeduct, OnEnergyStateChange);
}

void UserPrefs::UpdateData(std::string_view itemName, int32_t quantity, bool isDeduct) {
  if (itemName.empty()) return;
  const int64_t delta = isDeduct ? -static_cast<int64_t>(quantity) : static_cast<int64_t>(quantity);
  // The sign now carries the direction, so the calls below pass isDeduct false: deducting 3
  // becomes -3. The clamp matters only when the int32_t minimum is deducted, where 2147483648
  // becomes 2147483647.
  const int32_t balanceDelta = Clamp(delta, std::numeric_limits<int32_t>::min(), kMaxCount);
  if (itemName == "Energy") {
    UpdateEnergy(balanceDelta, false, false);
  } else if (itemName == "Hint") {
    UpdateHint(balanceDelta, false, false);
  } else if (itemName == "Coins") {
    UpdateCoins(balanceDelta, false, false);
  } else if (int32_t ToolsBO::*count = ToolsBO::CountOf(itemName)) {
    // A count of owned tools cannot go below none, whatever a caller deducts.
    tools.*count = Clamp(static_cast<int64_t>(tools.*count) + delta, 0, kMaxCount);
  } else if (std::find(kUncountedItems.begin(), kUncountedItems.end(), itemName) != kUncountedItems.end()) {
    // No count changes for these names, so there is nothing to save, but listeners are still told.
    AnnounceTool(itemName);
    return;
  } else {
    engine::Log::Error(kLog, "Item Not Found: ", itemName);
  }
  // The balance branches arrive here as well, after saving the player record and raising their own
  // event.
  SaveToolsData();
  AnnounceTool(itemName);
}

// Returns 0 for uncounted and unknown names too, so a caller cannot tell them from a tool of which
// none is owned.
int32_t UserPrefs::GetDataInfo(std::string_view itemName) {
  if (itemName.empty()) {
    engine::Log::Error(kLog, "Item Not Found: ");
    return 0;
  }
  if (itemName == "Energy") return player.Energy;
  if (itemName == "Hint") return player.Hint;
  if (itemName == "Coins") return player.Coins;
  if (int32_t ToolsBO::*count = ToolsBO::CountOf(itemName)) return tools.*count;
  return 0;
}

// Does not look at the completion bit, unlike IsLevelUp: while LevelCleared is below the level
// count, finishing the current level again is recorded and saved again.
void UserPrefs::AfterTutorial() {
  const int levelCount = LevelCount();
  if (player.LevelCleared >= levelCount) return;
  if (RecordCurrentLevel(levelCount)) engine::Log::Info(kLog, "Saved Data LevelUp");
}

// A level already marked complete returns here without a save or a change to LevelCleared.
void UserPrefs::IsLevelUp() {
  const int levelCount = LevelCount();
  if (IsLevelCompleted(player.AllLevelsCompletionStatus, player.CurrentLevel) || player.LevelCleared >= levelCount)
    return;
  if (RecordCurrentLevel(levelCount)) engine::Log::Info(kLog, "Saved Data LevelUp IsLevelUp");
}

}  // namespace game
