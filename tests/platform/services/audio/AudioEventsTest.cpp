/*
 * Drives the audio event layer with a backend that records its calls, so no sound device is
 * involved. The fixture loads a small bank text; tests then play events or change parameters,
 * buses and pause state, and world.Tick carries the waiting work to the backend. Starts and bus
 * volumes wait for that tick, while stops and pitch changes show at once, so the place of a tick
 * is part of what a test checks. Results are read on both sides: from the instance ids of the
 * event layer and from the recorded calls and voices.
 */
#include "platform/services/audio/AudioEvents.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "TestBanks.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/services/audio/RecordingAudio.h"

namespace engine {
namespace {

class AudioEventsTest : public ::testing::Test {
 protected:
  AudioEventsTest() {
    auto backend = std::make_unique<RecordingAudio>();
    // The raw pointer has to be taken before the move, because Install receives ownership of the
    // backend. The fixture only borrows it.
    recording = backend.get();
    audio = &AudioEvents::Install(world, std::move(backend));
    audio->LoadBanksText(audio_testing::kBanks, "/banks", "test banks");
  }

  // The backend's view of the voice an instance started last.
  const SilentAudio::Voice* LastVoice() const {
    // Follows the newest start whichever instance caused it, so a test with two instances must
    // mind their order. Null when nothing has started yet.
    const AudioCall* start = recording->LastStart();
    return start ? recording->FindVoice(start->voice) : nullptr;
  }

  World world;
  RecordingAudio* recording = nullptr;
  AudioEvents* audio = nullptr;
};

TEST_F(AudioEventsTest, AnUnknownEventWarnsOncePerPathAndPlaysNothing) {
  Log::Capture log;
  audio->PlayOneShot("event:/Gameplay/Nope");
  audio->PlayOneShot("event:/Gameplay/Nope");
  // Play reports failure as id 0, and this third request for the same path must not add a warning.
  EXPECT_EQ(audio->Play("event:/Gameplay/Nope"), 0u);
  audio->PlayOneShot("");  // a cue without a sound
  world.Tick(0.02);
  EXPECT_EQ(log.Count("[warning] [audio] unknown event \"event:/Gameplay/Nope\""), 1u);
  // One line in total also proves that the empty path above logged nothing.
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(recording->StartCount(), 0u);
  EXPECT_EQ(audio->PlayingCount(), 0u);
}

TEST_F(AudioEventsTest, AOneShotStartsAtTheEndOfTheFrameThroughItsBusesAndEnds) {
  audio->GetBus("bus:/SFX")->SetVolume(0.5f);
  audio->masterBus().SetVolume(0.8f);
  audio->PlayOneShot("event:/UI/Select_button", Vec3(1, 2, 3));
  EXPECT_EQ(recording->StartCount(), 0u);
  world.Tick(0.02);
  ASSERT_EQ(recording->StartCount(), 1u);
  EXPECT_EQ(recording->LastEvent(), "event:/UI/Select_button");
  const AudioCall* start = recording->LastStart();
  EXPECT_EQ(start->sound, "/banks/ui/select.wav");
  // Event volume 0.5, SFX bus 0.5 and master 0.8 multiply to 0.2.
  EXPECT_FLOAT_EQ(start->value, 0.5f * 0.5f * 0.8f);
  ASSERT_NE(LastVoice(), nullptr);
  EXPECT_EQ(LastVoice()->start.position, Vec3(1, 2, 3));
  EXPECT_EQ(LastVoice()->start.busPath, "bus:/SFX");
  // 0.1 s long: over after a few frames.
  for (int i = 0; i < 6; ++i) world.Tick(0.02);
  // Six more frames add 0.12 s, past the 0.1 s length, so both the instance and its backend voice
  // must be gone.
  EXPECT_EQ(audio->PlayingCount(), 0u);
  EXPECT_EQ(recording->VoiceCount(), 0u);
}

TEST_F(AudioEventsTest, AParameterSetInTheFrameOfPlayChoosesTheOnlySoundStarted) {
  const AudioInstanceId steps = audio->Play("event:/Gameplay/Footsteps");
  // Set before the tick, so no default variant is started first. Surface_Material runs from 1 to 3
  // over three sounds, so 3 picks the third, indoor.wav.
  audio->SetParameter(steps, "Surface_Material", 3);
  const AudioInstanceId line = audio->Play("event:/VO/Levelwise", {}, {{"Levels", 1.2f}});
  EXPECT_TRUE(audio->IsPlaying(steps));
  world.Tick(0.02);
  ASSERT_EQ(recording->StartCount(), 2u);
  // Two calls for two events: nothing was started and then replaced.
  ASSERT_EQ(recording->Calls().size(), 2u);
  EXPECT_EQ(recording->Calls()[0].sound, "/banks/steps/indoor.wav");
  EXPECT_EQ(recording->Calls()[1].sound, "/banks/vo/l1_2.wav");
  EXPECT_TRUE(audio->IsPlaying(line));
}

TEST_F(AudioEventsTest, ANewVariantWhilePlayingRestartsTheSound) {
  const AudioInstanceId line = audio->Play("event:/VO/Levelwise", {}, {{"Levels", 1}});
  world.Tick(0.02);
  const VoiceId first = recording->LastStart()->voice;
  // The neighbouring variants are 1 and 1.1, so 1.04 is 0.04 from the first and 0.06 from the
  // second.
  audio->SetParameter(line, "Levels", 1.04f);  // still nearest to 1: nothing changes
  EXPECT_EQ(recording->Calls().size(), 1u);
  // The old voice stops inside this call, but its replacement starts at the next tick. The
  // instance id stays valid in between.
  audio->SetParameter(line, "Levels", 2);
  EXPECT_FALSE(recording->IsVoicePlaying(first));
  EXPECT_TRUE(audio->IsPlaying(line));
  world.Tick(0.02);
  EXPECT_EQ(recording->StartCount(), 2u);
  EXPECT_EQ(recording->LastStart()->sound, "/banks/vo/l2.wav");
  // The l2.wav entry has its own length of 4, which wins over the event's 2.
  EXPECT_DOUBLE_EQ(LastVoice()->start.length, 4);
}

TEST_F(AudioEventsTest, APitchParameterMapsItsRangeAndFollowsAtOnce) {
  const AudioInstanceId threat = audio->Play("event:/Gameplay/Threat");
  world.Tick(0.02);
  EXPECT_FLOAT_EQ(LastVoice()->pitch, 1.0f);  // the default, 10, is the far end
  struct Case {
    float distance, pitch;
  };
  // Distances 5 to 10 map to pitches 1.5 down to 1.0. Halfway, 7.5 gives 1.25; 0 and 42 lie
  // outside the range and are held at its ends. No tick is needed between the steps.
  for (const Case c : {Case{7.5f, 1.25f}, Case{5, 1.5f}, Case{0, 1.5f}, Case{42, 1.0f}}) {
    SCOPED_TRACE(c.distance);
    audio->SetParameter(threat, "Longshot_Distance", c.distance);
    EXPECT_FLOAT_EQ(LastVoice()->pitch, c.pitch);
  }
  // Unlike a variant change, a pitch change keeps the same voice.
  EXPECT_EQ(recording->StartCount(), 1u);
}

TEST_F(AudioEventsTest, AnUnknownParameterWarnsOncePerEventAndName) {
  Log::Capture log;
  const AudioInstanceId music = audio->Play("event:/Music/MainMenu", {}, {{"Speed", 2}});
  audio->SetParameter(music, "Speed", 3);
  audio->SetParameter(music, "Other", 3);
  // "Speed" was refused in Play and again in SetParameter, yet it is logged once.
  EXPECT_EQ(log.Count("event \"event:/Music/MainMenu\" has no parameter \"Speed\""), 1u);
  EXPECT_EQ(log.Count("has no parameter \"Other\""), 1u);
  EXPECT_TRUE(audio->IsPlaying(music));
}

TEST_F(AudioEventsTest, BusVolumeAndMuteReachPlayingVoicesAtTheEndOfTheFrameFromAnyThread) {
  audio->Play("event:/Music/MainMenu");
  world.Tick(0.02);
  AudioBus* bgm = audio->GetBus("bus:/BGM");
  // Joining before the check shows that the volume waits for the end of the frame, and is not
  // merely late from the other thread.
  std::thread worker([bgm] { bgm->SetVolume(0.25f); });
  worker.join();
  EXPECT_FLOAT_EQ(LastVoice()->volume, 1.0f);
  world.Tick(0.02);
  EXPECT_FLOAT_EQ(LastVoice()->volume, 0.25f);

  audio->masterBus().SetMute(true);
  world.Tick(0.02);
  EXPECT_FLOAT_EQ(LastVoice()->volume, 0.0f);
  audio->masterBus().SetMute(false);
  bgm->SetVolume(-1);  // ignored
  world.Tick(0.02);
  // Proves two things: unmuting brings the bus volume back, and the -1 did not replace 0.25.
  EXPECT_FLOAT_EQ(LastVoice()->volume, 0.25f);
}

TEST_F(AudioEventsTest, StopAllEventsOfABusStopsItAndTheBusesBelowOnly) {
  // The banks declare only top-level buses. A deeper path still yields a bus, with its parents
  // linked up to the declared one.
  AudioBus* deep = audio->GetBus("bus:/SFX/Weapons/Loud");
  ASSERT_NE(deep, nullptr);
  EXPECT_EQ(deep->parent()->path(), "bus:/SFX/Weapons");
  EXPECT_EQ(deep->parent()->parent(), audio->GetBus("bus:/SFX"));

  const AudioInstanceId music = audio->Play("event:/Music/MainMenu");
  const AudioInstanceId threat = audio->Play("event:/Gameplay/Threat");
  world.Tick(0.02);
  // Takes effect without a tick. Threat plays on SFX and stops; the music is on BGM and keeps its
  // voice.
  audio->GetBus("bus:/SFX")->StopAllEvents();
  EXPECT_FALSE(audio->IsPlaying(threat));
  EXPECT_TRUE(audio->IsPlaying(music));
  EXPECT_EQ(recording->VoiceCount(), 1u);
  audio->StopAll();
  EXPECT_FALSE(audio->IsPlaying(music));
  EXPECT_EQ(recording->VoiceCount(), 0u);
}

TEST_F(AudioEventsTest, PauseAllHoldsVoicesAndStartsNewOnesPaused) {
  audio->Play("event:/Gameplay/Footsteps");  // 0.3 s
  world.Tick(0.02);
  const VoiceId steps = recording->LastStart()->voice;
  audio->PauseAll(true);
  audio->PlayOneShot("event:/UI/Select_button");
  // 50 frames are 1 s, far beyond both lengths (0.3 s and 0.1 s), so anything still alive is held
  // by the pause.
  for (int i = 0; i < 50; ++i) world.Tick(0.02);
  EXPECT_TRUE(recording->IsVoicePlaying(steps));
  ASSERT_NE(LastVoice(), nullptr);
  EXPECT_TRUE(LastVoice()->paused);
  EXPECT_EQ(audio->PlayingCount(), 2u);

  audio->PauseAll(false);
  // 20 frames are 0.4 s, enough for the longer 0.3 s sound to run out.
  for (int i = 0; i < 20; ++i) world.Tick(0.02);
  EXPECT_EQ(audio->PlayingCount(), 0u);
}

TEST_F(AudioEventsTest, ASoundlessLoopHoldsItsStateUntilStopped) {
  const AudioInstanceId snapshot = audio->Play("event:/Snapshots/Pause");
  for (int i = 0; i < 10; ++i) world.Tick(0.02);
  EXPECT_TRUE(audio->IsPlaying(snapshot));
  // The event has no sound, so the backend is never asked to start one; the instance lives in the
  // event layer alone.
  EXPECT_EQ(recording->StartCount(), 0u);
  audio->Stop(snapshot);
  EXPECT_FALSE(audio->IsPlaying(snapshot));
}

TEST_F(AudioEventsTest, BusesAreFoundByPathBeforeAndAfterTheBanksLoad) {
  World other;
  AudioEvents& fresh = AudioEvents::Get(other);
  EXPECT_FALSE(fresh.BanksLoaded());
  // Asked for before the banks load and with a trailing slash. The pointer must stay the same
  // after loading, since callers may keep it.
  AudioBus* early = fresh.GetBus("bus:/SFX/");
  ASSERT_TRUE(fresh.LoadBanksText(audio_testing::kBanks, "/b", "banks"));
  EXPECT_TRUE(fresh.BanksLoaded());
  EXPECT_EQ(fresh.GetBus("bus:/SFX"), early);
  EXPECT_EQ(fresh.GetBus("bus:"), &fresh.masterBus());
  EXPECT_EQ(&AudioEvents::Get(other), &fresh);

  Log::Capture log;
  // A path needs the "bus:" prefix and then a slash before a name. "bus:" alone is the master bus,
  // but "bus:SFX" is refused, with a warning for each bad path.
  EXPECT_EQ(fresh.GetBus("SFX"), nullptr);
  EXPECT_EQ(fresh.GetBus("bus:SFX"), nullptr);
  EXPECT_EQ(log.Count("[warning] [audio]"), 2u);
}

}  // namespace
}  // namespace engine
