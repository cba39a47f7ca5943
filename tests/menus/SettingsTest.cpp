/*
 * Exercises the settings screen of a booted game: its tabs, the difficulty, the quality, and the
 * sound and music switches. The fixture opens the screen, and each test shows the panel it needs
 * before pressing buttons there, since Click refuses a hidden button. A press is followed through
 * to its effects: the stored UserPrefs value, the pictures on the buttons, the cue, and the
 * renderer or audio bus that the value drives. One test replaces the application in the middle of
 * its run to show that the stored quality is read back.
 */
#include <gtest/gtest.h>

#include <string>

#include "MenuRun.h"
#include "audio/SoundManager.h"
#include "menus/GraphicsQuality.h"
#include "menus/KeyBindingsPanel.h"
#include "platform/input/ControlBindings.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/services/audio/AudioBus.h"
#include "platform/services/audio/AudioEmitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"

namespace game {
namespace {

class SettingsTest : public menus_testing::MenuRun {
 protected:
  void SetUp() override {
    MenuRun::SetUp();
    // Stops here if the boot failed, since a fatal assertion in the base does not leave this
    // function.
    if (HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(AnswerFirstStart());
    cues.clear();
    Open();
  }
  void Open() {
    Manager()->ChangeState(GameState::Settings);
    Frames(1);
    // The pointer is fetched again at each opening, which the restart test relies on after it has
    // destroyed the first application.
    settings = SettingsScreen();
    ASSERT_TRUE(settings && settings->isActiveAndEnabled());
  }
  // Returns the sprite on the button's own object, which is how the tests tell a chosen button
  // from the others. The object must have an Image component, since the result is not checked for
  // null.
  static std::string Picture(const engine::Ref<engine::Button>& button) {
    return button->gameObject()->GetComponent<engine::Image>()->sprite;
  }
  Settings* settings = nullptr;
};

TEST_F(SettingsTest, ItAlwaysOpensOnTheControlsAndATabPressedAgainPlaysNoClick) {
  EXPECT_EQ(settings->GetSettingPanel(), Settings::SettingPanel::Controls);
  EXPECT_TRUE(settings->controlObj->activeSelf());
  // Of the two pictures of the controls tab, index 1 is the chosen look and index 0 the normal
  // one, so exactly one of them is active at a time.
  EXPECT_TRUE(settings->controls[1]->activeSelf());
  EXPECT_FALSE(settings->controls[0]->activeSelf());
  ASSERT_NO_FATAL_FAILURE(Click(settings->scientistBtn));
  EXPECT_EQ(settings->GetSettingPanel(), Settings::SettingPanel::Scientist);
  EXPECT_EQ(settings->previousPanel, Settings::SettingPanel::Controls);
  EXPECT_TRUE(settings->scientistObj->activeSelf());
  EXPECT_FALSE(settings->controlObj->activeSelf());
  EXPECT_TRUE(settings->controls[0]->activeSelf()) << "the controls tab looks normal again";

  // The screen is closed while the scientist panel is open, so the reopening below shows that the
  // last panel is not kept.
  ASSERT_NO_FATAL_FAILURE(Click(settings->closeBtn));
  EXPECT_EQ(Manager()->GetCurrentGameState(), GameState::MainMenu);
  EXPECT_EQ(Manager()->GetCurrentSoundState(), SoundState::BackClicked);
  Frames(1);
  Open();
  EXPECT_EQ(settings->GetSettingPanel(), Settings::SettingPanel::Controls);
  EXPECT_TRUE(settings->controlObj->activeSelf());
  EXPECT_FALSE(settings->scientistObj->activeSelf());
  // Counted only now, because the earlier presses may have added clicks of their own. The controls
  // panel is already open, so pressing its tab must leave the number unchanged.
  const size_t clicks = CuesOf(SoundState::ButtonClicked);
  ASSERT_NO_FATAL_FAILURE(Click(settings->controlsBtn));
  EXPECT_EQ(CuesOf(SoundState::ButtonClicked), clicks);
}

TEST_F(SettingsTest, WithoutRebindableControlsTheControlsPanelShowsTheFixedHelp) {
  // A headless run has no keyboard of its own: nothing to rebind.
  ASSERT_EQ(world().GetService<engine::ControlBindings>(), nullptr);
  auto* bindings = world().FindObjectOfType<KeyBindingsPanel>();
  ASSERT_TRUE(bindings);
  EXPECT_TRUE(bindings->helpObj->activeSelf());
  EXPECT_FALSE(bindings->bindingsObj->activeSelf());
  // The rows exist even though the panel shows the fixed help instead of them.
  EXPECT_EQ(bindings->rows.size(), 13u) << "a row for every action";
}

// The stored difficulty is 0 for friendly, 0.5 for tough and 1 for troublesome, and each has its
// own cue. The rows end on friendly, which the last check of the test depends on.
TEST_F(SettingsTest, EachDifficultyIsStoredShownAndHeard) {
  const struct {
    engine::Ref<engine::Button> Settings::*button;
    float stored;
    SoundState cue;
  } cases[] = {{&Settings::toughBtn, 0.5f, SoundState::DifficultyMedMode},
               {&Settings::troublesomeBtn, 1, SoundState::DifficultyMode},
               {&Settings::friendlyBtn, 0, SoundState::DifficultyEasyMode}};
  // The difficulty buttons are on this panel, and Click needs them active in the hierarchy.
  settings->SetPanel(Settings::SettingPanel::Scientist, false);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    ASSERT_NO_FATAL_FAILURE(Click(settings->*c.button));
    EXPECT_EQ(UserPrefs::scientistDifficulty, c.stored);
    EXPECT_EQ(Manager()->GetCurrentSoundState(), c.cue);
    // All three buttons are compared after every press, so the one chosen before must also have
    // gone back to its inactive picture.
    for (const auto& other : cases)
      EXPECT_EQ(Picture(settings->*other.button), other.stored == c.stored ? settings->activeScientist[0]
                                                                            : settings->inActiveScientist[0]);
  }
  // A value of no button leaves the pictures as they are.
  settings->SetScientistDifficulty(0.25f);
  // The value is stored although it matches no button, and friendly, the last one pressed in the
  // loop, keeps its active picture.
  EXPECT_EQ(UserPrefs::scientistDifficulty, 0.25f);
  EXPECT_EQ(Picture(settings->friendlyBtn), settings->activeScientist[0]);
}

// Low reduces the resolution scale to 0.6, while medium and high both use 1.0 and differ only in
// the effects. Medium is pressed after high, so the effects must also be switched off again.
TEST_F(SettingsTest, TheQualityIsStoredShownAndDrivesTheRenderer) {
  const struct {
    engine::Ref<engine::Button> Settings::*button;
    Quality quality;
    float scale;
    bool effects;
  } cases[] = {{&Settings::lowBtn, Quality::Low, 0.6f, false},
               {&Settings::highBtn, Quality::High, 1.0f, true},
               {&Settings::medBtn, Quality::Med, 1.0f, false}};
  settings->SetPanel(Settings::SettingPanel::Graphics, false);
  // Held by reference, so each pass reads the current settings of the renderer and not a copy from
  // before the click.
  const engine::RenderSettings& render = engine::RenderSettings::Get(world());
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(engine::EnumName(c.quality)));
    ASSERT_NO_FATAL_FAILURE(Click(settings->*c.button));
    EXPECT_EQ(UserPrefs::quality, static_cast<int32_t>(c.quality));
    EXPECT_FLOAT_EQ(render.resolutionScale, c.scale);
    EXPECT_EQ(render.effects, c.effects);
    for (const auto& other : cases) {
      engine::Button* b = (settings->*other.button).Get();
      const bool chosen = other.quality == c.quality;
      EXPECT_EQ(Picture(settings->*other.button), chosen ? settings->activeGraphics[0] : settings->inActiveGraphics[0]);
      // The first child of each button is its marker, which must be active on the chosen button
      // only.
      EXPECT_EQ(b->transform()->GetChild(0)->gameObject()->activeSelf(), chosen) << "the marker";
    }
  }
}

TEST_F(SettingsTest, TheStoredQualityIsTheRenderersFromTheStartAndSurvivesARestart) {
  settings->SetPanel(Settings::SettingPanel::Graphics, false);
  ASSERT_NO_FATAL_FAILURE(Click(settings->lowBtn));
  // A new run over the same data.
  app_.reset();
  // These preferences are static and outlive the application. Without the reset, the low quality
  // could simply be left over in memory instead of being read from the stored data.
  UserPrefs::Reset();
  app::Options options;
  options.headless = true;
  // The same data directory is what links the two runs.
  options.dataDir = data_;
  options.logLevel = "off";
  // The cue recording was subscribed to the old manager, so the cues list gets nothing from this
  // application.
  app_ = std::make_unique<app::Application>(options);
  ASSERT_TRUE(app_->Start());
  // The manager may not exist in the first frames of the new run, so it is tested for null before
  // its state is read.
  ASSERT_TRUE(Until([&] { return Manager() && Manager()->GetCurrentGameState() == GameState::MainMenu; }, 10));
  Frames(1);
  EXPECT_EQ(UserPrefs::quality, static_cast<int32_t>(Quality::Low));
  // Checked before the settings screen is opened, so the renderer must have received the stored
  // quality during the start itself.
  EXPECT_FLOAT_EQ(engine::RenderSettings::Get(world()).resolutionScale, LookOf(Quality::Low).resolutionScale);
  EXPECT_FALSE(engine::RenderSettings::Get(world()).effects);
  // Besides showing the screen, this replaces the settings pointer, which still refers to an
  // object of the destroyed application.
  Open();
  EXPECT_EQ(Picture(settings->lowBtn), settings->activeGraphics[0]);
  EXPECT_TRUE(settings->lowBtn->transform()->GetChild(0)->gameObject()->activeSelf());
}

TEST_F(SettingsTest, SoundAndMusicSwitchTheirBusesAndTheMenuMusic) {
  SoundManager* sound = SoundManager::Instance(world());
  ASSERT_TRUE(sound->SFX && sound->BGM);
  engine::AudioEmitter* music = sound->Emitter(SoundEmitter::mainMenuMusic);
  ASSERT_TRUE(music);
  settings->SetPanel(Settings::SettingPanel::Sound, false);
  EXPECT_TRUE(settings->inGameSoundToggle->isOn());
  EXPECT_TRUE(settings->musicToggle->isOn());

  // The button flips the current value: the first press turns the music off and the second turns
  // it on. Off means both a disabled menu emitter and a silent bus.
  ASSERT_NO_FATAL_FAILURE(Click(settings->musicBtn));
  EXPECT_EQ(UserPrefs::music, 0);
  EXPECT_FALSE(settings->musicToggle->isOn());
  EXPECT_FALSE(music->enabled());
  EXPECT_EQ(sound->BGM->volume(), 0);
  ASSERT_NO_FATAL_FAILURE(Click(settings->musicBtn));
  EXPECT_EQ(UserPrefs::music, 1);
  EXPECT_TRUE(music->enabled());
  // Only a volume above zero is required, so the test does not depend on the level set for the
  // bus.
  EXPECT_GT(sound->BGM->volume(), 0);

  // The toggle's own click does the same as its button.
  ASSERT_NO_FATAL_FAILURE(Frames(1));
  settings->inGameSoundToggle->SetIsOn(false);
  EXPECT_EQ(UserPrefs::sound, 0);
  EXPECT_EQ(sound->SFX->volume(), 0);
  // The sound was turned off through the toggle and comes back through the button, so both must
  // work on the same stored value and the button must also move the toggle.
  ASSERT_NO_FATAL_FAILURE(Click(settings->inGameSoundBtn));
  EXPECT_EQ(UserPrefs::sound, 1);
  EXPECT_TRUE(settings->inGameSoundToggle->isOn());
  EXPECT_GT(sound->SFX->volume(), 0);
}

}  // namespace
}  // namespace game
