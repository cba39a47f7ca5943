/*
 * Checks how the menu's camera rig follows the screens: which props it shows, which clips it plays
 * and where the camera comes to rest. The fixture builds on MenuRun, gets past the first-start
 * questions and counts finished clips by name. Tests change the screen by a click or through the
 * manager, and then run at least one frame before looking, because the rig reacts during an
 * update. Camera positions are compared within a small distance, not exactly.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "MenuRun.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipPlayer.h"

namespace game {
namespace {

class CameraSwitchTest : public menus_testing::MenuRun {
 protected:
  void SetUp() override {
    MenuRun::SetUp();
    // An ASSERT that fails in the base SetUp returns from that function alone, so the failure is
    // checked here before anything it prepared is used.
    if (HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(AnswerFirstStart());
    // Drops the sounds recorded while the first start was answered, so the tests count from zero.
    cues.clear();
    Frames(1);
    rig = Rig();
    ASSERT_TRUE(rig);
    auto* clips = rig->gameObject()->GetComponent<engine::ClipPlayer>();
    ASSERT_TRUE(clips);
    clips->onFinished.Subscribe([this](const std::string& clip) { ++finished[clip]; });
  }
  CameraSwitch* rig = nullptr;
  // Looking up a clip that never finished inserts a count of 0, so a missing clip fails the
  // comparison with 1 instead of needing a test of its own.
  std::map<std::string, int> finished;
};

TEST_F(CameraSwitchTest, TheRigPlaysTheWayToLevelSelectionAndBackOnceEach) {
  ASSERT_NO_FATAL_FAILURE(Click(Menu()->playBtn));
  Frames(1);
  LevelSelection* levels = Levels();
  EXPECT_FALSE(levels->backBtn->interactable) << "the back button waits for the camera";
  EXPECT_TRUE(rig->levelSelection->activeSelf());
  Seconds(3);
  EXPECT_EQ(finished["LevelSelection"], 1);
  EXPECT_EQ(CuesOf(SoundState::CameraMoveSound), 1u);
  EXPECT_TRUE(levels->backBtn->interactable) << "the clip's end gives the back button back";
  const engine::Vec3 levelView = rig->mainCam->position();
  EXPECT_LT(glm::length(levelView - rig->levelCam->position()), 0.05f);

  ASSERT_NO_FATAL_FAILURE(Click(levels->backBtn));
  // 2.5 seconds and then 1 more bracket the three-second delay: the prop is still there at 2.5 and
  // gone at 3.5.
  Seconds(2.5);
  EXPECT_TRUE(rig->levelSelection->activeSelf()) << "the prop stays while the camera comes back";
  Seconds(1);
  EXPECT_FALSE(rig->levelSelection->activeSelf()) << "and goes 3 seconds later";
  Seconds(2);
  EXPECT_EQ(finished["LevelSelectionBack"], 1);
  // The way out must not have played again during the return.
  EXPECT_EQ(finished["LevelSelection"], 1);
  EXPECT_EQ(CuesOf(SoundState::CameraMoveBack), 1u);
  EXPECT_LT(glm::length(rig->mainCam->position() - rig->mainMenu->position()), 0.05f);
}

TEST_F(CameraSwitchTest, TheDifficultyFigurePlaysOncePerVisitOfItsPanel) {
  const struct {
    float difficulty;
    // A pointer to member lets each row name its figure on the rig, which is read anew wherever it
    // is used.
    engine::Ref<engine::GameObject> CameraSwitch::*figure;
    const char* animation;
  } cases[] = {{0, &CameraSwitch::friendlySci, "RotatingKnob"},
               {0.5f, &CameraSwitch::troubleSci, "GettingAngry"},
               {1, &CameraSwitch::moreTroubleSci, "ENEMY_RUN"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.animation);
    // Stored before the panel opens, since the figure is chosen from this preference: 0, 0.5 and 1
    // pick the three rows in turn.
    UserPrefs::scientistDifficulty = c.difficulty;
    Manager()->ChangeState(GameState::Settings);
    Frames(1);
    Settings* settings = SettingsScreen();
    settings->SetPanel(Settings::SettingPanel::Scientist, false);
    Frames(1);
    auto* animator = (rig->*c.figure)->GetComponentInChildren<engine::Animator>();
    ASSERT_TRUE(animator);
    EXPECT_EQ(animator->GetCurrentStateName(), c.animation);
    for (const auto& other : cases)
      EXPECT_TRUE((rig->*other.figure)->activeSelf()) << "all three figures stand on the table";
    // Played out, it is not played again while the panel stays.
    Seconds(8);
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
    // Leaving for another panel hides the figure and ends the visit, which makes the return below
    // count as a new one.
    settings->SetPanel(Settings::SettingPanel::Sound, false);
    Frames(1);
    EXPECT_FALSE((rig->*c.figure)->activeSelf());
    settings->SetPanel(Settings::SettingPanel::Scientist, false);
    Frames(1);
    EXPECT_EQ(animator->GetCurrentStateName(), c.animation) << "a new visit plays it again";
    // Back to the main menu, so the next row enters the settings afresh.
    Manager()->ChangeState(GameState::MainMenu);
    Frames(1);
  }
}

TEST_F(CameraSwitchTest, TheTelevisionShowsTheStoredQualityAndTheRoomFollowsThePanel) {
  Manager()->ChangeState(GameState::Settings);
  Frames(1);
  Settings* settings = SettingsScreen();
  for (int quality : {2, 1, 0}) {
    SCOPED_TRACE(quality);
    // The stored number runs against the picture: 2 lights the low one, 1 the medium one and 0 the
    // high one.
    UserPrefs::quality = quality;
    settings->SetPanel(Settings::SettingPanel::Graphics, false);
    Frames(1);
    EXPECT_TRUE(rig->graphicsTv->activeSelf());
    EXPECT_EQ(rig->graphicLow->activeSelf(), quality == 2);
    EXPECT_EQ(rig->graphicMed->activeSelf(), quality == 1);
    EXPECT_EQ(rig->graphicHigh->activeSelf(), quality == 0);
    EXPECT_FALSE(rig->gameSoundRadio->activeSelf());
    // Moving to another panel makes the next pass open Graphics anew with its own quality.
    settings->SetPanel(Settings::SettingPanel::Controls, false);
    Frames(1);
    EXPECT_FALSE(rig->graphicsTv->activeSelf());
    EXPECT_TRUE(rig->controlsImage->activeSelf());
  }
  // The camera closes in on the panel's viewpoint.
  settings->SetPanel(Settings::SettingPanel::Sound, false);
  // The camera needs time to travel, while the props would already be right after a frame.
  Seconds(4);
  EXPECT_TRUE(rig->gameSoundRadio->activeSelf());
  EXPECT_TRUE(rig->gameMusicPhono->activeSelf());
  EXPECT_LT(glm::length(rig->mainCam->position() - rig->soundCam->position()), 0.01f);
}

TEST_F(CameraSwitchTest, TheSpinWheelPropsComeWithTheSpinWheelScreen) {
  EXPECT_FALSE(rig->spinWheel->activeSelf());
  Manager()->ChangeState(GameState::SpinWheel);
  Frames(1);
  EXPECT_TRUE(rig->spinWheel->activeSelf());
  EXPECT_TRUE(rig->spinStart->activeSelf());
  Manager()->ChangeState(GameState::MainMenu);
  Frames(1);
  EXPECT_FALSE(rig->spinWheel->activeSelf());
  EXPECT_FALSE(rig->spinStart->activeSelf());
}

}  // namespace
}  // namespace game
