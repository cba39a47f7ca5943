#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/ItemType.h"
#include "core/PlayerBO.h"
#include "core/Quality.h"
#include "core/ToolsBO.h"
#include "platform/DateTime.h"
#include "platform/Event.h"
#include "platform/Object.h"

namespace engine {
class PreferenceStore;
class World;
}  // namespace engine

namespace game {

class GameManager;

/// The persisted player profile and settings, and a few values many parts of the game share.
/// A static class: `InitDefaultValues` binds it to a world (its preference store and GameManager)
/// and loads everything once; from then on the in-memory values are the truth and every change of
/// a record writes that record back and saves the store at once.
class UserPrefs {
 public:
  using Quality = game::Quality;

  UserPrefs() = delete;

  /// Preference keys of the three documents and of the completion-bits marker.
  static constexpr std::string_view kGameSettingsKey = "GameSettings";
  static constexpr std::string_view kUserGameDataKey = "UserGameData";
  static constexpr std::string_view kUserToolDataKey = "UserToolData";
  static constexpr std::string_view kCompletionMarkerKey = "AllLevelsCompletionStatusUpdated";
  static constexpr std::string_view kDailyRewardTimeKey = "dailyRewardTimeDifference";
  static constexpr std::string_view kEnergyUnlimitedTimeKey = "energyUnlimitedTimeDiffernce";
  /// A stored document that could not be read as it stands is copied under its key plus this
  /// suffix before anything overwrites it.
  static constexpr std::string_view kBackupSuffix = "_Backup";
  /// Stored level numbers are kept within the twenty levels of the game.
  static constexpr int32_t kLastLevel = 19;

  // The player record and the tool counts.
  static inline PlayerBO player{};
  static inline ToolsBO tools{};

  // Settings, saved together under "GameSettings".
  static inline float sound = 1;
  static inline float music = 1;
  /// A `Quality` value.
  static inline int32_t quality = 1;
  static inline int32_t userRated = 0;
  /// 0 easy, 0.5 medium, 1 hard.
  static inline float scientistDifficulty = 0;
  static inline int32_t isFollowUsClicked = 0;
  static inline int32_t isLikeUsClicked = 0;
  static inline int32_t activeDailyRewardFromList = 0;

  /// The app's page in the store.
  static inline std::string appLink = "https://play.google.com/store/apps/details?id=com.prankhouse.game";
  static inline int32_t currentPlayerSpeed = 6;
  /// Period in seconds of the stand-alone energy timer.
  static inline float energyTime = 60;
  static inline int32_t freeCoinsOnWatchAd = 100;
  static inline int32_t freeCoinsOnLikeUs = 100;
  static inline int32_t freeCoinsOnFollowUs = 100;
  static inline int32_t freeCoinsOnShareLink = 100;
  /// When the next daily reward becomes due (local time).
  static inline engine::LocalDateTime dailyRewardTimeDifference{};
  /// When the current unlimited-energy period ends (local time).
  static inline engine::LocalDateTime energyUnlimitedTimeDiffernce{};
  /// The energy meter's remaining and total running time.
  static inline std::chrono::duration<double> energyTimeDifference{0};
  static inline std::chrono::duration<double> totalTime{0};
  /// The current level's objective screen has been shown.
  static inline bool isGameStarted = false;
  /// The repeating nudge of the hint button has been started.
  static inline bool isHintTriggerTime = false;
  /// The reveal of the level's target item is in progress.
  static inline bool isItemReveal = false;
  /// The last InitDefaultValues found a stored player record (a returning player).
  static inline bool storedPlayerFound = false;

  /// Raised after the balance changed and was saved; listeners read `player`.
  static inline engine::Event<> OnCoinStateChange;
  static inline engine::Event<> OnEnergyStateChange;
  static inline engine::Event<> OnHintStateChange;
  /// Raised by UpdateData with the item's kind (`None` for a name that is no kind).
  static inline engine::Event<ItemType> OnToolStateChange;

  /// Binds the world and loads settings, player record, tool counts and the two deadlines; a
  /// stored document that is damaged keeps what can be read and is set aside under its backup
  /// key, without rewriting it before the next save. Ends with the first state change, MainMenu.
  static void InitDefaultValues(engine::World& world);
  /// Every value back to its start value, events without subscribers, no world bound.
  static void Reset();

  /// The bound world and its preference store; null until InitDefaultValues, and again once that
  /// world's state machine is gone (the world ended), so nothing reaches into a freed world.
  static engine::World* world() { return boundManager_ ? world_ : nullptr; }
  static engine::PreferenceStore* store();

  static void SaveSettings();
  static void SavePlayerData();
  static void SaveToolsData();
  /// Write the deadline to its key without saving the store.
  static void DailyRewardTimer();
  static void EnergyUnilimitedTimer();

  static void SetScientistDifficulty(float val);
  /// Also has the sound dispatcher apply the music setting.
  static void SetMusicOnOff(bool isOn);
  /// Also requests the sound cue `Sound`.
  static void SetSoundOnOff(bool isOn);
  static void SetQuality(Quality setQuality);
  static void SetUserRating(int32_t rated);

  /// balance -/+ amount, emptied rather than refused when short, then saved and announced.
  /// `showDialogue` has no effect: callers that confirm a claim show their own dialogue.
  static void UpdateCoins(int32_t coinsTemp, bool isDeduct, bool showDialogue);
  static void UpdateHint(int32_t hintTemp, bool isDeduct, bool showDialogue);
  static void UpdateEnergy(int32_t energyTemp, bool isDeduct, bool showDialogue);

  /// Changes the balance or tool count an item name addresses ("Coins", "Hint", "Energy" or a
  /// tool's kind name), saves the tool counts and raises OnToolStateChange. Names of items the
  /// profile keeps no count of change and save nothing but are still announced.
  static void UpdateData(std::string_view itemName, int32_t quantity, bool isDeduct);
  /// The balance or count for an item name; 0 for a name without one.
  static int32_t GetDataInfo(std::string_view itemName);

  /// The tutorial is done: marks the current level completed and opens the next one.
  static void AfterTutorial();
  /// A level completed or skipped: the same, only the first time that level is completed.
  static void IsLevelUp();
  /// Tells the player once a run (as an "Error" dialogue) that progress is not being saved.
  static void ShowSaveFailureOnce();

 private:
  static inline engine::World* world_ = nullptr;
  static inline engine::Ref<GameManager> boundManager_;
  /// The player has been told this run that progress cannot be saved.
  static inline bool saveFailureShown_ = false;
};

}  // namespace game
