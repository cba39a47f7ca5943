/*
 * Checks that the SoundManager template, the audio banks and the cue table fit together, and how
 * the dispatcher behaves over its life. The first two tests walk the data: emitters to events,
 * then each requested parameter value to the event that must accept it. The others drive a manager
 * through Start, state changes on the game manager and world ticks, and read the outcome from bus
 * volumes, listener counts and a recording backend that counts started sounds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "core/SoundState.h"
#include "SoundManagerFixture.h"
#include "audio/SoundCueTable.h"
#include "audio/SoundManager.h"
#include "platform/Log.h"
#include "platform/services/audio/AudioBanks.h"
#include "platform/services/audio/AudioBus.h"
#include "platform/services/audio/RecordingAudio.h"

namespace game {
namespace {

using SoundManagerContentTest = SoundManagerFixture;

TEST_F(SoundManagerContentTest, TheTemplateBindsEveryEmitterToItsEvent) {
  struct Binding {
    SoundEmitter emitter;
    std::string_view event;
    bool loops;
  };
  const Binding bindings[] = {
      {SoundEmitter::outdoorAmbience, "event:/Ambience/Outdoor", true},
      {SoundEmitter::playerFootsteps, "event:/Gameplay/Player_Footsteps", false},
      {SoundEmitter::gameplayMusic, "event:/Music/Gameplay", true},
      {SoundEmitter::mainMenuMusic, "event:/Music/MainMenu", true},
      {SoundEmitter::DiffGrabSound, "event:/Gameplay/Item_Grab", false},
      {SoundEmitter::PauseSateEvent, "event:/Snapshots/Pause", true},
      {SoundEmitter::FailStateEvent, "event:/Snapshots/Fail", true},
      {SoundEmitter::DifficultyMode, "event:/UI/Difficulty_Mode", false},
      {SoundEmitter::EnergyWarning, "event:/UI/Energy_Warning", true},
      {SoundEmitter::EnergyWarningDimSound, "event:/UI/Energy_Warning_Dim", true},
      {SoundEmitter::Basement, "event:/Ambience/Basement", true},
      {SoundEmitter::ThreatAlertSound, "event:/Gameplay/Threat_Alert", true},
      {SoundEmitter::GraphicSettingsSound, "event:/UI/Graphics_Settings", false},
      {SoundEmitter::TutorialLevel, "event:/VO_Dialgues/Tutorial", false},
      {SoundEmitter::ItemDetection, "event:/Gameplay/Item_Detection", false},
      {SoundEmitter::LevelwiseSound, "event:/VO_Dialgues/Levelwise", false},
      {SoundEmitter::EnemySounds, "event:/VO_Dialgues/Enemy_Reactions", false},
      {SoundEmitter::ChaseState, "event:/Music/Chase_Stinger", true},
      {SoundEmitter::PowerSpeed, "event:/Gameplay/Buff_Potion_Speed", true},
  };
  // Together with the next check this ties the list above to the enum: all 19 emitters must have a
  // line here, so a new one cannot be added without stating its event and whether it loops.
  ASSERT_EQ(std::size(bindings), static_cast<size_t>(kSoundEmitterCount));
  ASSERT_EQ(engine::EnumValues<SoundEmitter>().size(), std::size(bindings));
  EXPECT_TRUE(loader->errors().empty());
  std::vector<const engine::AudioEmitter*> seen;
  for (const Binding& b : bindings) {
    SCOPED_TRACE(std::string(engine::EnumName(b.emitter)));
    const engine::AudioEmitter* emitter = Emitter(b.emitter);
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(emitter->gameObject()->parent(), manager->gameObject()) << "a child of the dispatcher";
    // Each pointer is looked up among those seen so far before it is added, so two enum values
    // bound to the same emitter fail at the second one.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), emitter), 0) << "bound to one field only";
    seen.push_back(emitter);
    EXPECT_EQ(emitter->eventPath, b.event);
    const auto event = audio->banks().Find(emitter->eventPath);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->loop, b.loops);
  }
  // Menu music must start disabled: the main menu starts it only when it finds it so.
  EXPECT_FALSE(Emitter(SoundEmitter::mainMenuMusic)->enabled());
}

TEST_F(SoundManagerContentTest, TheBanksHoldEveryBusEventAndParameterValueTheDispatcherUses) {
  const auto& banks = audio->banks();
  for (std::string_view bus : {"bus:/SFX", "bus:/BGM", "bus:/VO"})
    EXPECT_NE(std::find(banks.buses().begin(), banks.buses().end(), bus), banks.buses().end()) << bus;

  // A parameter the code sets must exist on the emitter's event; one that selects a variant must
  // find a sound with exactly that value, or the request would play a neighbour.
  auto expectValue = [&](SoundEmitter which, std::string_view name, float value, const std::string& who) {
    SCOPED_TRACE(who + ": " + std::string(engine::EnumName(which)) + " " + std::string(name) + " = " +
                 std::to_string(value));
    const auto event = banks.Find(Emitter(which)->eventPath);
    ASSERT_NE(event, nullptr);
    const int index = event->FindParameter(name);
    ASSERT_GE(index, 0);
    const auto& parameter = event->parameters[index];
    EXPECT_GE(value, parameter.min);
    EXPECT_LE(value, parameter.max);
    // Lying between min and max is not enough for a variant. A request for 2.3 needs a sound
    // within 0.0001 of 2.3, and sounds at 2.2 and 2.4 do not count.
    if (parameter.effect == engine::AudioParameterEffect::Variant) {
      const bool exact = std::any_of(event->sounds.begin(), event->sounds.end(),
                                     [&](const auto& sound) { return std::fabs(sound.value - value) < 1e-4f; });
      EXPECT_TRUE(exact);
    }
  };

  // Walks the live table, so a cue added to the content is checked here without an edit to this
  // test.
  for (const SoundCue& cue : SoundCueTable::Rows()) {
    const std::string who(engine::EnumName(cue.state));
    switch (cue.kind) {
      case SoundCueKind::OneShot:
        EXPECT_NE(banks.Find(cue.eventPath), nullptr) << who << " plays " << cue.eventPath;
        break;
      case SoundCueKind::Emitter:
        for (const SoundCueStep& step : cue.steps)
          if (step.kind == SoundStepKind::Set) expectValue(step.emitter, step.parameter, step.value, who);
        break;
      // Footstep and voice line rows carry a bare number. The emitter and parameter it is meant
      // for are not in the row, so they are named here and have to agree with what the dispatcher
      // uses.
      case SoundCueKind::Footstep:
        expectValue(SoundEmitter::playerFootsteps, "Surface_Material", cue.value, who);
        break;
      case SoundCueKind::VoiceLine:
        expectValue(SoundEmitter::LevelwiseSound, "Levels", cue.value, who);
        break;
      // These rows hold no path or parameter to look up. The values that behaviours set are listed
      // by hand after the loop, and a new one has to be added there.
      case SoundCueKind::Behaviour:
      case SoundCueKind::Silent:
        break;
    }
  }

  // Values set by the behaviour states, the direct operations and the scientist.
  expectValue(SoundEmitter::gameplayMusic, "State", 0, "sneaking");
  expectValue(SoundEmitter::gameplayMusic, "State", 1, "chase");
  expectValue(SoundEmitter::gameplayMusic, "State", 2, "LevelFailed");
  expectValue(SoundEmitter::gameplayMusic, "State", 4, "Basement");
  expectValue(SoundEmitter::playerFootsteps, "Surface_Material", 6, "Basement");
  expectValue(SoundEmitter::outdoorAmbience, "Ambience", 2, "OutdoorAmbienceOffSound");
  for (float material : {1.0f, 2.0f, 3.0f}) expectValue(SoundEmitter::ItemDetection, "Material", material, "impact");
  for (float line = 1; line <= 8; ++line) expectValue(SoundEmitter::TutorialLevel, "Levels", line, "tutorial");
  for (float metres = 5; metres <= 10; ++metres)
    expectValue(SoundEmitter::ThreatAlertSound, "Longshot_Distance", metres, "scientist");
  // Checked by its path, so it is covered even if no cue row names it.
  EXPECT_NE(banks.Find("event:/Gameplay/Dr_Footsteps"), nullptr);
}

TEST_F(SoundManagerContentTest, StartUpAppliesTheStoredSettingsToTheBuses) {
  // The settings are stored before Start. The bus still stands at 1 until then, which shows that
  // the 0 afterwards was applied during start-up.
  store->SetFloat("sound", 0);
  store->SetFloat("music", 0);
  EXPECT_FLOAT_EQ(manager->SFX->volume(), 1) << "the profile has not loaded yet";
  Start();
  EXPECT_FLOAT_EQ(manager->SFX->volume(), 0);
  EXPECT_FLOAT_EQ(manager->BGM->volume(), 0);
  EXPECT_EQ(manager->SFX, audio->GetBus("bus:/SFX"));
  EXPECT_EQ(manager->AriVO, audio->GetBus("bus:/VO"));
}

// For a moment two dispatchers exist in one world. The first must stay the instance, and the copy
// must neither take over nor answer a cue in the time before it is removed.
TEST_F(SoundManagerContentTest, ALaterCopyRemovesItselfAndCuesSoundOnce) {
  Start();
  EXPECT_EQ(SoundManager::Instance(world), manager);
  engine::GameObject* copy = loader->InstantiateTemplate("SoundManager");
  ASSERT_NE(copy, nullptr);
  // If both dispatchers were listening at this point, the click would start twice and the count
  // below would be 2.
  gameManager->ChangeState(SoundState::ButtonClicked);  // before the copy is gone
  world.Tick(0.02);
  EXPECT_EQ(StartsOf("event:/UI/Select_button"), 1u);
  EXPECT_EQ(world.FindObjectsOfType<SoundManager>().size(), 1u);
  EXPECT_EQ(SoundManager::Instance(world), manager);
}

TEST_F(SoundManagerContentTest, ADestroyedDispatcherStopsListening) {
  Start();
  world.Destroy(manager->gameObject());
  world.Tick(0.02);
  // Both events are checked because a listener left on either one would refer to a dispatcher that
  // has been destroyed.
  EXPECT_EQ(gameManager->OnSoundStateChange.Count(), 0u);
  EXPECT_EQ(gameManager->OnGameStateChange.Count(), 0u);
  gameManager->ChangeState(GameState::LevelSelection, SoundState::PlayClicked);
  world.Tick(0.02);
  EXPECT_EQ(recording->StartCount(), 0u);
}

// Uses a world of its own, where the component is added by hand and not from the template, so its
// emitter fields are unbound.
TEST_F(SoundManagerContentTest, WithoutBoundEmittersOnlyTheOneShotsSound) {
  engine::World other;
  auto backend = std::make_unique<engine::RecordingAudio>();
  // The plain pointer is taken before the backend is moved into Install, since the unique_ptr is
  // empty afterwards.
  engine::RecordingAudio* otherRecording = backend.get();
  engine::AudioEvents::Install(other, std::move(backend))
      .LoadBanks(engine::ContentLoader::DefaultRoot() / "audio" / "Banks.json");
  auto* made = other.CreateGameObject("Sound")->AddComponent<SoundManager>();
  ASSERT_NE(made->gameManager.Get(), nullptr) << "the game-state singleton is found or made";
  EXPECT_EQ(made->gameManager.Get(), GameManager::Instance(other));
  EXPECT_EQ(made->Emitter(SoundEmitter::gameplayMusic), nullptr);

  // Capturing starts after the set-up, so the exact count at the end covers just the calls below.
  engine::Log::Capture log;
  // Sends each sound state once, in enum order. The check of the once flag relies on that order.
  for (const auto& entry : engine::EnumValues<SoundState>()) made->gameManager->ChangeState(entry.value);
  made->ItemDetectionSound("Metal");
  made->TutorialDialogues(2);
  made->FootStepsSound(1);
  made->DelayState();
  other.Tick(0.02);
  const auto rows = SoundCueTable::Rows();
  const auto oneShots =
      std::count_if(rows.begin(), rows.end(), [](const SoundCue& c) { return c.kind == SoundCueKind::OneShot; });
  // The expected number is counted from the table, so emitter, footstep and voice line cues must
  // have started nothing.
  EXPECT_EQ(otherRecording->StartCount(), static_cast<size_t>(oneShots));
  EXPECT_FALSE(made->once) << "EnergyWarningOff came after EnergyWarning";
  EXPECT_EQ(log.Count("Missing Reference Exception : "), 2u);
}

}  // namespace
}  // namespace game
