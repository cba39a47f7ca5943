#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HudLevelFixture.h"
#include "core/LevelManager.h"
#include "core/SoundState.h"
#include "enemy/EnemyAI.h"
#include "gameplay/PlayerController.h"
#include "platform/graphics/Camera.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace game {
namespace {

class UIManagerTest : public hud_testing::HudLevelFixture {};

// Level 3 has three sub-objectives: the gloves, the oil, the stairs.
TEST_F(UIManagerTest, SubObjectivesAdvanceToTheLastAndAFourthReportKeepsIt) {
  StartLevel(3);
  const LevelBO& data = *LevelManager::Instance(world)->GetLevel(3);
  ASSERT_EQ(data.hints.size(), 3u);
  Typed();
  EXPECT_EQ(hud->currentMiniLevel, 0);
  EXPECT_EQ(HintText(), data.hints[0].subLevelObjective);
  EXPECT_EQ(Queue(), data.hints[0].hints);
  EXPECT_GT(Count(SoundState::TextTyping), 5) << "typed letter by letter";

  for (int step = 1; step <= 2; ++step) {
    hud->UpdateHints(true);
    Typed();
    EXPECT_EQ(hud->currentMiniLevel, step);
    EXPECT_EQ(HintText(), data.hints[static_cast<size_t>(step)].subLevelObjective);
    EXPECT_EQ(Queue(), data.hints[static_cast<size_t>(step)].hints);
    EXPECT_TRUE(hud->taskImage->gameObject()->activeSelf());
    EXPECT_EQ(hud->taskImage->sprite, data.taskImage[static_cast<size_t>(step)]);
  }
  const size_t messages = hud->lastMessages().size();
  hud->UpdateHints(true);
  Typed();
  EXPECT_EQ(hud->currentMiniLevel, 3);
  ASSERT_EQ(hud->lastMessages().size(), messages + 1) << "the applause still shows";
  const std::vector<std::string> applause(hud->messagesApplaud.begin(), hud->messagesApplaud.end());
  EXPECT_NE(std::find(applause.begin(), applause.end(), hud->lastMessages().back()), applause.end());
  EXPECT_EQ(HintText(), data.hints[2].subLevelObjective);
  EXPECT_EQ(Queue(), data.hints[2].hints);
}

struct HintCase {
  const char* name;
  int owned;
  bool emptyQueue;
  int ownedAfter;
  bool storeOpens;
  bool showsHint;
};

class HintButtonTest : public UIManagerTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(HintButtonTest, SpendsOneHintOnTheNextOneOrOpensTheHintStore) {
  const HintCase& c = GetParam();
  StartLevel(3);
  Typed();
  UserPrefs::player.Hint = 0;
  if (c.owned > 0) UserPrefs::UpdateHint(c.owned, false, false);
  if (c.emptyQueue) hud->queueHint.clear();
  const std::string before = HintText();
  const std::string next = hud->queueHint.empty() ? std::string() : hud->queueHint.front();
  cues.clear();

  hud->hintButton->GetComponent<engine::Button>()->Click();
  Typed();

  EXPECT_EQ(UserPrefs::player.Hint, c.ownedAfter);
  EXPECT_EQ(router->storeObj->activeSelf(), c.storeOpens);
  EXPECT_EQ(HintText(), c.showsHint ? next : before);
  EXPECT_EQ(Count(SoundState::ButtonClicked), 1);
  EXPECT_EQ(Count(SoundState::TextTyping) > 0, c.showsHint) << "only a new hint is typed";
  EXPECT_EQ(std::stoi(hud->hintBottleLbl->text), c.ownedAfter) << "the count follows the profile";
}

INSTANTIATE_TEST_SUITE_P(Cases, HintButtonTest,
                         ::testing::Values(HintCase{"NoHintsOwned", 0, false, 0, true, false},
                                           HintCase{"EmptyQueue", 2, true, 2, false, false},
                                           HintCase{"NextHint", 2, false, 1, false, true}),
                         [](const auto& test) { return std::string(test.param.name); });

struct ProgressCase {
  int cleared;
  float fill;
};

class ProgressBarTest : public UIManagerTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(ProgressBarTest, FillsByTheLevelsCleared) {
  UserPrefs::player.LevelCleared = GetParam().cleared;
  StartLevel(3);
  EXPECT_NEAR(hud->progressBarImage->fillAmount(), GetParam().fill, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Cleared, ProgressBarTest,
                         ::testing::Values(ProgressCase{0, 0}, ProgressCase{1, 0}, ProgressCase{11, 0.52f},
                                           ProgressCase{19, 0.936f}, ProgressCase{20, 1}));

TEST_F(UIManagerTest, TheInsetStartsClosedAndItsRenderCameraRunsOnlyWhileItShows) {
  StartLevel(3);
  engine::Camera* camera = hud->EnemyRenderCamera();
  ASSERT_NE(camera, nullptr) << "the scientist carries a camera that draws into the inset";
  EXPECT_EQ(camera->targetTexture, "EnemyView");
  EXPECT_FALSE(hud->enemyCameraRender->activeSelf());
  EXPECT_TRUE(hud->enemyCameraToggle->activeSelf());
  EXPECT_FALSE(camera->gameObject()->activeSelf());

  hud->enemyCameraToggle->GetComponent<engine::Button>()->Click();
  EXPECT_TRUE(hud->enemyCameraRender->activeSelf());
  EXPECT_FALSE(hud->enemyCameraToggle->activeSelf());
  EXPECT_TRUE(camera->gameObject()->activeSelf());

  hud->enemyCameraRender->GetComponent<engine::Button>()->Click();
  EXPECT_FALSE(hud->enemyCameraRender->activeSelf());
  EXPECT_TRUE(hud->enemyCameraToggle->activeSelf());
  EXPECT_FALSE(camera->gameObject()->activeSelf());

  hud->EnemyCameraToggle();
  hud->CameraResume();
  EXPECT_FALSE(hud->enemyCameraRender->activeSelf());
  EXPECT_FALSE(camera->gameObject()->activeSelf());
}

TEST_F(UIManagerTest, TheVignetteTakesTheColourOfTheScientistsDistance) {
  StartLevel(3);
  engine::Image* vignette = hud->AlertEffect->GetComponent<engine::Image>();
  EXPECT_FALSE(hud->AlertEffect->activeSelf());
  hud->ChangeAlertEffect0();
  EXPECT_TRUE(hud->AlertEffect->activeSelf()) << "the far band shows it";
  EXPECT_EQ(vignette->color, (engine::Color{0.48235294f, 0, 0, 1}));
  hud->ChangeAlertEffectMid();
  EXPECT_EQ(vignette->color, (engine::Color{0.36078432f, 0, 0, 1}));
  hud->ChangeAlertEffect();
  EXPECT_EQ(vignette->color, (engine::Color{0.25490198f, 0, 0, 1}));
}

TEST_F(UIManagerTest, ALostLevelOpensTheFailPanelAndHidesTheControlsAndTheScientist) {
  StartLevel(3);
  hud->IsLevelCompleted(false);
  EXPECT_TRUE(router->failObj->activeSelf());
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  EXPECT_FALSE(level->enemyCharacter->activeSelf());
  EXPECT_FALSE(hud->enemyCameraRender->activeSelf());
}

TEST_F(UIManagerTest, APausePressStopsTheLevelUnderThePausePanel) {
  StartLevel(3);
  hud->pauseGameButton->GetComponent<engine::Button>()->Click();
  EXPECT_TRUE(router->pauseObj->activeSelf());
  EXPECT_FALSE(level->isGamePlaying);
  EXPECT_EQ(world.time().timeScale(), 0);
  EXPECT_GE(Count(SoundState::PauseMenu), 1);
}

// A key from the desktop or a script is a tap on its button: the reveal button is disabled for
// its first 30 seconds, so an early R neither asks for a video nor pays.
TEST_F(UIManagerTest, AScriptedRevealActsOnlyOnceItsButtonIsEnabled) {
  StartLevel(3);
  auto source = std::make_unique<engine::ScriptedInputSource>();
  engine::ScriptedInputSource* script = source.get();
  engine::TouchControls::Get(world).SetSource(std::move(source));
  script->Button("R");
  script->Wait(1);
  script->Button("R");
  Seconds(3);
  EXPECT_FALSE(panel->revealVideoPending()) << "the disabled reveal button takes no key";

  Seconds(30);
  ASSERT_TRUE(engine::TouchControls::Get(world).HasReadyButton("R"));
  script->Button("R");
  Seconds(0.5);
  EXPECT_TRUE(panel->revealVideoPending());
}

TEST_F(UIManagerTest, TheCrouchKeyDoesNothingWhileItsButtonIsHidden) {
  StartLevel(3);
  auto source = std::make_unique<engine::ScriptedInputSource>();
  engine::ScriptedInputSource* script = source.get();
  engine::TouchControls::Get(world).SetSource(std::move(source));
  PlayerController* player = level->playerCharacter->GetComponent<PlayerController>();
  panel->crouchButton->SetActive(false);
  script->Button("C");
  Seconds(1);
  EXPECT_FALSE(player->isCrouching);
  panel->crouchButton->SetActive(true);
  script->Button("C");
  Seconds(1);
  EXPECT_TRUE(player->isCrouching);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(UIManagerTest, ACatchClosesTheInsetAndLeavesItsToggle) {
  StartLevel(3);
  hud->EnemyCameraToggle();
  ASSERT_TRUE(hud->enemyCameraRender->activeSelf());
  level->DisableComponents();
  EXPECT_FALSE(hud->enemyCameraRender->activeSelf());
  EXPECT_TRUE(hud->enemyCameraToggle->activeSelf());
  EXPECT_FALSE(panel->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game
