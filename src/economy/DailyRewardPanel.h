#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "economy/RewardType.h"
#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

/// The daily reward: a week of rewards from one of several schedules, claimed once a day for
/// free (or doubled by a rewarded ad) when the counters' countdown has run out, or at once by a
/// rewarded ad while it runs. After the seventh day a schedule is picked at random.
class DailyRewardPanel : public engine::Component {
 public:
  /// The preference key of today's index in the week.
  static constexpr const char* kCurrentDayKey = "currentDay";
  static constexpr int32_t kDaysInWeek = 7;

  static void Describe(engine::TypeBuilder<DailyRewardPanel>& t);

  DailyRewardPanel() = default;
  /// A copy (of a template) keeps the content and starts with no claim pending.
  DailyRewardPanel(const DailyRewardPanel& other);

  /// The free claim (claimBtn).
  void ClaimButtonClicked();
  void ClaimNowClicked();
  void Claim2xClicked();
  void BackClicked();
  /// The week's tiles, badges, gift boxes, texts and bar from the active schedule and today.
  void LoadDailyRewardData();

  std::vector<DailyRewardList> rewardList;
  std::vector<engine::Ref<engine::GameObject>> days, daysTopImg, goldenBox;
  /// Badges: claimed day, today, later day. Gift boxes: normal, today.
  std::vector<std::string> dayImg, goldenBoxImg;
  std::vector<std::string> coinsImg;
  std::string hintImg, energyImg;
  engine::Ref<engine::Image> currentRewardImg;
  engine::Ref<engine::Text> countLbl, dayLbl, dayText;
  std::vector<engine::Ref<engine::Text>> rewardText;
  engine::Ref<engine::Image> dayBar;
  engine::Ref<engine::Button> claimBtn, claimAdBtn, claim2xBtn, backBtn;
  bool isClaimRewardNow = false;
  bool isClaim2X = false;
  int32_t currentDay = 0;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  const std::vector<RewardType>* ActiveRewards() const;
  const RewardType* Today() const;
  void Credit();
  /// The free claim's steps without the countdown's restart (claim now keeps it running).
  void Claim(bool restartCountdown);
  void OnRewardedAdShown();
  void SetLeaveButtons(bool interactable);

  bool started_ = false;
};

}  // namespace game
