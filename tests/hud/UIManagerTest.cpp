/*
 * Exercises the in-level HUD on a running level: sub-objectives and hints, the progress bar, the
 * camera inset, the alert vignette, and the pause and fail paths. A test starts a level through
 * the fixture, acts by calling the HUD, clicking a button, or feeding scripted keys and touches,
 * then reads the widgets. Typed lets the letter-by-letter text finish before it is compared, and
 * the fixture's record of sound cues shows whether something was typed or clicked. Suites with
 * parameters run hint presses, progress values and screen sizes through the same checks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HudLevelFixture.h"
#include "core/LevelManager.h"
#include "core/SoundState.h"
#include "enemy/EnemyAI.h"
#include "gameplay/PlayerController.h"
#include "platform/anim/Animator.h"
#include "platform/graphics/Camera.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/Transform.h"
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

  // The level has three sub-objectives at indices 0 to 2, and starting it shows the first. Two
  // reports therefore reach the last one, each replacing the text, the hint queue and the picture.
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
  // The counter goes one past the last index, to 3, while text and hints stay on entry 2. Code
  // that indexes the hints with currentMiniLevel has to allow for this value.
  EXPECT_EQ(hud->currentMiniLevel, 3);
  ASSERT_EQ(hud->lastMessages().size(), messages + 1) << "the applause still shows";
  // The message shown is one of several, so the test asks whether it belongs to the list and not
  // for a particular text.
  const std::vector<std::string> applause(hud->messagesApplaud.begin(), hud->messagesApplaud.end());
  EXPECT_NE(std::find(applause.begin(), applause.end(), hud->lastMessages().back()), applause.end());
  EXPECT_EQ(HintText(), data.hints[2].subLevelObjective);
  EXPECT_EQ(Queue(), data.hints[2].hints);
}

// One press of the hint button: what the player owns and whether hints are left in the queue, then
// the expected count and whether the store or a new hint appears.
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
  // Zeroed first, so that the credit below leaves exactly the number the case asks for.
  UserPrefs::player.Hint = 0;
  if (c.owned > 0) UserPrefs::UpdateHint(c.owned, false, false);
  if (c.emptyQueue) hud->queueHint.clear();
  const std::string before = HintText();
  // The front is copied before the click, which may take it off the queue. An empty queue has no
  // front to read, hence the check.
  const std::string next = hud->queueHint.empty() ? std::string() : hud->queueHint.front();
  // Cleared so that the counts below cover the click alone and not the typing of the first
  // sub-objective.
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

// The three outcomes: with no hint owned the store opens; with two owned and nothing left to show
// neither is spent; with two owned and a hint waiting one is spent and the hint is typed.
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
  // Set before the level starts, as the bar is expected to show it without a further update.
  UserPrefs::player.LevelCleared = GetParam().cleared;
  StartLevel(3);
  EXPECT_NEAR(hud->progressBarImage->fillAmount(), GetParam().fill, 1e-5);
}

// The values between fit 0.052 for each level after the first: 11 cleared give 10 × 0.052 = 0.52,
// and 19 give 18 × 0.052 = 0.936. With 20 the same step would give 0.988, but the bar is expected
// to be exactly full.
INSTANTIATE_TEST_SUITE_P(Cleared, ProgressBarTest,
                         ::testing::Values(ProgressCase{0, 0}, ProgressCase{1, 0}, ProgressCase{11, 0.52f},
                                           ProgressCase{19, 0.936f}, ProgressCase{20, 1}));

TEST_F(UIManagerTest, TheInsetStartsClosedAndItsRenderCameraRunsOnlyWhileItShows) {
  StartLevel(3);
  engine::Camera* camera = hud->EnemyRenderCamera();
  ASSERT_NE(camera, nullptr) << "the scientist carries a camera that draws into the inset";
  EXPECT_EQ(camera->targetTexture, "EnemyView");
  // Inset and toggle button replace each other, and the camera's object is active together with
  // the inset. The checks below follow this through opening, closing by a click on the inset, and
  // closing by CameraResume.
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

  // Opens the inset again, so that CameraResume has something to close.
  hud->EnemyCameraToggle();
  hud->CameraResume();
  EXPECT_FALSE(hud->enemyCameraRender->activeSelf());
  EXPECT_FALSE(camera->gameObject()->activeSelf());
}

TEST_F(UIManagerTest, TheVignetteTakesTheColourOfTheScientistsDistance) {
  StartLevel(3);
  engine::Image* vignette = hud->AlertEffect->GetComponent<engine::Image>();
  EXPECT_FALSE(hud->AlertEffect->activeSelf());
  // The effect starts hidden and this call switches it on, so the two further calls run on a
  // visible vignette and are checked for colour alone.
  hud->ChangeAlertEffect0();
  EXPECT_TRUE(hud->AlertEffect->activeSelf()) << "the far band shows it";
  // The red parts are 123, 92 and 65 out of 255, so the vignette darkens from one band to the next
  // while staying opaque.
  EXPECT_EQ(vignette->color, (engine::Color{0.48235294f, 0, 0, 1}));
  hud->ChangeAlertEffectMid();
  EXPECT_EQ(vignette->color, (engine::Color{0.36078432f, 0, 0, 1}));
  hud->ChangeAlertEffect();
  EXPECT_EQ(vignette->color, (engine::Color{0.25490198f, 0, 0, 1}));
}

TEST_F(UIManagerTest, ALostLevelOpensTheFailPanelAndHidesTheControlsAndTheScientist) {
  StartLevel(3);
  hud->IsLevelCompleted(false);
  // No frame has passed since the report, so the fail panel and the hiding of the controls have to
  // happen within that call.
  EXPECT_TRUE(router->failObj->activeSelf());
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  EXPECT_FALSE(level->enemyCharacter->activeSelf());
  EXPECT_FALSE(hud->enemyCameraRender->activeSelf());
}

TEST_F(UIManagerTest, APausePressStopsTheLevelUnderThePausePanel) {
  StartLevel(3);
  hud->pauseGameButton->GetComponent<engine::Button>()->Click();
  // The click alone must do all of this: open the panel, stop the level and set the time scale to
  // zero, without a frame in between.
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
  // The plain pointer is taken before ownership moves to the touch controls. It stays usable
  // because they keep the source alive while it is installed.
  engine::ScriptedInputSource* script = source.get();
  engine::TouchControls::Get(world).SetSource(std::move(source));
  // Two presses a second apart, both well within the 30 seconds, show that an early key is dropped
  // and not merely delayed.
  script->Button("R");
  script->Wait(1);
  script->Button("R");
  Seconds(3);
  EXPECT_FALSE(panel->revealVideoPending()) << "the disabled reveal button takes no key";

  // Together with the 3 seconds before this makes 33, past the point where the button is enabled.
  // The readiness check then separates a late button from an ignored key.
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
  // Hiding the button is the only difference between the two presses, so the result depends on the
  // button's visibility and not on the key or the player.
  panel->crouchButton->SetActive(false);
  script->Button("C");
  // Gives the scripted key time to be read and acted on before the result is checked.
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

TEST_F(UIManagerTest, TheRealCrosshairsOutlineIsSwitchedOffOnceThePlayerStarts) {
  StartLevel(3);
  ASSERT_NE(panel->interactionPoint.Get(), nullptr);
  // The component stays on the crosshair and is merely disabled, so it must be found before its
  // flag is checked.
  const auto* outline = panel->interactionPoint->GetComponent<engine::Outline>();
  ASSERT_NE(outline, nullptr);
  EXPECT_FALSE(outline->enabled());
}

TEST_F(UIManagerTest, ACatchClosesTheInsetAndLeavesItsToggle) {
  StartLevel(3);
  // The inset starts closed, so it is opened first. Otherwise the check after the catch would hold
  // without anything having closed it.
  hud->EnemyCameraToggle();
  ASSERT_TRUE(hud->enemyCameraRender->activeSelf());
  level->DisableComponents();
  EXPECT_FALSE(hud->enemyCameraRender->activeSelf());
  EXPECT_TRUE(hud->enemyCameraToggle->activeSelf());
  EXPECT_FALSE(panel->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(UIManagerTest, TheHintBarIsNudgedEveryTwentySecondsAndTheHintButtonWithEachSubObjective) {
  StartLevel(3);
  engine::Animator* bar = hud->HintBar->GetComponent<engine::Animator>();
  engine::Animator* button = hud->hintButton->GetComponent<engine::Animator>();
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(button, nullptr);
  // The waits lie on either side of the interval: at 19.5 seconds the bar is still idle, and at
  // 20.2 its nudge is running.
  Seconds(19.5);
  EXPECT_EQ(bar->GetCurrentStateName(0), "Idle");
  Seconds(0.7);
  EXPECT_EQ(bar->GetCurrentStateName(0), "Hints");
  // The button's animation is tied to the new sub-objective and not to the clock, so it is
  // expected one frame after the report.
  hud->UpdateHints(true);
  Frames(1);
  EXPECT_EQ(button->GetCurrentStateName(0), "HintButton");
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// By touch the look pad covers the right half of the screen; HINT and pause lie over it.
TEST_F(UIManagerTest, AFingerOnHintReachesItThroughTheLookPad) {
  StartLevel(3);
  engine::EventSystem& events = engine::EventSystem::Get(world);
  // The tap position below is given in the coordinates of this size, so the screen must have it
  // before the pointer goes down.
  events.SetScreenSize({1280, 720});
  // Both checks secure the premise: with another input device or a hidden pad the tap would reach
  // the button without passing through anything.
  ASSERT_EQ(engine::TouchControls::Get(world).device(), engine::InputDevice::Touch);
  ASSERT_TRUE(panel->touchPad->activeInHierarchy());
  // With no hints owned a tap on HINT opens the store, which gives the test a visible sign that
  // the tap arrived.
  UserPrefs::player.Hint = 0;
  const engine::Vec2 hint{1128, 676};  // the middle of HINT at the reference size
  // Down and up use the same finger number and the same point, which makes them a tap and not a
  // drag.
  events.PointerDown(1, hint);
  events.PointerUp(1, hint);
  EXPECT_TRUE(router->storeObj->activeSelf()) << "the tap reached HINT, which opens the hint store without hints";
}

}  // namespace
}  // namespace game

namespace game {
namespace {

struct ScreenCase {
  const char* name;
  float width, height;
};

class HudLayoutTest : public UIManagerTest, public ::testing::WithParamInterface<ScreenCase> {};

// The controls of the in-level interface keep clear of each other and of the screen's edges from
// 4:3 to 16:9 and up to 4K; the reveal countdown stays off the buttons.
TEST_P(HudLayoutTest, NoControlCoversAnotherAndAllStayOnTheScreen) {
  StartLevel(3);
  const ScreenCase& c = GetParam();
  engine::EventSystem::Get(world).SetScreenSize({c.width, c.height});
  // Switched on by hand, so that its rectangle is tested as it lies during the countdown without
  // having to bring one about.
  panel->revealButton->transform()->Find("Timer")->gameObject()->SetActive(true);
  const std::vector<std::string> paths = {
      "HintBar", "ProgressBar", "HintButton", "PauseButton", "EnemyCameraToggle",
      "ControlPanel/UseButton", "ControlPanel/ThrowButton", "ControlPanel/CrouchButton", "ControlPanel/JumpButton",
      "ControlPanel/RevealButton", "ControlPanel/RevealButton/Timer", "ControlPanel/Joystick",
      "ControlPanel/InventoryPanel/Slots", "ControlPanel/InventoryPanel/ShopButton",
      "ControlPanel/InventoryPanel/StatusBarButton"};
  // The path is kept with each rectangle because it names the control in a failure and tells
  // parents from children.
  std::vector<std::pair<std::string, engine::UiRect>> rects;
  for (const std::string& path : paths) {
    engine::Transform* t = level->uiManager->transform()->Find(path);
    ASSERT_NE(t, nullptr) << path;
    rects.emplace_back(path, engine::RectTransform::ScreenRectOf(*t->gameObject()));
  }
  // Two rectangles overlap only if they do so on both axes and by more than half a pixel. With a
  // ending at x = 100, a neighbour starting at 99.6 still counts as clear, while one starting at
  // 99 does not. This absorbs rounding from the scaling.
  const auto overlap = [](const engine::UiRect& a, const engine::UiRect& b) {
    return a.min.x < b.max.x - 0.5f && b.min.x < a.max.x - 0.5f && a.min.y < b.max.y - 0.5f && b.min.y < a.max.y - 0.5f;
  };
  for (size_t i = 0; i < rects.size(); ++i) {
    const engine::UiRect& r = rects[i].second;
    EXPECT_GE(r.min.x, 0) << rects[i].first;
    EXPECT_GE(r.min.y, 0) << rects[i].first;
    EXPECT_LE(r.max.x, c.width) << rects[i].first;
    EXPECT_LE(r.max.y, c.height) << rects[i].first;
    // Starting at i + 1 compares each pair once and no control with itself.
    for (size_t k = i + 1; k < rects.size(); ++k) {
      // A child may lie on its parent, as the Timer does under RevealButton. The added slash keeps
      // names that merely begin alike from being taken for relatives. The parent must stand before
      // its child in the list, since only that direction is tested.
      const bool parentAndChild = rects[k].first.rfind(rects[i].first + "/", 0) == 0;
      if (!parentAndChild) {
        EXPECT_FALSE(overlap(r, rects[k].second)) << rects[i].first << " and " << rects[k].first;
      }
    }
  }
}

// The sizes include 1280 by 1024, which is narrower than 4:3, and 2560 by 1080, which is wider
// than 16:9, so the layout is tried at both extremes as well as at different scales.
INSTANTIATE_TEST_SUITE_P(Screens, HudLayoutTest,
                         ::testing::Values(ScreenCase{"W1024x768", 1024, 768}, ScreenCase{"W1280x720", 1280, 720},
                                           ScreenCase{"W1280x1024", 1280, 1024}, ScreenCase{"W1920x1080", 1920, 1080},
                                           ScreenCase{"W2560x1080", 2560, 1080}, ScreenCase{"W3840x2160", 3840, 2160}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(UIManagerTest, AHintTakenWhileTheSubObjectiveIsStillTypingStaysOnTheBar) {
  // A long sub-objective and a short hint: the sub-objective's typing would outlast the hint's.
  LevelBO& data = *LevelManager::Instance(world)->GetLevel(3);
  // The level data is changed before the level starts, since the HUD takes its texts from it. At
  // 90 letters against 4 the sub-objective would go on typing long after the hint is done.
  data.hints[1].subLevelObjective = std::string(90, 'x');
  data.hints[1].hints = {"Oil."};
  StartLevel(3);
  Typed();
  UserPrefs::UpdateHint(2, false, false);
  hud->UpdateHints(true);
  // Two frames start the typing without finishing it, so the click below comes in the middle.
  // Calling Typed here would remove the situation under test.
  Frames(2);  // the second sub-objective is still being typed
  const std::string hint = hud->queueHint.front();
  hud->hintButton->GetComponent<engine::Button>()->Click();
  // Waits until typing has ended. Had the longer text not been stopped by the click, it would have
  // written over the hint by now.
  Typed();
  EXPECT_EQ(HintText(), hint);
}

}  // namespace
}  // namespace game
