// The audio event system over the real mixer: what the game's cues end up doing on SDL_mixer.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../helpers/TempFolder.h"
#include "TestSounds.h"
#include "desktop/audio/SdlMixerAudio.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/services/audio/AudioBus.h"
#include "platform/services/audio/AudioEvents.h"

namespace engine {
namespace {

using mixer_testing::DummyDriver;
using mixer_testing::OutputMeter;
using mixer_testing::Play;
using mixer_testing::WaitFor;
using mixer_testing::WriteTone;

// The "Surface_Material" parameter picks the sound with the matching value, and
// "Longshot_Distance" maps its range 0 to 1 onto pitch 1 to 2. SetUp writes no file for the two
// lost sounds, which the missing-sound test relies on.
constexpr const char* kBanks = R"({
  "buses": ["bus:/SFX", "bus:/BGM"],
  "events": {
    "event:/Test/Steps": {
      "bus": "bus:/SFX", "loop": true,
      "sounds": [{"file": "low.wav", "value": 1}, {"file": "high.wav", "value": 2}],
      "parameters": {"Surface_Material": {"min": 1, "max": 2, "selects": "variant"},
                     "Longshot_Distance": {"min": 0, "max": 1, "selects": "pitch", "pitch": [1, 2]}}
    },
    "event:/Test/Blip": {"sound": "blip.wav", "bus": "bus:/SFX"},
    "event:/Test/Lost": {"sound": "lost.ogg", "bus": "bus:/SFX"},
    "event:/Test/LostLoop": {"sound": "lost_loop.ogg", "bus": "bus:/BGM", "loop": true}
  }
})";

// The world is declared after the driver and the folder, so it is torn down first, while both
// still exist. The two pointers at the end are borrowed and own nothing.
class SdlMixerEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(WriteTone(folder / "low.wav", 0.5, 220));
    ASSERT_TRUE(WriteTone(folder / "high.wav", 0.5, 880));
    ASSERT_TRUE(WriteTone(folder / "blip.wav", 0.05));
    auto backend = std::make_unique<SdlMixerAudio>();
    // Taken before the move below, which leaves `backend` null; the tests need it to ask for
    // chunks.
    mixer = backend.get();
    ASSERT_TRUE(mixer->available());
    audio = &AudioEvents::Install(world, std::move(backend));
    ASSERT_TRUE(audio->LoadBanksText(kBanks, folder.Path(), "test banks"));
  }

  std::string File(const char* name) const { return (folder / name).string(); }

  DummyDriver driver;
  test::TempFolder folder;
  World world;
  SdlMixerAudio* mixer = nullptr;
  AudioEvents* audio = nullptr;
};

TEST_F(SdlMixerEventsTest, ParametersPickTheVariantAndThePitchThatPlay) {
  const AudioInstanceId steps = audio->Play("event:/Test/Steps", Vec3(0, 0, 0), {{"Surface_Material", 2}});
  world.Tick(0.02);
  // Counts the busy channels of the whole mixer. With exactly one busy, channel 0 is the one to
  // look at below.
  ASSERT_EQ(Mix_Playing(-1), 1);
  EXPECT_EQ(Mix_GetChunk(0), mixer->ChunkFor(File("high.wav"), 1));

  audio->SetParameter(steps, "Surface_Material", 1);
  world.Tick(0.02);
  // Still one channel: the new variant replaced the old one instead of playing on top of it.
  EXPECT_EQ(Mix_Playing(-1), 1);
  EXPECT_EQ(Mix_GetChunk(0), mixer->ChunkFor(File("low.wav"), 1));

  audio->SetParameter(steps, "Longshot_Distance", 1);
  world.Tick(0.02);
  // The value 1 is the top of the parameter's range and so gives pitch 2; the variant chosen
  // earlier stays.
  EXPECT_EQ(Mix_GetChunk(0), mixer->ChunkFor(File("low.wav"), 2));

  Play(0.6);  // longer than the sound: a loop goes on
  world.Tick(0.02);
  EXPECT_TRUE(audio->IsPlaying(steps));
  audio->Stop(steps);
  // No tick in between: stopping an event silences its channel at once.
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SdlMixerEventsTest, AOneShotEventEndsWithItsSound) {
  audio->PlayOneShot("event:/Test/Blip");
  world.Tick(0.02);
  EXPECT_EQ(audio->PlayingCount(), 1u);
  // Ticking between polls matters, since the sound ends in the mixer but the event system has to
  // find that out.
  EXPECT_TRUE(WaitFor([&] { return audio->PlayingCount() == 0; }, [&] { world.Tick(0.005); }));
}

TEST_F(SdlMixerEventsTest, BusVolumeAndMuteReachTheOutput) {
  OutputMeter meter;
  audio->Play("event:/Test/Steps");
  world.Tick(0.02);
  meter.Listen(0.15);
  const double full = meter.Left();
  ASSERT_GT(full, 1000);
  audio->GetBus("bus:/SFX")->SetVolume(0.25f);
  world.Tick(0.02);
  meter.Listen(0.15);
  EXPECT_NEAR(meter.Left() / full, 0.25, 0.1);
  audio->GetBus("bus:/SFX")->SetMute(true);
  world.Tick(0.02);
  meter.Listen(0.15);
  // Measured against the first, full level. The bus volume is still 0.25, so this allows 8% of the
  // level just before the mute.
  EXPECT_LT(meter.Left(), full * 0.02);
}

TEST_F(SdlMixerEventsTest, AMissingSoundIsOneLogLineAndTheGameGoesOn) {
  Log::Capture log;
  const AudioInstanceId once = audio->Play("event:/Test/Lost");
  const AudioInstanceId loop = audio->Play("event:/Test/LostLoop");
  world.Tick(0.02);
  audio->PlayOneShot("event:/Test/Lost");
  world.Tick(0.02);
  world.Tick(0.02);
  // The event was played twice, yet its file is logged once. The name "lost_loop.ogg" does not
  // contain "lost.ogg", so the two counts stay apart.
  EXPECT_EQ(log.Count("lost.ogg"), 1u);
  EXPECT_EQ(log.Count("lost_loop.ogg"), 1u);
  EXPECT_FALSE(audio->IsPlaying(once));
  EXPECT_TRUE(audio->IsPlaying(loop)) << "a looping event holds its state without a sound";
  audio->Stop(loop);
  // The sounds that exist still play.
  audio->PlayOneShot("event:/Test/Blip");
  world.Tick(0.02);
  // The one busy channel is the blip's: the lost sounds hold none.
  EXPECT_EQ(Mix_Playing(-1), 1);
}

}  // namespace
}  // namespace engine
