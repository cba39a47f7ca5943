#pragma once
// The whole game headless (the real boot, main menu content, preference database and house ads)
// with the reward screens opened as the main menu's buttons open them, and the sound cues and
// analytics events it sends.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../hud/GameRun.h"
#include "core/Note.h"
#include "core/SoundState.h"
#include "core/UserPrefs.h"
#include "platform/DateTime.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/Enum.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/services/analytics/AnalyticsRecord.h"
#include "platform/services/analytics/JsonLinesAnalytics.h"
#include "platform/ui/Text.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"

namespace game::economy_testing {

class EconomyRun : public hud_testing::GameRun {
 protected:
  void SetUp() override {
    GameRun::SetUp();
    if (HasFatalFailure()) return;
    // The main menu's first showing asks for the terms and opens the daily reward when due: the
    // terms are answered and the reward is not due, so the tests start on the bare menu.
    UserPrefs::store()->SetInt(AdsManager::kConsentKey, 1);
    UserPrefs::dailyRewardTimeDifference = engine::AddSeconds(world().clock().LocalNow(), 3600);
    UserPrefs::DailyRewardTimer();
    // Events are sent once the analytics service has started.
    ASSERT_TRUE(Until([&] { return AnalyticsManager::Instance(world())->isInitialized; }, 10));
    ASSERT_EQ(Manager()->GetCurrentGameState(), GameState::MainMenu);
    cueHandle_ = Manager()->OnSoundStateChange.Subscribe([this] { cues.push_back(Manager()->GetCurrentSoundState()); });
  }
  void TearDown() override {
    // The cues go before the world does: its teardown may still ask for sounds.
    if (app_ && Manager()) Manager()->OnSoundStateChange.Unsubscribe(cueHandle_);
    GameRun::TearDown();
  }

  /// As a main menu button does: the state's screen comes up.
  void Open(GameState state) {
    if (Manager()->GetCurrentGameState() != state) Manager()->ChangeState(state, SoundState::ButtonClicked);
    Frames(2);
  }
  /// The daily reward falls due now, as it is for a new player.
  void RewardDue() {
    UserPrefs::dailyRewardTimeDifference = engine::AddSeconds(world().clock().LocalNow(), -1);
    UserPrefs::DailyRewardTimer();
  }
  int Count(SoundState cue) const { return static_cast<int>(std::count(cues.begin(), cues.end(), cue)); }

  /// The events sent to the analytics service (or the engine channel), oldest first.
  std::vector<engine::AnalyticsRecord> Events(const char* channel = engine::AnalyticsRecord::kServiceChannel) {
    std::vector<engine::AnalyticsRecord> out;
    if (auto* log = dynamic_cast<engine::JsonLinesAnalytics*>(world().GetService<engine::AnalyticsService>()))
      for (const auto& record : log->Sent())
        if (record.channel == channel) out.push_back(record);
    return out;
  }
  std::vector<std::string> EventNames(const char* channel = engine::AnalyticsRecord::kServiceChannel) {
    std::vector<std::string> names;
    for (const auto& record : Events(channel)) names.push_back(record.name);
    return names;
  }

  /// The dialogue shown now (the newest), or null.
  Note* Dialogue() {
    Note* shown = nullptr;
    for (const auto& child : Router()->gameObject()->children())
      if (child->activeSelf())
        if (auto* note = child->GetComponent<Note>()) shown = note;
    return shown;
  }
  /// Presses the shown dialogue's OK.
  void PressOk() {
    Note* note = Dialogue();
    ASSERT_NE(note, nullptr) << "no dialogue";
    engine::Transform* ok = note->buttonParent->Find("Ok");
    ASSERT_NE(ok, nullptr);
    ASSERT_NO_FATAL_FAILURE(Press(ok->gameObject()->GetComponent<engine::Button>()));
  }
  /// The house ad plays to its end; false when `paid` does not hold within 30 s.
  bool AdPaid(const std::function<bool()>& paid) { return Until(paid, 30); }

  std::vector<SoundState> cues;

 private:
  engine::EventHandle cueHandle_;
};

}  // namespace game::economy_testing
