/*
 * Shows a week of rewards and moves the player through it one claim at a time. The free claim and
 * both ad claims end in Claim, which pays through Credit, advances currentDay, stores it and
 * redraws with LoadDailyRewardData. An ad claim takes two steps: the click sets a pending flag and
 * opens the ad screen, and OnRewardedAdShown later reads that flag to choose the claim. Today and
 * the drawing both depend on currentDay, so whatever concerns the claimed day has to happen before
 * it advances.
 */
#include "economy/DailyRewardPanel.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/ItemManager.h"
#include "core/SoundState.h"
#include "core/UserPrefs.h"
#include "hud/CanvasMain.h"
#include "platform/Enum.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"

namespace game {

namespace {

// About one seventh of the bar, added once per claimed day: three claimed days fill 3 x 0.14285 =
// 0.42855.
constexpr float kDayOfWeekFill = 0.14285f;

// Accepts null so that the result of Find can be passed straight in, even for a tile without that
// child.
void SetActive(engine::Transform* object, bool active) {
  if (object) object->gameObject()->SetActive(active);
}

void SetSprite(engine::GameObject* object, const std::string& sprite) {
  if (!object) return;
  if (auto* image = object->GetComponent<engine::Image>()) image->sprite = sprite;
}

// Null for an index past the end, which callers take as "leave the sprite as it is". The pointer
// leads into `pictures`, so it must not be kept across a change to that list.
const std::string* At(const std::vector<std::string>& pictures, size_t index) {
  return index < pictures.size() ? &pictures[index] : nullptr;
}

// The day goes out as passed, counted from 0 like currentDay.
void DayEvent(engine::World& world, AnalyticsManager::Consts event, int32_t day) {
  AnalyticsManager::Instance(world)->CustomEvent(
      event, {{std::string(AnalyticsManager::ParameterSelectItem), int64_t{day}}});
}

}  // namespace

// Lists the content fields by hand, so a new one must be added here as well as in Describe or
// copies lose it. The pending flags, currentDay and started_ are left at their defaults, so a copy
// draws nothing until its own Start.
DailyRewardPanel::DailyRewardPanel(const DailyRewardPanel& other)
    : Component(other),
      rewardList(other.rewardList),
      days(other.days),
      daysTopImg(other.daysTopImg),
      goldenBox(other.goldenBox),
      dayImg(other.dayImg),
      goldenBoxImg(other.goldenBoxImg),
      coinsImg(other.coinsImg),
      hintImg(other.hintImg),
      energyImg(other.energyImg),
      currentRewardImg(other.currentRewardImg),
      countLbl(other.countLbl),
      dayLbl(other.dayLbl),
      dayText(other.dayText),
      rewardText(other.rewardText),
      dayBar(other.dayBar),
      claimBtn(other.claimBtn),
      claimAdBtn(other.claimAdBtn),
      claim2xBtn(other.claim2xBtn),
      backBtn(other.backBtn) {}

void DailyRewardPanel::Describe(engine::TypeBuilder<DailyRewardPanel>& t) {
  t.Field("rewardList", &DailyRewardPanel::rewardList)
      .Field("days", &DailyRewardPanel::days)
      .Field("daysTopImg", &DailyRewardPanel::daysTopImg)
      .Field("goldenBox", &DailyRewardPanel::goldenBox)
      .Field("dayImg", &DailyRewardPanel::dayImg)
      .Field("goldenBoxImg", &DailyRewardPanel::goldenBoxImg)
      .Field("coinsImg", &DailyRewardPanel::coinsImg)
      .Field("hintImg", &DailyRewardPanel::hintImg)
      .Field("energyImg", &DailyRewardPanel::energyImg)
      .Field("currentRewardImg", &DailyRewardPanel::currentRewardImg)
      .Field("countLbl", &DailyRewardPanel::countLbl)
      .Field("dayLbl", &DailyRewardPanel::dayLbl)
      .Field("dayText", &DailyRewardPanel::dayText)
      .Field("rewardText", &DailyRewardPanel::rewardText)
      .Field("dayBar", &DailyRewardPanel::dayBar)
      .Field("claimBtn", &DailyRewardPanel::claimBtn)
      .Field("claimAdBtn", &DailyRewardPanel::claimAdBtn)
      .Field("claim2xBtn", &DailyRewardPanel::claim2xBtn)
      .Field("backBtn", &DailyRewardPanel::backBtn)
      .Operation("ClaimButtonClicked", &DailyRewardPanel::ClaimButtonClicked)
      .Operation("LoadDailyRewardData", &DailyRewardPanel::LoadDailyRewardData);
}

void DailyRewardPanel::Start() {
  if (backBtn) backBtn->onClick.Subscribe(this, &DailyRewardPanel::BackClicked);
  if (claimBtn)
    claimBtn->onClick.Subscribe([this] {
      // The reference is tested again at click time, since the lambda holds only `this` and not
      // the button.
      if (auto* clip = claimBtn ? claimBtn->GetComponent<engine::ClipPlayer>() : nullptr) clip->Stop();
      ClaimButtonClicked();
    });
  if (claimAdBtn) claimAdBtn->onClick.Subscribe(this, &DailyRewardPanel::ClaimNowClicked);
  if (claim2xBtn) claim2xBtn->onClick.Subscribe(this, &DailyRewardPanel::Claim2xClicked);
  // From here on OnEnable redraws by itself; the first drawing is the call below.
  started_ = true;
  LoadDailyRewardData();
}

void DailyRewardPanel::OnEnable() {
  // The free claim button's interactable flag doubles as the sign that a claim is waiting. This
  // class only ever clears it, in Claim.
  const bool claimable = claimBtn && claimBtn->interactable;
  if (claimBtn && !claimable)
    if (auto* clip = claimBtn->GetComponent<engine::ClipPlayer>()) clip->Stop();
  // The player cannot leave while a free claim waits.
  SetLeaveButtons(!claimable);
  engine::PreferenceStore* store = UserPrefs::store();
  // A missing store or key reads as day 0, and a stored index outside the week is pulled into 0 to
  // 6, so 9 becomes 6.
  currentDay = std::clamp(store ? store->GetInt(kCurrentDayKey, 0) : 0, 0, kDaysInWeek - 1);
  // Paired with the Unsubscribe in OnDisable, so a hidden panel does not react to ads shown for
  // other screens.
  AdsManager::OnRewardedAdShown().Subscribe(this, &DailyRewardPanel::OnRewardedAdShown);
  if (dayBar) dayBar->SetFillAmount(0);
  // Shown again, the week is drawn again: the bar just emptied counts the claimed days anew.
  if (started_) LoadDailyRewardData();
}

void DailyRewardPanel::OnDisable() {
  AdsManager::OnRewardedAdShown().Unsubscribe(this, &DailyRewardPanel::OnRewardedAdShown);
}

// Locks or frees the panel's back button together with the counters' coins button. OnEnable locks
// them while a free claim waits, and Claim frees them.
void DailyRewardPanel::SetLeaveButtons(bool interactable) {
  if (backBtn) backBtn->interactable = interactable;
  if (CanvasMain* counters = CanvasMain::Instance.Get())
    if (counters->coinsBtn) counters->coinsBtn->interactable = interactable;
}

void DailyRewardPanel::BackClicked() {
  GameManager::Instance(world())->ChangeState(GameState::MainMenu, SoundState::ButtonClicked);
}

// Only marks the claim and opens the ad screen; the reward is paid in OnRewardedAdShown.
void DailyRewardPanel::ClaimNowClicked() {
  isClaimRewardNow = true;
  AdsManager::Instance(world())->ShowRewardedInitialScreen();
}

void DailyRewardPanel::Claim2xClicked() {
  isClaim2X = true;
  AdsManager::Instance(world())->ShowRewardedInitialScreen();
}

// Null only when there is no schedule at all. The result points into rewardList, so it is valid
// until that list changes.
const std::vector<RewardType>* DailyRewardPanel::ActiveRewards() const {
  if (rewardList.empty()) return nullptr;
  // A stored schedule index the content no longer has reads as the first schedule.
  const auto index = static_cast<size_t>(UserPrefs::activeDailyRewardFromList);
  // The sign is tested before the index is used, because a negative value cast to size_t turns
  // into a huge one.
  const DailyRewardList& list = UserPrefs::activeDailyRewardFromList >= 0 && index < rewardList.size()
                                    ? rewardList[index]
                                    : rewardList.front();
  return &list.rewards;
}

// Null when there is no schedule or the active one has fewer entries than currentDay needs: with
// five rewards, day index 5 has none.
const RewardType* DailyRewardPanel::Today() const {
  const std::vector<RewardType>* rewards = ActiveRewards();
  if (!rewards || currentDay < 0 || static_cast<size_t>(currentDay) >= rewards->size()) return nullptr;
  return &(*rewards)[static_cast<size_t>(currentDay)];
}

// Pays today's reward without advancing the day, so calling it twice pays the same reward twice,
// which the doubled claim relies on. Without a reward for today it does nothing.
void DailyRewardPanel::Credit() {
  if (const RewardType* today = Today()) UserPrefs::UpdateData(engine::EnumName(today->ItemType), today->amount, false);
}

void DailyRewardPanel::ClaimButtonClicked() { Claim(true); }

// The order matters: Credit and the analytics event need the day being claimed, so both come
// before currentDay moves on, and the redraw comes last to show the new day.
void DailyRewardPanel::Claim(bool restartCountdown) {
  GameManager::Instance(world())->ChangeState(SoundState::ButtonClicked);
  if (claimBtn) claimBtn->interactable = false;
  SetLeaveButtons(true);
  Credit();
  AdsManager::Instance(world())->EventLogs("Daily Reward Claimed");
  DayEvent(world(), AnalyticsManager::Consts::Daily_Reward, currentDay);
  // The last day, index 6, wraps to 0 and draws a new schedule; any other day just moves one on,
  // and the schedule stays.
  if (currentDay == kDaysInWeek - 1) {
    currentDay = 0;
    UserPrefs::activeDailyRewardFromList = world().random().Range(0, static_cast<int>(rewardList.size()));
    UserPrefs::SaveSettings();
  } else {
    currentDay += 1;
  }
  engine::PreferenceStore* store = UserPrefs::store();
  if (store) store->SetInt(kCurrentDayKey, currentDay);
  // Skipped for the claim made early through an ad, so the countdown already running keeps its
  // end. The new moment is assigned before the two calls that follow it.
  if (restartCountdown) {
    UserPrefs::dailyRewardTimeDifference = world().clock().LocalNow();
    if (CanvasMain* counters = CanvasMain::Instance.Get()) counters->SetRewardTimer();
    // The new moment is kept at once: a claim must not come back with a restart.
    UserPrefs::DailyRewardTimer();
  }
  if (store) store->Save();
  LoadDailyRewardData();
}

// The event reaches every subscriber, so the flags tell whether the ad was started here; with
// neither set, nothing happens. Each flag is cleared before paying, so one ad pays for one claim.
void DailyRewardPanel::OnRewardedAdShown() {
  if (isClaimRewardNow) {
    isClaimRewardNow = false;
    Claim(false);
    DayEvent(world(), AnalyticsManager::Consts::Daily_Reward_ClaimNext_Ad, currentDay);
  } else if (isClaim2X) {
    isClaim2X = false;
    // The first of two payments: Claim credits the same day again before it advances. A reward of
    // 50 therefore pays 50 + 50 = 100.
    Credit();
    Claim(true);
    DayEvent(world(), AnalyticsManager::Consts::Daily_Reward_2x_Ad, currentDay);
  }
}

// Redraws everything from the active schedule and currentDay, so it can be called repeatedly.
// Without a schedule it returns early and leaves the widgets untouched.
void DailyRewardPanel::LoadDailyRewardData() {
  const std::vector<RewardType>* rewards = ActiveRewards();
  if (!rewards) {
    engine::Log::Debug("economy", "no daily reward schedule");
    return;
  }
  // The loop below adds to the current fill, so without this reset each redraw would pile the
  // claimed days on top of the last ones.
  if (dayBar) dayBar->SetFillAmount(0);
  size_t coin = 0;
  // Hands out the coin pictures in order and then repeats the last: with three pictures,
  // successive calls give indexes 0, 1, 2, 2. An empty list gives an empty name.
  auto nextCoin = [&] {
    const std::string* picture = At(coinsImg, coin);
    // The counter stops at the last coin picture.
    if (coinsImg.size() >= 2 && coin <= coinsImg.size() - 2) ++coin;
    return picture ? *picture : std::string();
  };
  const ItemManager* catalogue = ItemManager::Instance(world());
  // Stops at the shorter of the two lists, so tiles beyond the schedule keep their look; an empty
  // tile reference is skipped.
  for (size_t j = 0; j < rewards->size() && j < days.size(); ++j) {
    const RewardType& reward = (*rewards)[j];
    engine::GameObject* tile = days[j].Get();
    if (!tile) continue;
    const std::string name(engine::EnumName(reward.ItemType));
    std::string picture;
    if (reward.ItemType == ItemType::Coins) {
      picture = nextCoin();
    } else if (reward.ItemType == ItemType::Energy) {
      picture = energyImg;
    } else if (reward.ItemType == ItemType::Hint) {
      picture = hintImg;
    } else if (const ItemsBO* item = catalogue->GetItem(reward.ItemType)) {
      picture = item->itemImage;
    }
    // Every day names its reward, coins too: the coin pictures show no amount.
    if (j < rewardText.size() && rewardText[j]) rewardText[j]->text = std::to_string(reward.amount) + " " + name;
    engine::Transform* self = tile->transform();
    if (engine::Transform* img = self->Find("Img")) SetSprite(img->gameObject(), picture);
    engine::Transform* frame = self->parent();
    auto* tileImage = tile->GetComponent<engine::Image>();
    const auto day = static_cast<int32_t>(j);
    engine::GameObject* badge = j < daysTopImg.size() ? daysTopImg[j].Get() : nullptr;
    engine::GameObject* box = j < goldenBox.size() ? goldenBox[j].Get() : nullptr;
    const bool today = day == currentDay;
    // The badge picture follows the tile's place: 0 for a claimed day, 1 for today, 2 for a later
    // day.
    if (day < currentDay) {
      if (const std::string* p = At(dayImg, 0)) SetSprite(badge, *p);
      if (dayBar) dayBar->SetFillAmount(dayBar->fillAmount() + kDayOfWeekFill);
    } else if (today) {
      if (currentRewardImg) currentRewardImg->sprite = reward.ItemType == ItemType::Coins ? nextCoin() : picture;
      if (const std::string* p = At(dayImg, 1)) SetSprite(badge, *p);
    } else {
      if (const std::string* p = At(dayImg, 2)) SetSprite(badge, *p);
    }
    // Both branches are written for each tile, because the tile highlighted before the last claim
    // has to lose its image and its larger scale.
    if (tileImage) tileImage->SetEnabled(today);
    if (frame) frame->SetLocalScale(today ? engine::Vec3{1.1f, 1.1f, 1.1f} : engine::Vec3{1, 1, 1});
    if (const std::string* p = At(goldenBoxImg, today ? 1 : 0)) SetSprite(box, *p);
    // Today's tile shows neither mark: the tick needs an earlier day and the lock a later one.
    SetActive(self->Find("Tick"), day < currentDay);
    SetActive(self->Find("Lock"), day > currentDay);
  }
  // This text counts the days already claimed, while dayLbl below names the day now due: with
  // currentDay 3 they read "DAY 3/07" and "DAY - 4".
  if (dayText) dayText->text = "DAY " + std::to_string(currentDay) + "/07";
  if (const RewardType* today = Today()) {
    if (countLbl) countLbl->text = std::to_string(today->amount) + " " + std::string(engine::EnumName(today->ItemType));
  }
  if (dayLbl) dayLbl->text = "DAY - " + std::to_string(currentDay + 1);
}

}  // namespace game
