/*
 * Sends sound requests through a real GameManager and dispatcher in a ticking world, then checks
 * what reached a recording audio backend. Request changes the sound state and runs one 0.02 s
 * frame, so voices have started by the time the expectations run; tests that call the dispatcher
 * directly tick the world themselves when they look for a new voice. Results are read from the
 * recorded calls, which give voice counts and sound files, and from the emitters' enabled, playing
 * and parameter state. Start counts run from the last Clear, so a test that counts per case clears
 * inside its loop.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "core/SoundState.h"
#include "SoundManagerFixture.h"
#include "audio/IScientistState.h"
#include "audio/ISettingsPanel.h"
#include "audio/SoundManager.h"
#include "platform/Log.h"
#include "platform/services/audio/AudioBus.h"

namespace game {
namespace {

/// Stands in for the scientist: reports a state by name.
class FakeScientist : public engine::Component, public IScientistState {
 public:
  // Matches what ScientistState() gives when no scientist exists, so an untouched fake and an
  // empty level look alike to the dispatcher.
  std::string state = "None";
  // The view points into the member string, so it holds only until `state` is assigned again or
  // the component goes away.
  std::string_view EnemyStateName() const override { return state; }
};

/// Stands in for the settings screen: reports its panel by name.
class FakeSettings : public engine::Component, public ISettingsPanel {
 public:
  // Tests overwrite this right after adding the component; the returned view points into this
  // string and does not outlive a new assignment.
  std::string panel = "None";
  std::string_view CurrentPanelName() const override { return panel; }
};

// Starts each test after the start-up has settled and with an empty recording, so a test may count
// calls from zero without clearing first.
class SoundManagerTest : public SoundManagerFixture {
 protected:
  void SetUp() override {
    SoundManagerFixture::SetUp();
    // Must follow the fixture's set-up, which makes the world and recording it uses. Its 3.0 s are
    // 150 frames, longer than the 2.8 s delay after a game-state change; otherwise the start-up
    // evaluation would come due in the middle of a test and switch emitters there.
    Start();
  }
  std::optional<float> Parameter(SoundEmitter which, std::string_view name) const {
    return Emitter(which)->GetParameter(name);
  }
};

// Walks the cue table itself instead of a copied list, so a one-shot row added there is tested
// without a change here.
TEST_F(SoundManagerTest, OneShotsPlayTheirPathAtTheOrigin) {
  for (const SoundCue& cue : SoundCueTable::Rows()) {
    if (cue.kind != SoundCueKind::OneShot) continue;
    SCOPED_TRACE(std::string(engine::EnumName(cue.state)));
    // Without this the count of one below would hold for the first row only.
    recording->Clear();
    Request(cue.state);
    // An assertion, not an expectation, because the next lines dereference LastStart().
    ASSERT_EQ(recording->StartCount(), 1u);
    EXPECT_EQ(recording->LastStart()->eventPath, cue.eventPath);
    const auto* voice = recording->FindVoice(recording->LastStart()->voice);
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(voice->start.position, engine::Vec3(0, 0, 0));
  }
}

// All silent rows run before the single check. It looks at every recorded call, not just starts,
// so a request that merely touched a playing voice would fail too.
TEST_F(SoundManagerTest, SilentStatesPlayNothing) {
  for (const SoundCue& cue : SoundCueTable::Rows()) {
    if (cue.kind != SoundCueKind::Silent) continue;
    Request(cue.state);
  }
  EXPECT_EQ(recording->Calls().size(), 0u);
}

// Emitter rows: which emitter sounds, with which variant of its event.
TEST_F(SoundManagerTest, EmitterStatesPlayTheVariantTheirParameterSelects) {
  // One request and the emitter, event and sound file it must lead to. The file is what tells the
  // variants of one event apart.
  struct Case {
    SoundState state;
    SoundEmitter emitter;
    std::string_view event;
    std::string_view sound;
  };
  // Rows run in order on the same emitters, none of which is reset in between. GrabLiquid and
  // DiffGrabSound expect the same file one after the other, so the second also shows that a
  // request plays its emitter again when the variant does not change.
  const Case cases[] = {
      {SoundState::Grab, SoundEmitter::DiffGrabSound, "event:/Gameplay/Item_Grab", "sounds/grab/generic.ogg"},
      {SoundState::GrabMetal, SoundEmitter::DiffGrabSound, "event:/Gameplay/Item_Grab", "sounds/grab/metal.ogg"},
      {SoundState::GrabLiquid, SoundEmitter::DiffGrabSound, "event:/Gameplay/Item_Grab", "sounds/grab/liquid.ogg"},
      {SoundState::DiffGrabSound, SoundEmitter::DiffGrabSound, "event:/Gameplay/Item_Grab", "sounds/grab/liquid.ogg"},
      {SoundState::GrabGlass, SoundEmitter::DiffGrabSound, "event:/Gameplay/Item_Grab", "sounds/grab/glass.ogg"},
      {SoundState::GrabPlastic, SoundEmitter::DiffGrabSound, "event:/Gameplay/Item_Grab", "sounds/grab/plastic.ogg"},
      {SoundState::GrabWood, SoundEmitter::DiffGrabSound, "event:/Gameplay/Item_Grab", "sounds/grab/wood.ogg"},
      {SoundState::DifficultyEasyMode, SoundEmitter::DifficultyMode, "event:/UI/Difficulty_Mode",
       "sounds/ui/difficulty_easy.ogg"},
      {SoundState::DifficultyMedMode, SoundEmitter::DifficultyMode, "event:/UI/Difficulty_Mode",
       "sounds/ui/difficulty_medium.ogg"},
      {SoundState::DifficultyMode, SoundEmitter::DifficultyMode, "event:/UI/Difficulty_Mode",
       "sounds/ui/difficulty_hard.ogg"},
      {SoundState::EnemyChin, SoundEmitter::EnemySounds, "event:/VO_Dialgues/Enemy_Reactions",
       "sounds/vo/longshot_reaction1.ogg"},
      {SoundState::EnemyAlert, SoundEmitter::EnemySounds, "event:/VO_Dialgues/Enemy_Reactions",
       "sounds/vo/longshot_reaction2.ogg"},
      {SoundState::EnemyHandTest, SoundEmitter::EnemySounds, "event:/VO_Dialgues/Enemy_Reactions",
       "sounds/vo/longshot_reaction4.ogg"},
      {SoundState::EnemySleep, SoundEmitter::EnemySounds, "event:/VO_Dialgues/Enemy_Reactions",
       "sounds/vo/longshot_reaction6.ogg"},
      {SoundState::EnemyFalling, SoundEmitter::EnemySounds, "event:/VO_Dialgues/Enemy_Reactions",
       "sounds/vo/longshot_reaction8.ogg"},
      {SoundState::EnemyAngry, SoundEmitter::EnemySounds, "event:/VO_Dialgues/Enemy_Reactions",
       "sounds/vo/longshot_reaction9.ogg"},
      {SoundState::MainMusicOn, SoundEmitter::mainMenuMusic, "event:/Music/MainMenu", "sounds/music/main_menu.ogg"},
      {SoundState::PowerUpGrabSoundSpeed, SoundEmitter::PowerSpeed, "event:/Gameplay/Buff_Potion_Speed",
       "sounds/gameplay/speed_loop.ogg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(engine::EnumName(c.state)));
    recording->Clear();
    Request(c.state);
    EXPECT_TRUE(Emitter(c.emitter)->enabled());
    EXPECT_TRUE(Emitter(c.emitter)->IsPlaying());
    // Exactly one, so choosing the variant on an emitter the previous row left enabled may not
    // start an extra voice beside the requested one.
    EXPECT_EQ(recording->StartCount(), 1u);
    EXPECT_EQ(LastSoundOf(c.event), c.sound);
  }
}

// Each off state must both stop the emitter and disable it, hence two checks per emitter.
TEST_F(SoundManagerTest, OffStatesStopAndDisableTheirEmitters) {
  Request(SoundState::MainMusicOn);
  Request(SoundState::MainMusicOff);
  EXPECT_FALSE(Emitter(SoundEmitter::mainMenuMusic)->enabled());
  EXPECT_FALSE(Emitter(SoundEmitter::mainMenuMusic)->IsPlaying());

  Request(SoundState::PowerUpGrabSoundSpeed);
  Request(SoundState::PowerUpGrabSoundStop);
  EXPECT_FALSE(Emitter(SoundEmitter::PowerSpeed)->enabled());
  EXPECT_FALSE(Emitter(SoundEmitter::PowerSpeed)->IsPlaying());

  // Both snapshots are switched on together because a single ResumeState has to end the two of
  // them.
  Request(SoundState::PauseState);
  Request(SoundState::FailSnapshot);
  EXPECT_TRUE(Emitter(SoundEmitter::PauseSateEvent)->IsPlaying());
  EXPECT_TRUE(Emitter(SoundEmitter::FailStateEvent)->IsPlaying());
  Request(SoundState::ResumeState);
  for (SoundEmitter snapshot : {SoundEmitter::PauseSateEvent, SoundEmitter::FailStateEvent}) {
    EXPECT_FALSE(Emitter(snapshot)->enabled()) << engine::EnumName(snapshot);
    EXPECT_FALSE(Emitter(snapshot)->IsPlaying()) << engine::EnumName(snapshot);
  }
}

// The three ambience states share one emitter and differ in the value of its "Ambience" parameter,
// so a change of place swaps the voice inside a running instance.
TEST_F(SoundManagerTest, AmbienceStatesSwitchTheVariantWithoutRestarting) {
  engine::AudioEmitter* ambience = Emitter(SoundEmitter::outdoorAmbience);
  Request(SoundState::OutdoorAmbienceOn);  // enabling the stopped ambience starts it
  EXPECT_TRUE(ambience->IsPlaying());
  EXPECT_EQ(LastSoundOf("event:/Ambience/Outdoor"), "sounds/ambience/outdoor.ogg");
  // Despite its name this state leaves the emitter sounding: it sets the parameter to 2, which
  // selects the indoor variant.
  Request(SoundState::OutdoorAmbienceOff);
  EXPECT_EQ(ambience->GetParameter("Ambience"), 2.0f);
  EXPECT_EQ(LastSoundOf("event:/Ambience/Outdoor"), "sounds/ambience/indoor.ogg");
  Request(SoundState::BasementAmbience);
  EXPECT_EQ(LastSoundOf("event:/Ambience/Outdoor"), "sounds/ambience/basement_drips.ogg");
  EXPECT_EQ(StartsOf("event:/Ambience/Outdoor"), 3u) << "one voice per variant, one instance throughout";
  // Three voices were started but one is left, so each variant ended the voice before it.
  EXPECT_EQ(audio->PlayingCount(), 1u);

  // The direct call must do the same as the OutdoorAmbienceOff state. The basement variant was
  // selected just before, so reading 2 again shows that the call itself set it.
  manager->OutdoorAmbienceOffSound();
  world.Tick(0.02);
  EXPECT_EQ(ambience->GetParameter("Ambience"), 2.0f);
  EXPECT_TRUE(ambience->enabled());
}

TEST_F(SoundManagerTest, FootstepStatesPlayTheirSurface) {
  const std::pair<SoundState, std::string_view> cases[] = {
      {SoundState::Concerete, "sounds/footsteps/concrete.ogg"}, {SoundState::OutDoor, "sounds/footsteps/outdoor.ogg"},
      {SoundState::InDoor, "sounds/footsteps/indoor.ogg"},      {SoundState::Stairs, "sounds/footsteps/stairs.ogg"},
      {SoundState::Grass, "sounds/footsteps/grass.ogg"},
  };
  // All five surfaces are variants of one footstep event, so the count shows that a step sounded
  // and the file shows on which ground.
  for (const auto& [state, sound] : cases) {
    SCOPED_TRACE(std::string(engine::EnumName(state)));
    recording->Clear();
    Request(state);
    EXPECT_EQ(recording->StartCount(), 1u);
    EXPECT_EQ(LastSoundOf("event:/Gameplay/Player_Footsteps"), sound);
  }
}

// These states only move the "Levels" parameter of the voice-line emitter. Nothing is heard until
// something else enables and plays it; from then on, a new state changes the line being spoken.
TEST_F(SoundManagerTest, VoiceLineStatesSwitchTheLineTheLevelScriptStarted) {
  engine::AudioEmitter* line = Emitter(SoundEmitter::LevelwiseSound);
  Request(SoundState::Level2_MixthisChemicals_23);
  EXPECT_EQ(recording->StartCount(), 0u) << "the state does not play the line itself";
  // Compared with a tolerance because 2.3 has no exact binary form. The state ending in 23 maps to
  // 2.3.
  EXPECT_NEAR(*line->GetParameter("Levels"), 2.3f, 1e-5);

  // The test takes the level script's part here: it enables and plays the emitter, which the
  // states leave to others.
  line->SetEnabled(true);
  line->Play();
  Request(SoundState::Level12_ThesePipesareRusty_121);
  EXPECT_EQ(LastSoundOf("event:/VO_Dialgues/Levelwise"), "sounds/vo/level12_1.ogg");
  Request(SoundState::Level13_NotLetyouSpreadYourStink_13);
  EXPECT_EQ(LastSoundOf("event:/VO_Dialgues/Levelwise"), "sounds/vo/level13.ogg");
}

// Checks the flags and the bus as well as the voices, since a dropped request must leave no trace:
// a latch set while muted would block the next real warning.
TEST_F(SoundManagerTest, SoundSettingZeroDropsEveryRequest) {
  UserPrefs::sound = 0;
  // Neither 0 nor 1 on purpose: a Music request that got through would move the BGM bus away from
  // the 1 expected below.
  UserPrefs::music = 0.5f;
  for (SoundState state :
       {SoundState::MainMusicOn, SoundState::Music, SoundState::EnergyWarning, SoundState::ButtonClicked,
        SoundState::ThreatSoundOn, SoundState::Grab, SoundState::Concerete, SoundState::LevelFailed}) {
    Request(state);
  }
  EXPECT_EQ(recording->StartCount(), 0u);
  EXPECT_FALSE(Emitter(SoundEmitter::mainMenuMusic)->enabled());
  EXPECT_FLOAT_EQ(manager->BGM->volume(), 1) << "the music request was dropped too";
  EXPECT_FALSE(manager->once);
  EXPECT_FALSE(manager->isThreat);
  EXPECT_FALSE(Emitter(SoundEmitter::EnergyWarning)->enabled());

  // A negative setting counts as off too, so the dispatcher's test cannot be a plain comparison
  // with zero.
  UserPrefs::sound = -1;
  Request(SoundState::PlayClicked);
  EXPECT_EQ(recording->StartCount(), 0u);
}

// Switching effects off must reach the bus, or emitters driven directly (footsteps, ambience)
// would go on sounding; `Sound` is therefore answered whatever the setting.
TEST_F(SoundManagerTest, TheSoundStateSetsTheEffectsBusEvenWhenTheSettingIsOff) {
  UserPrefs::SetSoundOnOff(false);
  // Read without a tick: SetSoundOnOff has reached the bus by the time it returns.
  EXPECT_FLOAT_EQ(manager->SFX->volume(), 0);
  // A direct call does not pass the check that drops requests, so a voice does start; only the bus
  // at 0 keeps it from being heard.
  manager->FootStepsSound(1);
  world.Tick(0.02);
  ASSERT_NE(recording->LastStart(), nullptr);
  EXPECT_FLOAT_EQ(recording->LastStart()->value, 0) << "a direct footstep is silent";
  UserPrefs::SetSoundOnOff(true);
  EXPECT_FLOAT_EQ(manager->SFX->volume(), 1);
}

// Assigning a UserPrefs field changes no volume until a Music or Sound request carries it to the
// bus, while SetMusicOnOff needs no request after it.
TEST_F(SoundManagerTest, VolumesFollowTheSettings) {
  UserPrefs::music = 0;
  Request(SoundState::Music);
  EXPECT_FLOAT_EQ(manager->BGM->volume(), 0);
  UserPrefs::SetMusicOnOff(true);
  EXPECT_FLOAT_EQ(manager->BGM->volume(), 1);
  UserPrefs::sound = 0.5f;
  Request(SoundState::Sound);
  // The setting is used as a level, not just on or off: 0.5 arrives at the bus as 0.5.
  EXPECT_FLOAT_EQ(manager->SFX->volume(), 0.5f);
  EXPECT_FLOAT_EQ(manager->AriVO->volume(), 1) << "voice lines follow no setting";
}

// `once` is the latch. The first warning sets it and starts two emitters, further warnings do
// nothing while it is set, and EnergyWarningOff acts only when it is set and then clears it.
TEST_F(SoundManagerTest, EnergyWarningIsALatch) {
  Request(SoundState::EnergyWarningOff);  // without a warning: nothing
  EXPECT_EQ(recording->Calls().size(), 0u);

  Request(SoundState::EnergyWarning);
  // The repeat is the point: two requests must still give one start for each of the two events.
  Request(SoundState::EnergyWarning);
  EXPECT_TRUE(manager->once);
  EXPECT_EQ(StartsOf("event:/UI/Energy_Warning"), 1u);
  EXPECT_EQ(StartsOf("event:/UI/Energy_Warning_Dim"), 1u);
  for (SoundEmitter e : {SoundEmitter::EnergyWarning, SoundEmitter::EnergyWarningDimSound}) {
    EXPECT_TRUE(Emitter(e)->enabled());
    EXPECT_TRUE(Emitter(e)->IsPlaying());
  }

  Request(SoundState::EnergyWarningOff);
  EXPECT_FALSE(manager->once);
  for (SoundEmitter e : {SoundEmitter::EnergyWarning, SoundEmitter::EnergyWarningDimSound}) {
    EXPECT_FALSE(Emitter(e)->enabled());
    EXPECT_FALSE(Emitter(e)->IsPlaying());
  }
  Request(SoundState::EnergyWarning);
  EXPECT_EQ(StartsOf("event:/UI/Energy_Warning"), 2u) << "the latch opens again";
}

// Losing one of the two warning emitters must not leave the other sounding or the latch set; with
// `once` stuck at true, no later warning could start.
TEST_F(SoundManagerTest, EnergyWarningOffWithAMissingEmitterLogsAndClearsTheLatch) {
  Request(SoundState::EnergyWarning);
  world.Destroy(Emitter(SoundEmitter::EnergyWarningDimSound)->gameObject());
  // Lets the destruction take effect before the request, so the dispatcher meets an emitter that
  // is really gone.
  world.Tick(0.02);
  // Opened only now, so the message found must come from the EnergyWarningOff request.
  engine::Log::Capture log;
  Request(SoundState::EnergyWarningOff);
  EXPECT_TRUE(log.Contains("Missing Reference Exception : "));
  EXPECT_FALSE(manager->once);
  EXPECT_FALSE(Emitter(SoundEmitter::EnergyWarning)->enabled()) << "the emitter still there is switched off";
  EXPECT_FALSE(Emitter(SoundEmitter::EnergyWarning)->IsPlaying());
}

// ThreatSoundOn sets isThreat, ThreatSoundHigh trades it for isThreatHigh, and ThreatSoundOff
// stops the alert if either is set. With neither set, Off leaves the emitter alone.
TEST_F(SoundManagerTest, ThreatAlertFollowsItsTwoFlags) {
  engine::AudioEmitter* alert = Emitter(SoundEmitter::ThreatAlertSound);
  // Enabling alone makes this emitter sound, so the test can have an alert playing while both
  // flags are false.
  alert->SetEnabled(true);  // sounding without a threat state, started elsewhere
  world.Tick(0.02);
  Request(SoundState::ThreatSoundOff);  // alone: nothing
  EXPECT_TRUE(alert->enabled());
  EXPECT_TRUE(alert->IsPlaying());
  alert->SetEnabled(false);
  // Drops the start made by hand above, so that the counts below cover requested alerts only.
  recording->Clear();

  engine::Log::Capture log;
  Request(SoundState::ThreatSoundOn);
  Request(SoundState::ThreatSoundOn);
  EXPECT_EQ(StartsOf("event:/Gameplay/Threat_Alert"), 1u);
  // One line for two requests: the second is turned away before it logs. The text must match the
  // logged spelling exactly.
  EXPECT_EQ(log.Count("Threaat sound"), 1u);
  EXPECT_TRUE(manager->isThreat);
  EXPECT_FALSE(manager->isThreatHigh);

  // The alert goes on without a new voice; only the flags change places.
  Request(SoundState::ThreatSoundHigh);
  EXPECT_FALSE(manager->isThreat);
  EXPECT_TRUE(manager->isThreatHigh);
  EXPECT_TRUE(alert->IsPlaying());
  EXPECT_EQ(StartsOf("event:/Gameplay/Threat_Alert"), 1u) << "still the first alert";

  // At this point only isThreatHigh is set, so this covers Off for the high flag by itself.
  Request(SoundState::ThreatSoundOff);
  EXPECT_FALSE(manager->isThreat);
  EXPECT_FALSE(manager->isThreatHigh);
  EXPECT_FALSE(alert->enabled());
  EXPECT_FALSE(alert->IsPlaying());
}

// The other order of the threat states: High comes with no ThreatSoundOn before it and must start
// the alert itself.
TEST_F(SoundManagerTest, HighThreatAloneSoundsTheAlertAndOffStopsIt) {
  Request(SoundState::ThreatSoundHigh);
  EXPECT_TRUE(Emitter(SoundEmitter::ThreatAlertSound)->IsPlaying());
  EXPECT_EQ(StartsOf("event:/Gameplay/Threat_Alert"), 1u);
  Request(SoundState::ThreatSoundOn);
  EXPECT_EQ(StartsOf("event:/Gameplay/Threat_Alert"), 1u) << "already playing: not restarted";
  Request(SoundState::ThreatSoundOff);
  EXPECT_FALSE(Emitter(SoundEmitter::ThreatAlertSound)->IsPlaying());
}

TEST_F(SoundManagerTest, LevelFailedPlaysTheFailedMusicOnlyWithMusicExactlyOne) {
  engine::AudioEmitter* music = Emitter(SoundEmitter::gameplayMusic);
  // 0.5 is the telling value: music is audible at half volume, yet the failed music must not play.
  for (float setting : {0.0f, 0.5f}) {
    UserPrefs::music = setting;
    Request(SoundState::LevelFailed);
    EXPECT_FALSE(music->enabled()) << setting;
    // An empty optional means "State" was never set, so the request stopped before touching the
    // emitter at all.
    EXPECT_EQ(music->GetParameter("State"), std::nullopt) << setting;
    EXPECT_EQ(recording->StartCount(), 0u) << setting;
  }
  UserPrefs::music = 1;
  Request(SoundState::LevelFailed);
  EXPECT_TRUE(music->enabled());
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_EQ(LastSoundOf("event:/Music/Gameplay"), "sounds/music/gameplay_failed.ogg");
}

// One request has three effects: the basement loop starts, a basement footstep plays and the level
// music moves to its basement variant.
TEST_F(SoundManagerTest, BasementStartsItsLoopStepAndMusic) {
  engine::AudioEmitter* music = Emitter(SoundEmitter::gameplayMusic);
  // The level music is already running, as in a level, so its latest voice shows what Basement
  // switched it to.
  music->SetEnabled(true);
  music->Play();
  Request(SoundState::Basement);
  EXPECT_TRUE(Emitter(SoundEmitter::Basement)->enabled());
  EXPECT_TRUE(Emitter(SoundEmitter::Basement)->IsPlaying());
  EXPECT_EQ(LastSoundOf("event:/Gameplay/Player_Footsteps"), "sounds/footsteps/basement.ogg");
  EXPECT_EQ(LastSoundOf("event:/Music/Gameplay"), "sounds/music/gameplay_basement.ogg");
}

// BasementOff brings the music back to sneaking only while the scientist is not engaged.
TEST_F(SoundManagerTest, BasementOffLeavesTheChaseMusicAlone) {
  struct Case {
    std::optional<std::string> scientist;  // none: no scientist in the level
    float musicAfter;
  };
  // 0 means BasementOff reset the music and 1 means it kept the chase value. No scientist counts
  // the same as one in state "None", and any of the three other names tried protects the music.
  const Case cases[] = {{std::nullopt, 0}, {"None", 0}, {"Chase", 1}, {"Attacking", 1}, {"SleepFreeze", 1}};
  engine::AudioEmitter* music = Emitter(SoundEmitter::gameplayMusic);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scientist.value_or("no scientist"));
    engine::GameObject* scientist = nullptr;
    if (c.scientist) {
      scientist = world.CreateGameObject("Scientist");
      scientist->AddComponent<FakeScientist>()->state = *c.scientist;
    }
    Request(SoundState::Basement);
    // Set between the two requests, so whatever Basement chose is replaced and the value read
    // later can only be this 1 or one written by BasementOff.
    music->SetParameter("State", 1);  // a chase set by the scientist
    Request(SoundState::BasementOff);
    EXPECT_EQ(manager->ScientistState(), c.scientist.value_or("None"));
    EXPECT_EQ(music->GetParameter("State"), c.musicAfter);
    EXPECT_FALSE(Emitter(SoundEmitter::Basement)->enabled());
    EXPECT_FALSE(Emitter(SoundEmitter::Basement)->IsPlaying());
    // The next case must find its own scientist or none; the tick below completes the removal.
    if (scientist) world.Destroy(scientist);
    world.Tick(0.02);
  }
}

// The sound is kept only when both conditions hold, the panel named "Graphics" and the game state
// Settings. The cases break each in turn. A case takes three frames, so all five last 0.3 s and no
// delayed game-state evaluation comes due in between.
TEST_F(SoundManagerTest, SettingsStopKeepsTheGraphicsSoundOnlyOnTheGraphicsPanel) {
  struct Case {
    std::optional<std::string> panel;  // none: no settings screen
    GameState state;
    bool staysOn;
  };
  const Case cases[] = {
      {std::nullopt, GameState::Settings, false}, {"Graphics", GameState::Settings, true},
      {"Graphics", GameState::MainMenu, false},   {"Sound", GameState::Settings, false},
      {"Others", GameState::GamePlay, false},
  };
  engine::AudioEmitter* graphics = Emitter(SoundEmitter::GraphicSettingsSound);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel.value_or("no settings screen") + " in " + std::string(engine::EnumName(c.state)));
    engine::GameObject* screen = nullptr;
    if (c.panel) {
      screen = world.CreateGameObject("Settings");
      screen->AddComponent<FakeSettings>()->panel = *c.panel;
      screen->SetActive(false);  // a hidden screen still knows its panel
    }
    // Changes the game state and requests the sound in one call, so SettingsStop then runs under
    // the case's state.
    gameManager->ChangeState(c.state, SoundState::GraphicSettingsMed);
    world.Tick(0.02);
    EXPECT_TRUE(graphics->enabled());
    EXPECT_EQ(graphics->GetParameter("Setting"), 2.0f);
    Request(SoundState::SettingsStop);
    EXPECT_EQ(graphics->enabled(), c.staysOn);
    if (screen) world.Destroy(screen);
    // The case that stays on would otherwise hand an enabled emitter to the next one, whose first
    // check would then pass without its request doing anything.
    graphics->SetEnabled(false);
    world.Tick(0.02);
  }
}

TEST_F(SoundManagerTest, GraphicsButtonsSoundWhenTheyEnableTheEmitter) {
  const std::pair<SoundState, std::string_view> cases[] = {
      {SoundState::GraphicSettingsLow, "sounds/ui/graphics_low.ogg"},
      {SoundState::GraphicSettingsMed, "sounds/ui/graphics_medium.ogg"},
      {SoundState::GraphicSettingsHigh, "sounds/ui/graphics_high.ogg"},
  };
  for (const auto& [state, sound] : cases) {
    SCOPED_TRACE(std::string(engine::EnumName(state)));
    // Each button has to find the emitter off, because switching it on is what makes it sound.
    Emitter(SoundEmitter::GraphicSettingsSound)->SetEnabled(false);
    Request(state);
    EXPECT_EQ(LastSoundOf("event:/UI/Graphics_Settings"), sound);
  }
}

TEST_F(SoundManagerTest, ItemImpactsByMaterial) {
  struct Case {
    std::string_view name;
    bool enabledAfter;
    std::string_view sound;  // empty: nothing plays
  };
  // Names match exactly, so "metal" in lower case is as unknown as "Wood" or an empty name. Metal
  // differs from the other two sounding materials: its impact plays although the emitter ends up
  // disabled.
  const Case cases[] = {
      {"Metal", false, "sounds/impact/metal.ogg"},
      {"Glass", true, "sounds/impact/glass.ogg"},
      {"Plastic", true, "sounds/impact/plastic.ogg"},
      {"Wood", false, ""},
      {"metal", false, ""},
      {"", false, ""},
  };
  engine::AudioEmitter* detection = Emitter(SoundEmitter::ItemDetection);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    // Starting from disabled makes enabledAfter show what the call did and not what the last case
    // left.
    detection->SetEnabled(false);
    recording->Clear();
    manager->ItemDetectionSound(c.name);
    world.Tick(0.02);
    EXPECT_EQ(detection->enabled(), c.enabledAfter);
    EXPECT_EQ(LastSoundOf("event:/Gameplay/Item_Detection"), c.sound);
    EXPECT_EQ(recording->StartCount(), c.sound.empty() ? 0u : 1u);
    if (!c.sound.empty()) {
      // Holds for Metal too, so playing does not depend on the emitter still being enabled.
      EXPECT_TRUE(detection->IsPlaying()) << "the impact plays out";
    }
  }
}

TEST_F(SoundManagerTest, DirectGrabsAndFootsteps) {
  // Runs one grab method and a frame, since the voice starts only at the frame's end, then returns
  // the file it played.
  auto grabbed = [&](void (SoundManager::*grab)()) {
    // Called through a local: GCC 12's vptr sanitizer miscompiles `field->*method`.
    SoundManager* target = manager;
    (target->*grab)();
    world.Tick(0.02);
    return LastSoundOf("event:/Gameplay/Item_Grab");
  };
  EXPECT_EQ(grabbed(&SoundManager::GrabMetalSound), "sounds/grab/metal.ogg");
  EXPECT_EQ(grabbed(&SoundManager::GrabGlassSound), "sounds/grab/glass.ogg");
  EXPECT_EQ(grabbed(&SoundManager::GrabWoodSound), "sounds/grab/wood.ogg");
  EXPECT_EQ(grabbed(&SoundManager::GrabPlasticSound), "sounds/grab/plastic.ogg");
  // Surface 6 is the basement. Both kinds of footstep go into the same frame and are told apart by
  // their event.
  manager->FootStepsSound(6);
  manager->EnemyFootStepsSound();
  world.Tick(0.02);
  EXPECT_EQ(LastSoundOf("event:/Gameplay/Player_Footsteps"), "sounds/footsteps/basement.ogg");
  EXPECT_EQ(StartsOf("event:/Gameplay/Dr_Footsteps"), 1u);
}

// TutorialDialoguesDisable reaches further than its own emitter: of the tutorial line, the caught
// line and the ambience, only the ambience survives, taking the count from 3 to 1.
TEST_F(SoundManagerTest, TutorialLinesPlayByNumberAndStopWithEveryVoiceLine) {
  manager->TutorialDialogues(3);
  world.Tick(0.02);
  EXPECT_EQ(LastSoundOf("event:/VO_Dialgues/Tutorial"), "sounds/vo/tutorial3.ogg");
  Request(SoundState::AriCaught);          // another voice line
  Request(SoundState::OutdoorAmbienceOn);  // an effect
  EXPECT_EQ(audio->PlayingCount(), 3u);

  manager->TutorialDialoguesDisable();
  EXPECT_FALSE(Emitter(SoundEmitter::TutorialLevel)->IsPlaying());
  EXPECT_EQ(audio->PlayingCount(), 1u) << "only the ambience is left";
  EXPECT_TRUE(Emitter(SoundEmitter::outdoorAmbience)->IsPlaying());
}

TEST_F(SoundManagerTest, PauseAllEventsPausesEveryVoice) {
  Request(SoundState::MainMusicOn);
  // No tick follows, so the pause must have reached the backend's voices when the call returns.
  manager->PauseAllEvents();
  EXPECT_TRUE(audio->paused());
  ASSERT_NE(recording->FindVoice(recording->LastStart()->voice), nullptr);
  EXPECT_TRUE(recording->FindVoice(recording->LastStart()->voice)->paused);
}

// Two game-state changes one second apart: two evaluations, 2.8 s after each, each reading the
// game state of its own moment.
TEST_F(SoundManagerTest, EachGameStateChangeIsEvaluatedOnItsOwn2Point8SecondsLater) {
  engine::AudioEmitter* music = Emitter(SoundEmitter::gameplayMusic);
  engine::AudioEmitter* menuMusic = Emitter(SoundEmitter::mainMenuMusic);
  engine::AudioEmitter* line = Emitter(SoundEmitter::LevelwiseSound);
  // Both tracks run from the start, so each evaluation has something to switch off and its choice
  // can be seen.
  music->SetEnabled(true);
  music->Play();
  menuMusic->SetEnabled(true);
  menuMusic->Play();

  // Changes at t = 0 and t = 1 come due at 2.8 and 3.8. The checks sit 0.1 s, or five frames, on
  // the far side of those moments, and the ones before them show that nothing happened early.
  gameManager->ChangeState(GameState::LevelSelection);  // t = 0
  Advance(1.0);
  gameManager->ChangeState(GameState::GamePlay);  // t = 1
  Advance(1.7);                                   // t = 2.7
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_TRUE(menuMusic->enabled());
  EXPECT_FALSE(line->enabled());

  Advance(0.2);  // t = 2.9: the first evaluation reads GamePlay
  EXPECT_TRUE(line->enabled());
  EXPECT_FALSE(menuMusic->enabled());
  EXPECT_FALSE(menuMusic->IsPlaying());
  EXPECT_TRUE(music->IsPlaying()) << "in a level the level music stays";

  // Writing the field starts no third evaluation, so what changes at 3.8 comes from the GamePlay
  // change reading a newer state.
  gameManager->currentGameState = GameState::MainMenu;  // changed without an announcement
  Advance(0.7);                                         // t = 3.6
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_TRUE(line->enabled());

  Advance(0.3);  // t = 3.9: the second evaluation reads MainMenu
  EXPECT_FALSE(music->IsPlaying());
  EXPECT_FALSE(music->enabled());
  EXPECT_FALSE(Emitter(SoundEmitter::outdoorAmbience)->enabled());
  EXPECT_FALSE(line->enabled());
  EXPECT_FALSE(line->IsPlaying());
}

// Asking for the state that is already current still counts as a new request.
TEST_F(SoundManagerTest, ARepeatedRequestRepeatsTheCue) {
  Request(SoundState::ButtonClicked);
  Request(SoundState::ButtonClicked);
  EXPECT_EQ(StartsOf("event:/UI/Select_button"), 2u);
}

}  // namespace
}  // namespace game
