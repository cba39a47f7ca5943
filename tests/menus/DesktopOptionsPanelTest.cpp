/*
 * Checks that the desktop options panel, the live options and the options file stay in step. The
 * fixture opens the settings on the Others panel and finds the panel and the DesktopOptions
 * service, which the tests then compare. Steppers and toggles are worked as a player would, and a
 * second DesktopOptions loaded from the same file shows what was stored. The subtitle test plays
 * voice events and watches the box that the option controls.
 */
#include "menus/DesktopOptionsPanel.h"

#include <gtest/gtest.h>

#include <string>

#include "MenuRun.h"
#include "menus/Subtitles.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/services/audio/AudioEvents.h"
#include "platform/settings/DesktopOptions.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "gameplay/PlayerCamera.h"

namespace game {
namespace {

class DesktopOptionsPanelTest : public menus_testing::MenuRun {
 protected:
  void SetUp() override {
    MenuRun::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(AnswerFirstStart());
    cues.clear();
    Manager()->ChangeState(GameState::Settings);
    Frames(1);
    // The panel is opened before the tests click on its buttons; Click is expected to succeed on
    // each of them.
    SettingsScreen()->SetPanel(Settings::SettingPanel::Others, false);
    panel = world().FindObjectOfType<DesktopOptionsPanel>();
    options = world().GetService<engine::DesktopOptions>();
    ASSERT_TRUE(panel && options);
  }
  DesktopOptionsPanel* panel = nullptr;
  engine::DesktopOptions* options = nullptr;
};

TEST_F(DesktopOptionsPanelTest, TheSteppersChangeTheViewWithinTheirRangeAndKeepIt) {
  const engine::RenderSettings& render = engine::RenderSettings::Get(world());
  EXPECT_EQ(panel->fieldOfViewLbl->text, "60");
  EXPECT_EQ(panel->shakeLbl->text, "100%");
  ASSERT_NO_FATAL_FAILURE(Click(panel->fieldOfViewUpBtn));
  EXPECT_EQ(options->fieldOfView, 65);
  // The renderer's copy must change with the option, without a restart or a new scene.
  EXPECT_EQ(render.playFieldOfView, 65);
  EXPECT_EQ(panel->fieldOfViewLbl->text, "65");
  // From 65, twelve steps of 5 would lead down to 5; the value has to hold at kMinFieldOfView.
  for (int i = 0; i < 12; ++i) ASSERT_NO_FATAL_FAILURE(Click(panel->fieldOfViewDownBtn));
  EXPECT_EQ(options->fieldOfView, engine::DesktopOptions::kMinFieldOfView);
  // Steps are 25%, so four clicks take 100% to 0% and the fifth must change nothing. The single
  // click up then gives 25%, which shows that no surplus clicks were stored up.
  for (int i = 0; i < 5; ++i) ASSERT_NO_FATAL_FAILURE(Click(panel->shakeDownBtn));
  EXPECT_EQ(options->cameraShake, 0);
  EXPECT_EQ(render.shakeScale, 0);
  EXPECT_EQ(panel->shakeLbl->text, "0%");
  ASSERT_NO_FATAL_FAILURE(Click(panel->shakeUpBtn));
  EXPECT_EQ(panel->shakeLbl->text, "25%");

  // Nothing here asks for a save, so finding the new values in the file proves that the clicks
  // wrote them.
  engine::DesktopOptions saved;
  saved.Load(options->file());
  EXPECT_EQ(saved.fieldOfView, engine::DesktopOptions::kMinFieldOfView);
  EXPECT_EQ(saved.cameraShake, 0.25f);

  // The play camera of the next level takes the field of view.
  ASSERT_NO_FATAL_FAILURE(StartLevel(1));
  auto* view = world().FindObjectOfType<PlayerCamera>();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->gameObject()->GetComponent<engine::Camera>()->fieldOfView, engine::DesktopOptions::kMinFieldOfView);
}

TEST_F(DesktopOptionsPanelTest, TheTogglesShowAndSetTheOptions) {
  const struct {
    engine::Ref<engine::Toggle> DesktopOptionsPanel::*toggle;
    bool engine::DesktopOptions::*option;
  } cases[] = {{&DesktopOptionsPanel::fullscreenToggle, &engine::DesktopOptions::fullscreen},
               {&DesktopOptionsPanel::vsyncToggle, &engine::DesktopOptions::vsync},
               {&DesktopOptionsPanel::subtitlesToggle, &engine::DesktopOptions::subtitles}};
  for (const auto& c : cases) {
    engine::Toggle& toggle = *(panel->*c.toggle);
    // Starts from whatever the option holds and flips it, so the test does not depend on the
    // defaults.
    const bool before = options->*c.option;
    EXPECT_EQ(toggle.isOn(), before);
    // Setting the toggle from code must also notify the panel, or the option would keep its old
    // value.
    toggle.SetIsOn(!before);
    EXPECT_EQ(options->*c.option, !before);
    engine::DesktopOptions saved;
    saved.Load(options->file());
    EXPECT_EQ(saved.*c.option, !before);
  }
}

TEST_F(DesktopOptionsPanelTest, SubtitlesWriteTheVoiceLinesOnlyWhenAskedFor) {
  auto* subtitles = world().FindObjectOfType<Subtitles>();
  ASSERT_TRUE(subtitles);
  EXPECT_GE(subtitles->lines.size(), 36u);
  auto& audio = engine::AudioEvents::Get(world());
  audio.PlayOneShot("event:/VO_Dialgues/Ari_Damage");
  Frames(2);
  EXPECT_FALSE(subtitles->box->activeSelf()) << "subtitles are off by default";

  panel->subtitlesToggle->SetIsOn(true);
  audio.PlayOneShot("event:/VO_Dialgues/Ari_Damage");
  Frames(2);
  EXPECT_TRUE(subtitles->box->activeSelf());
  EXPECT_EQ(subtitles->label->text, "Ari: Ouch!");
  // A line from a variant event: the tutorial's first.
  audio.Play("event:/VO_Dialgues/Tutorial", engine::Vec3(0), {{"Levels", 1}});
  Frames(2);
  EXPECT_EQ(subtitles->label->text, "Ari: Use the joystick to move around.");
  // The two constants cover the subtitle's own minimum and after-time; 3 more seconds leave room
  // for the length of the spoken line.
  Seconds(Subtitles::kShortestSeconds + Subtitles::kAfterSeconds + 3);
  EXPECT_FALSE(subtitles->box->activeSelf()) << "a line goes once it has been said";
  // Sounds of other buses have no subtitles.
  audio.PlayOneShot("event:/UI/Back_button");
  Frames(2);
  EXPECT_FALSE(subtitles->box->activeSelf());
}

}  // namespace
}  // namespace game
