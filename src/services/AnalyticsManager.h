#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/SingeltonBase.h"
#include "platform/Describe.h"
#include "platform/Enum.h"
#include "platform/Routine.h"
#include "platform/services/analytics/AnalyticsService.h"

namespace game {

/// The game's usage events to the analytics service. Nothing is sent while offline or before the
/// service reported its dependencies available; nothing is queued or retried, and no failure of
/// the service reaches the caller.
class AnalyticsManager : public SingeltonBase<AnalyticsManager> {
 public:
  /// The event names: an event is sent under its member's name.
#define GAME_ANALYTICS_CONSTS_VALUES(X)                                                                      \
  X(Level_Started, 0) X(Level_Completed, 1) X(Level_2_Completed, 2) X(Level_Failed, 3) X(Level_Start, 4)      \
  X(Level_Skip, 5) X(Level_Revive, 6) X(Gameplay_Item_Ad, 7) X(MainMenu_Item_Ad, 8) X(Double_Reward, 9)       \
  X(Level_Restart, 10) X(Hint_Collected, 11) X(Energy_Collected, 12) X(Hint_Consumed, 13)                    \
  X(Energy_Consumed, 14) X(Spin_Wheel_Ad, 15) X(Daily_Reward, 16) X(Item_Purchased, 17)                      \
  X(Item_Purchased_Gameplay, 18) X(Tutorial_Not_Completed, 19) X(Level_Pause_Restart, 20)                    \
  X(Level_Fail_Restart, 21) X(Level_Pause_Home, 22) X(SpeedPowerAd, 23) X(SleepPowerAd, 24)                  \
  X(UnlimitedEnergyPowerAd, 25) X(Recommended_Item_Ad, 26) X(Daily_Reward_ClaimNext_Ad, 27)                  \
  X(Daily_Reward_2x_Ad, 28)
  ENGINE_NESTED_ENUM(Consts, int32_t, GAME_ANALYTICS_CONSTS_VALUES)

  /// Parameter names: the service's standard names, some of them standard event names.
  static constexpr std::string_view ParameterLevel = "level";
  static constexpr std::string_view ParameterItemName = "item_name";
  static constexpr std::string_view ParameterQuantity = "quantity";
  static constexpr std::string_view ParameterLevelEnd = "level_end";
  static constexpr std::string_view ParameterSelectItem = "select_item";
  static constexpr std::string_view ParameterAdImpression = "ad_impression";
  static constexpr std::string_view ParameterTutorialBegin = "tutorial_begin";
  static constexpr std::string_view ParameterTutorialComplete = "tutorial_complete";
  static constexpr std::string_view ParameterAppOpen = "app_open";

  static void Describe(engine::TypeBuilder<AnalyticsManager>& t);

  /// Asks the service to check its dependencies; collection starts once they are available.
  void InitAnalytics();
  void CustomEvent(Consts eventTitle, const std::vector<engine::AnalyticsParameter>& parameters);
  void CustomEvent(Consts eventTitle);
  /// "app_open" with the application's version.
  void GameStartEvent();

  int InitAnalyticsAttempt = 0;
  bool isInitialized = false;

 protected:
  /// Two frames after the first start: InitAnalytics now, or once later when offline.
  void Start() override;

 private:
  engine::Routine StartUp();
  void OnDependencies(engine::AnalyticsDependencyStatus status);
  void Send(std::string_view name, const std::vector<engine::AnalyticsParameter>& parameters);
};

}  // namespace game
