/*
 * Checks the component that plays an audio event from a game object. The fixture installs the
 * audio system with a recording backend, so tests can see which sounds were started and how many
 * voices are alive. An emitter reports that it plays as soon as Play is called, but the backend is
 * looked at only after a world tick. Other tests cover enabling, disabling, destroying and
 * copying, and a world with no audio system installed.
 */
#include "platform/services/audio/AudioEmitter.h"

#include <gtest/gtest.h>

#include <memory>

#include "TestBanks.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/services/audio/RecordingAudio.h"

namespace engine {
namespace {

class AudioEmitterTest : public ::testing::Test {
 protected:
  AudioEmitterTest() {
    auto backend = std::make_unique<RecordingAudio>();
    // The plain pointer is taken before the move below gives the backend away; it is for looking
    // only and must not be deleted.
    recording = backend.get();
    AudioEvents::Install(world, std::move(backend)).LoadBanksText(audio_testing::kBanks, "/banks", "banks");
    object = world.CreateGameObject("Speaker");
    object->transform()->SetPosition(Vec3(4, 0, -2));
  }

  AudioEmitter* Emitter(const char* path) {
    // The path is set after the component is added, so the emitter is already enabled by then and
    // tests start it themselves.
    auto* e = object->AddComponent<AudioEmitter>();
    e->eventPath = path;
    return e;
  }

  World world;
  RecordingAudio* recording = nullptr;
  GameObject* object = nullptr;
};

TEST_F(AudioEmitterTest, PlaysAtItsObjectUntilTheSoundEnds) {
  AudioEmitter* steps = Emitter("event:/Gameplay/Footsteps");
  // A value set before Play already decides the first sound: 2 picks the outdoor steps.
  steps->SetParameter("Surface_Material", 2);
  steps->Play();
  EXPECT_TRUE(steps->IsPlaying());
  world.Tick(0.02);
  ASSERT_EQ(recording->StartCount(), 1u);
  EXPECT_EQ(recording->LastStart()->sound, "/banks/steps/outdoor.wav");
  EXPECT_EQ(recording->FindVoice(recording->LastStart()->voice)->start.position, Vec3(4, 0, -2));
  // Together with the first tick this is 0.42 s, well past the end of the sound.
  for (int i = 0; i < 20; ++i) world.Tick(0.02);  // 0.3 s long
  EXPECT_FALSE(steps->IsPlaying());
  // Parameters belong to the emitter and outlast the sound; a name never set gives no value.
  EXPECT_EQ(steps->GetParameter("Surface_Material"), 2.0f);
  EXPECT_EQ(steps->GetParameter("Other"), std::nullopt);
}

TEST_F(AudioEmitterTest, PlayRestartsAndParametersFollowTheSoundPlaying) {
  AudioEmitter* line = Emitter("event:/VO/Levelwise");
  line->Play();
  world.Tick(0.02);
  line->Play();
  world.Tick(0.02);
  EXPECT_EQ(recording->StartCount(), 2u);
  // Two starts but one voice: the second Play ended the first sound instead of layering over it.
  EXPECT_EQ(recording->VoiceCount(), 1u);
  // The parameter changes while the line plays, so the sound is swapped for the one that fits,
  // again without a second voice.
  line->SetParameter("Levels", 1.1f);
  world.Tick(0.02);
  EXPECT_EQ(recording->LastStart()->sound, "/banks/vo/l1_1.wav");
  EXPECT_EQ(recording->VoiceCount(), 1u);
}

TEST_F(AudioEmitterTest, EnableAndDisableDriveItsTriggers) {
  AudioEmitter* music = Emitter("event:/Music/MainMenu");
  EXPECT_FALSE(music->IsPlaying());  // playOnEnable is off by default
  music->Play();
  // With stopOnDisable at its default, disabling the component ends the sound.
  music->SetEnabled(false);
  EXPECT_FALSE(music->IsPlaying());

  music->playOnEnable = true;
  music->SetEnabled(true);
  EXPECT_TRUE(music->IsPlaying());
  // Deactivating the whole object counts as a disable for its emitter too.
  object->SetActive(false);
  EXPECT_FALSE(music->IsPlaying());

  music->stopOnDisable = false;
  // Activating the object starts the music again through playOnEnable; with stopOnDisable now off,
  // the disable that follows leaves it playing.
  object->SetActive(true);
  music->SetEnabled(false);
  EXPECT_TRUE(music->IsPlaying());
  world.Tick(0.02);
  EXPECT_EQ(recording->VoiceCount(), 1u);
}

TEST_F(AudioEmitterTest, DestroyingTheObjectStopsItsSound) {
  AudioEmitter* music = Emitter("event:/Music/MainMenu");
  // Stopping on disable is switched off, so it must be the destruction itself that ends the sound.
  // The music loops and would not end by itself.
  music->stopOnDisable = false;
  music->Play();
  world.Tick(0.02);
  ASSERT_EQ(recording->VoiceCount(), 1u);
  world.Destroy(object);
  world.Tick(0.02);
  EXPECT_EQ(recording->VoiceCount(), 0u);
  EXPECT_EQ(AudioEvents::Get(world).PlayingCount(), 0u);
}

TEST_F(AudioEmitterTest, ACopyKeepsTheSettingsButNotTheSound) {
  AudioEmitter* threat = Emitter("event:/Gameplay/Threat");
  // This differs from the default, so the check on the copy cannot pass by chance.
  threat->stopOnDisable = false;
  threat->SetParameter("Longshot_Distance", 6);
  threat->Play();
  GameObject* copy = world.Instantiate(*object);
  auto* copied = copy->GetComponent<AudioEmitter>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->eventPath, "event:/Gameplay/Threat");
  EXPECT_FALSE(copied->stopOnDisable);
  EXPECT_EQ(copied->GetParameter("Longshot_Distance"), 6.0f);
  // The copy starts silent and does not share the original's playing sound, which goes on
  // undisturbed.
  EXPECT_FALSE(copied->IsPlaying());
  EXPECT_TRUE(threat->IsPlaying());
}

TEST(AudioEmitterWithoutSystemTest, PlaysThroughASilentSystemAddedOnFirstUse) {
  World world;
  auto* e = world.CreateGameObject("Speaker")->AddComponent<AudioEmitter>();
  e->eventPath = "event:/Anything";
  e->Play();
  // Play itself added the system, so an emitter needs no setup to be called without harm.
  EXPECT_NE(world.GetSystem<AudioEvents>(), nullptr);
  EXPECT_FALSE(e->IsPlaying());  // no banks: the event is unknown
}

}  // namespace
}  // namespace engine
