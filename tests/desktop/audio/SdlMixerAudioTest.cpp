/*
 * Runs the mixer backend against SDL's dummy driver, so sound is really mixed in real time and the
 * tests have to wait for it. The fixture writes two tones into a temp folder; a test opens a
 * backend, starts a voice and works on it through the id it got, where 0 means the start failed.
 * Results are read from the backend's own answers, from SDL_mixer's channels, from an output meter
 * and from captured log lines. The mixer is shared by the whole process, so a backend must be gone
 * before the next one can open it.
 */
#include "desktop/audio/SdlMixerAudio.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "../../helpers/TempFolder.h"
#include "TestSounds.h"
#include "platform/Log.h"

namespace engine {
namespace {

using mixer_testing::DummyDriver;
using mixer_testing::OutputMeter;
using mixer_testing::Play;
using mixer_testing::WaitFor;
using mixer_testing::WriteTone;

// Each test holds its backend in the test body, so it is destroyed before these members: the
// driver setting and the sound files outlive it.
class SdlMixerAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(WriteTone(folder / "blip.wav", 0.05));
    ASSERT_TRUE(WriteTone(folder / "tone.wav", 0.5));
  }

  std::unique_ptr<SdlMixerAudio> Open(SdlMixerAudio::Options options = {}) {
    auto audio = std::make_unique<SdlMixerAudio>(options);
    EXPECT_TRUE(audio->available()) << "the dummy audio driver did not open";
    return audio;
  }

  VoiceStart Voice(const std::string& name, bool loop = false) const {
    VoiceStart v;
    v.eventPath = "event:/Test/" + name;
    v.sound = (folder / name).string();
    v.loop = loop;
    return v;
  }

  // Each round sleeps about 5 ms and then passes the same 0.005 s to Update, so the backend's time
  // roughly follows the real time in which the device plays. False means the voice was still
  // playing when the limit ran out.
  bool EndsWithin(SdlMixerAudio& audio, VoiceId voice, double seconds = 3) {
    return WaitFor([&] { return !audio.IsVoicePlaying(voice); }, [&] { audio.Update(0.005); }, seconds);
  }

  DummyDriver driver;
  test::TempFolder folder;
};

TEST_F(SdlMixerAudioTest, AOneShotPlaysThenEndsByItselfAndIsForgotten) {
  auto audio = Open();
  const VoiceId voice = audio->StartVoice(Voice("blip.wav"));
  ASSERT_NE(voice, 0u);
  EXPECT_TRUE(audio->IsVoicePlaying(voice));
  EXPECT_TRUE(EndsWithin(*audio, voice));
  // A voice can stop counting as playing before the backend drops it, so one more Update comes
  // before the count.
  audio->Update(0.01);
  EXPECT_EQ(audio->VoiceCount(), 0u);
}

TEST_F(SdlMixerAudioTest, ALoopKeepsPlayingPastItsLengthUntilStopped) {
  auto audio = Open();
  const VoiceId loop = audio->StartVoice(Voice("blip.wav", true));
  ASSERT_NE(loop, 0u);
  Play(0.3);  // six times the sound's length
  audio->Update(0.3);
  EXPECT_TRUE(audio->IsVoicePlaying(loop));
  audio->StopVoice(loop);
  EXPECT_FALSE(audio->IsVoicePlaying(loop));
}

TEST_F(SdlMixerAudioTest, APausedVoiceHoldsAndFinishesOnceResumed) {
  auto audio = Open();
  VoiceStart start = Voice("blip.wav");
  start.paused = true;
  const VoiceId voice = audio->StartVoice(start);
  ASSERT_NE(voice, 0u);
  // Four times the blip's 0.05 s: a voice that ignored its paused start would have ended by now.
  Play(0.2);
  audio->Update(0.2);
  EXPECT_TRUE(audio->IsVoicePlaying(voice));
  audio->SetVoicePaused(voice, false);
  EXPECT_TRUE(EndsWithin(*audio, voice));
}

TEST_F(SdlMixerAudioTest, AReusedChannelDoesNotReviveAnOldVoice) {
  SdlMixerAudio::Options one;
  // With a single channel every voice lands on channel 0, so the ids must differ while the channel
  // is the same, and SDL_mixer can be asked about channel 0 directly.
  one.channels = 1;
  auto audio = Open(one);
  const VoiceId stopped = audio->StartVoice(Voice("tone.wav", true));
  audio->StopVoice(stopped);
  const VoiceId ended = audio->StartVoice(Voice("blip.wav"));
  // Waiting on the channel itself, without an Update, so the backend still tracks the voice.
  ASSERT_TRUE(WaitFor([] { return !Mix_Playing(0); }, [] {}));
  const VoiceId current = audio->StartVoice(Voice("tone.wav", true));
  ASSERT_NE(current, 0u);
  EXPECT_NE(current, stopped);
  EXPECT_NE(current, ended);
  EXPECT_FALSE(audio->IsVoicePlaying(stopped));
  EXPECT_FALSE(audio->IsVoicePlaying(ended));
  // Calls on the old ids must not reach the voice that now has their channel.
  audio->SetVoicePaused(ended, true);
  audio->StopVoice(ended);
  audio->StopVoice(stopped);
  EXPECT_TRUE(audio->IsVoicePlaying(current));
  // SDL_mixer counts a paused channel as playing, so the check above would not notice a pause that
  // leaked through the old id.
  EXPECT_FALSE(Mix_Paused(0));
}

TEST_F(SdlMixerAudioTest, WhenEveryChannelIsBusyAStartFailsWithOneWarning) {
  SdlMixerAudio::Options two;
  two.channels = 2;
  auto audio = Open(two);
  Log::Capture log;
  EXPECT_NE(audio->StartVoice(Voice("tone.wav", true)), 0u);
  const VoiceId second = audio->StartVoice(Voice("tone.wav", true));
  EXPECT_NE(second, 0u);
  EXPECT_EQ(audio->StartVoice(Voice("blip.wav")), 0u);
  // The second refusal is there for the log: two failed starts must still leave one warning.
  EXPECT_EQ(audio->StartVoice(Voice("blip.wav")), 0u);
  EXPECT_EQ(log.Count("channels are busy"), 1u);
  audio->StopVoice(second);
  // No Update runs after the stop, so StopVoice itself has to give the channel back.
  EXPECT_NE(audio->StartVoice(Voice("blip.wav")), 0u);
}

TEST_F(SdlMixerAudioTest, AnUnreadableFileIsOneWarningPerFileAndNoVoice) {
  {
    std::ofstream garbage(folder / "garbage.ogg");
    garbage << "this is not audio";
  }
  auto audio = Open();
  Log::Capture log;
  // Each bad file is tried twice, which shows that the warning is remembered per file and not
  // written per start.
  for (const char* name : {"missing.wav", "missing.wav", "garbage.ogg", "garbage.ogg"})
    EXPECT_EQ(audio->StartVoice(Voice(name)), 0u) << name;
  VoiceStart unnamed;
  EXPECT_EQ(audio->StartVoice(unnamed), 0u);
  EXPECT_FALSE(audio->Preload((folder / "missing.wav").string()));
  EXPECT_EQ(log.Count("missing.wav"), 1u);
  EXPECT_EQ(log.Count("garbage.ogg"), 1u);
  // One for the missing file, one for the garbage and one for the start that names no sound. The
  // Preload of a file already warned about adds none.
  EXPECT_EQ(log.Count("[warning] [audio]"), 3u);
  EXPECT_EQ(audio->VoiceCount(), 0u);
}

TEST_F(SdlMixerAudioTest, APitchPlaysAResampledCopyCachedPerStep) {
  auto audio = Open();
  const std::string file = (folder / "tone.wav").string();
  Mix_Chunk* base = audio->ChunkFor(file, 1);
  ASSERT_NE(base, nullptr);
  struct Case {
    float pitch;
    double lengthRatio;
  };
  // Length goes with 1 / pitch: 1.25 gives 1 / 1.25 = 0.8. The last two cases show the limits:
  // 0.01 gives 4 times the length, as pitch 0.25 would, and 9 gives a quarter, as pitch 4 would.
  for (const Case& c : {Case{0.5f, 2.0}, Case{2.0f, 0.5}, Case{1.25f, 0.8}, Case{0.01f, 4.0}, Case{9.0f, 0.25}}) {
    Mix_Chunk* chunk = audio->ChunkFor(file, c.pitch);
    ASSERT_NE(chunk, nullptr) << c.pitch;
    EXPECT_NEAR(static_cast<double>(chunk->alen) / base->alen, c.lengthRatio, 0.01) << c.pitch;
  }
  // Equal pointers mean a shared cache entry. 0.51 falls on the step of 0.5 and 1.01 on the
  // unchanged sound, while 0.55 is far enough away to get its own copy.
  EXPECT_EQ(audio->ChunkFor(file, 0.51f), audio->ChunkFor(file, 0.5f));
  EXPECT_EQ(audio->ChunkFor(file, 1.01f), base);
  EXPECT_NE(audio->ChunkFor(file, 0.55f), audio->ChunkFor(file, 0.5f));
}

TEST_F(SdlMixerAudioTest, ALoopTakesANewPitchAtOnceAndKeepsItsId) {
  auto audio = Open();
  const std::string file = (folder / "tone.wav").string();
  VoiceStart start = Voice("tone.wav", true);
  const VoiceId loop = audio->StartVoice(start);
  ASSERT_NE(loop, 0u);
  // The first voice of a fresh mixer takes channel 0. ChunkFor hands back the cached chunk, so
  // comparing pointers tells which sound and pitch the channel plays.
  EXPECT_EQ(Mix_GetChunk(0), audio->ChunkFor(file, 1));
  audio->SetVoicePitch(loop, 1.5f);
  EXPECT_TRUE(audio->IsVoicePlaying(loop));
  EXPECT_EQ(Mix_GetChunk(0), audio->ChunkFor(file, 1.5f));
}

TEST_F(SdlMixerAudioTest, VolumeAndPauseReachTheOutput) {
  auto audio = Open();
  OutputMeter meter;
  const VoiceId loop = audio->StartVoice(Voice("tone.wav", true));
  meter.Listen(0.15);
  ASSERT_TRUE(meter.Heard());
  const double full = meter.Left();
  // The tone peaks at 16000, a mean of about 10200 before any volume, so 1000 only proves that a
  // real signal arrives and makes `full` fit to divide by.
  EXPECT_GT(full, 1000);
  audio->SetVoiceVolume(loop, 0.25f);
  meter.Listen(0.15);
  EXPECT_NEAR(meter.Left() / full, 0.25, 0.1);
  audio->SetVoicePaused(loop, true);
  meter.Listen(0.15);
  EXPECT_LT(meter.Left(), full * 0.02);
}

TEST_F(SdlMixerAudioTest, PositionalVoicesFollowTheListener) {
  auto audio = Open();
  OutputMeter meter;
  VoiceStart start = Voice("tone.wav", true);
  start.position = Vec3(5, 0, 0);
  audio->StartVoice(start);
  meter.Listen(0.15);
  // Until SetListener is called, even a voice with a position plays equally on both sides; this
  // level is the yardstick for the checks below.
  EXPECT_NEAR(meter.Left(), meter.Right(), meter.Right() * 0.05) << "no listener yet: unpanned";
  const double unpanned = meter.Right();

  // Facing -Z, +X is to the right.
  audio->SetListener(Vec3(0, 0, 0), Vec3(0, 0, -1));
  meter.Listen(0.15);
  EXPECT_GT(meter.Right(), meter.Left() * 2);
  // Turned around, the same voice is on the left.
  audio->SetListener(Vec3(0, 0, 0), Vec3(0, 0, 1));
  meter.Listen(0.15);
  EXPECT_GT(meter.Left(), meter.Right() * 2);
  // Out of range it is silent.
  audio->SetListener(Vec3(100, 0, 0), Vec3(0, 0, -1));
  meter.Listen(0.15);
  // The listener is now 95 units from the voice. Both sides together must stay under 2% of one
  // unpanned side.
  EXPECT_LT(meter.Left() + meter.Right(), unpanned * 0.02);

  // A voice at the origin is not positional, wherever the listener is.
  audio->StartVoice(Voice("tone.wav", true));
  // The first voice still runs but is out of range, so the meter hears just the new one.
  meter.Listen(0.15);
  EXPECT_NEAR(meter.Left(), meter.Right(), meter.Right() * 0.05);
  EXPECT_GT(meter.Right(), unpanned * 0.8);
}

TEST_F(SdlMixerAudioTest, WithoutADeviceEveryCallIsHarmlessAndVoicesActSilent) {
  // Replaces the fixture's driver name until the end of the test, then puts it back. It must come
  // before the backend, which opens the device when constructed.
  DummyDriver none("no_such_audio_driver");
  Log::Capture log;
  SdlMixerAudio audio;
  EXPECT_FALSE(audio.available());
  EXPECT_EQ(log.Count("[warning] [audio]"), 1u);
  VoiceStart loopStart = Voice("tone.wav", true);
  const VoiceId loop = audio.StartVoice(loopStart);
  const VoiceId once = audio.StartVoice(Voice("blip.wav"));
  audio.SetVoicePitch(loop, 2);
  audio.SetVoiceVolume(loop, 0.5f);
  audio.SetVoicePaused(once, true);
  audio.SetListener(Vec3(1, 2, 3), Vec3(0, 0, 1));
  EXPECT_EQ(audio.ChunkFor(loopStart.sound, 1), nullptr);
  audio.Update(0.1);
  EXPECT_TRUE(audio.IsVoicePlaying(loop));
  audio.SetVoicePaused(once, false);
  audio.Update(0.1);
  // Paused, the one-shot was held; once resumed, a single Update ends it, while the loop lasts
  // until it is stopped.
  EXPECT_FALSE(audio.IsVoicePlaying(once));
  audio.StopVoice(loop);
  EXPECT_FALSE(audio.IsVoicePlaying(loop));
  EXPECT_EQ(log.Count("[warning] [audio]"), 1u);
}

TEST_F(SdlMixerAudioTest, OnlyOneBackendOwnsTheMixerAtATime) {
  auto first = Open();
  {
    Log::Capture log;
    SdlMixerAudio second;
    EXPECT_FALSE(second.available());
    EXPECT_EQ(log.Count("already open"), 1u);
  }
  // The silent second one must not have closed the first one's device.
  const VoiceId voice = first->StartVoice(Voice("blip.wav"));
  EXPECT_NE(voice, 0u);
  EXPECT_TRUE(first->IsVoicePlaying(voice));
  first.reset();
  // Passes only if destroying the first backend released the mixer.
  EXPECT_TRUE(Open()->available());
}

}  // namespace
}  // namespace engine
