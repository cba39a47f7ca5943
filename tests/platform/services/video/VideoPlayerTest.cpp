/*
 * Checks the video player against small clips encoded at test time. The fixture points
 * StreamingAssets at a temporary folder, and NewPlayer counts prepared and end events in two
 * counters shared by all players of a test. Time moves only through World::Tick in steps of 0.02
 * s, so the length of a clip can be checked as an exact number of ticks. A clip has 10 frames at
 * 25 per second, which is 0.4 s or 20 ticks at normal speed.
 */
#include "platform/services/video/VideoPlayer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "../../../helpers/TempFolder.h"
#include "TestClip.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/services/video/StreamingAssets.h"

namespace engine {
namespace {

class VideoPlayerTest : public ::testing::Test {
 protected:
  // The assets path is shared by the whole process, so the old one is saved here and put back by
  // the destructor, or later tests would look in a deleted folder.
  VideoPlayerTest() : previousAssets_(StreamingAssets::Path()) { StreamingAssets::SetPath(folder.Path()); }
  ~VideoPlayerTest() override { StreamingAssets::SetPath(previousAssets_); }

  VideoPlayer* NewPlayer(const std::string& url) {
    auto* p = world.CreateGameObject("Cinematic")->AddComponent<VideoPlayer>();
    p->url = url;
    p->prepareCompleted.Subscribe([this](VideoPlayer&) { ++prepared; });
    p->loopPointReached.Subscribe([this](VideoPlayer&) { ++ends; });
    return p;
  }

  void WriteClip(const std::string& name, const video_testing::SolidClip& clip) {
    std::string error;
    // ASSERT macros return from the function they stand in, so this helper has to return void.
    ASSERT_TRUE(video_testing::WriteSolidClip(folder / name, clip, error)) << error;
  }

  // Ticks until the player reports its end; the number of frames it took, or nullopt.
  std::optional<int> TicksToEnd(int limit) {
    // Compared with the count at the start, so the helper can be used again without resetting
    // ends.
    const int before = ends;
    for (int i = 1; i <= limit; ++i) {
      world.Tick(0.02);
      if (ends > before) return i;
    }
    return std::nullopt;
  }

  // Declared before world, so the world and its players are destroyed first and the folder last.
  test::TempFolder folder;
  World world;
  int prepared = 0, ends = 0;

 private:
  std::filesystem::path previousAssets_;
};

TEST_F(VideoPlayerTest, AFileThatCannotBePlayedReportsItsEndOnTheNextFrame) {
  std::ofstream(folder / "garbage.mp4") << "this is not a video";
  std::filesystem::create_directory(folder / "folder.mp4");
  struct Case {
    const char* what;
    std::string url;
    const char* reason;
  };
  const Case cases[] = {
      {"missing", "LevelVideos/none.mp4", "no such file"},
      {"not a video", "garbage.mp4", "cannot play \"garbage.mp4\""},
      {"a folder", "folder.mp4", "not a file"},
      {"no url", "", "no url is set"},
      {"a network address", "https://example.com/intro.mp4", "network addresses are not played"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The counters belong to the fixture and not to one player, so each case starts them again and
    // destroys its player at the end.
    ends = prepared = 0;
    VideoPlayer* player = NewPlayer(c.url);
    std::string error;
    player->errorReceived.Subscribe([&](VideoPlayer&, const std::string& e) { error = e; });
    Log::Capture log;
    player->Prepare();
    player->Play();
    // The failure is not reported from inside Prepare or Play, only in the next tick.
    EXPECT_EQ(ends, 0);
    world.Tick(0.02);
    // A file that cannot be played still raises the end event, so code waiting for a clip to
    // finish also moves on when there is nothing to show.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(prepared, 0);
    EXPECT_FALSE(player->isPrepared());
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(error.empty());
    // Prepare and Play were both called, yet the failure is logged once.
    EXPECT_EQ(log.Count("[warning] [video] cannot play"), 1u);
    EXPECT_TRUE(log.Contains(c.reason)) << log.Lines().front();
    // The end was reported: asking again for the same file does not report it twice.
    player->Prepare();
    for (int i = 0; i < 5; ++i) world.Tick(0.02);
    EXPECT_EQ(ends, 1);
    world.Destroy(player->gameObject());
  }
}

TEST_F(VideoPlayerTest, ADecodedClipShowsEveryFrameThenReportsTheEnd) {
  struct Case {
    const char* encoder;
    const char* container;
    const char* file;
  };
  for (const Case c : {Case{"mpeg4", "mp4", "clip.mp4"}, Case{"ffv1", "matroska", "clip.mkv"}}) {
    SCOPED_TRACE(c.encoder);
    ends = prepared = 0;
    WriteClip(c.file, {c.encoder, c.container});
    VideoPlayer* player = NewPlayer(std::string("file://") + (folder / c.file).string());
    player->Prepare();
    EXPECT_EQ(prepared, 0);
    world.Tick(0.02);
    ASSERT_EQ(prepared, 1);
    ASSERT_TRUE(player->isPrepared());
    EXPECT_EQ(player->width(), 32);
    EXPECT_EQ(player->height(), 24);
    EXPECT_NEAR(player->frameRate(), 25, 0.01);
    EXPECT_NEAR(player->length(), 0.4, 0.05);
    // Pixels are packed with red in the top byte and alpha in the lowest.
    EXPECT_EQ(player->texture().PixelAt(5, 5), 0x000000FFu);  // cleared to opaque black

    // Read after the texture was cleared, so the difference taken below counts only frames shown
    // by playback.
    const uint64_t counterAtPlay = player->texture().frameCounter();
    player->Play();
    EXPECT_TRUE(player->isPlaying());
    const std::optional<int> ticks = TicksToEnd(100);
    ASSERT_TRUE(ticks.has_value());
    EXPECT_EQ(*ticks, 20);  // 0.4 s of game time in 0.02 s frames
    EXPECT_EQ(ends, 1);
    // Frames count from 0, so the last of ten is 9 and stays current after the end.
    EXPECT_EQ(player->frame(), 9);
    EXPECT_EQ(player->texture().frameCounter() - counterAtPlay, 10u);
    EXPECT_FALSE(player->isPlaying());
    const uint32_t pixel = player->texture().PixelAt(16, 12);
    // 200, 40 and 90 are the default colour of SolidClip. The margin of 6 leaves room for lossy
    // encoding and colour conversion.
    EXPECT_NEAR(static_cast<int>(pixel >> 24), 200, 6);
    EXPECT_NEAR(static_cast<int>(pixel >> 16 & 0xFF), 40, 6);
    EXPECT_NEAR(static_cast<int>(pixel >> 8 & 0xFF), 90, 6);
    EXPECT_EQ(pixel & 0xFF, 0xFFu);
    for (int i = 0; i < 10; ++i) world.Tick(0.02);
    EXPECT_EQ(ends, 1);

    // Play after the end starts over.
    player->Play();
    // The file is still prepared, so no tick goes into opening it and the full 20 are counted
    // again.
    EXPECT_EQ(TicksToEnd(100), 20);
    world.Destroy(player->gameObject());
  }
}

TEST_F(VideoPlayerTest, SpeedAndTimeModeSetHowFastItPlays) {
  WriteClip("clip.mkv", {"ffv1", "matroska"});
  struct Case {
    const char* what;
    VideoPlayer::TimeUpdateMode mode;
    double timeScale;
    float speed;
    std::optional<int> ticks;
  };
  // Expected ticks are 0.4 s divided by 0.02 s times speed and, in GameTime mode, time scale: at
  // tenth speed 0.4 / 0.002 = 200, at half game speed 0.4 / 0.01 = 40. No value means that the end
  // never comes within the limit.
  const Case cases[] = {
      {"normal", VideoPlayer::TimeUpdateMode::GameTime, 1, 1, 20},
      {"double speed", VideoPlayer::TimeUpdateMode::GameTime, 1, 2, 10},
      {"tenth speed", VideoPlayer::TimeUpdateMode::GameTime, 1, 0.1f, 200},
      {"game paused", VideoPlayer::TimeUpdateMode::GameTime, 0, 1, std::nullopt},
      {"unscaled while paused", VideoPlayer::TimeUpdateMode::UnscaledGameTime, 0, 1, 20},
      {"half game speed", VideoPlayer::TimeUpdateMode::GameTime, 0.5, 1, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ends = 0;
    world.time().SetTimeScale(c.timeScale);
    VideoPlayer* player = NewPlayer("clip.mkv");
    player->timeUpdateMode = c.mode;
    player->playbackSpeed = c.speed;
    player->Play();
    world.Tick(0.02);  // prepared; playback starts
    // The tick above already counts as the first, so a normal run has 19 left. The limit of 300
    // lies above the slowest case, which needs 200.
    EXPECT_EQ(TicksToEnd(300), c.ticks.has_value() ? std::optional<int>(*c.ticks - 1) : std::nullopt);
    world.Destroy(player->gameObject());
  }
}

TEST_F(VideoPlayerTest, ALoopingClipStartsOverAndReportsEveryLoop) {
  WriteClip("clip.mkv", {"ffv1", "matroska"});
  VideoPlayer* player = NewPlayer("clip.mkv");
  player->isLooping = true;
  player->Play();
  for (int i = 0; i < 45; ++i) world.Tick(0.02);  // 0.88 s of playback after the first frame
  // Two loops take 0.8 s, which leaves 0.08 s of the third. At 0.04 s a frame that is about frame
  // 2, hence the bound of 3 below.
  EXPECT_EQ(ends, 2);
  EXPECT_TRUE(player->isPlaying());
  EXPECT_GE(player->frame(), 0);
  EXPECT_LT(player->frame(), 3);
}

TEST_F(VideoPlayerTest, StopClosesTheFileAndSetTimeRewinds) {
  WriteClip("clip.mkv", {"ffv1", "matroska"});
  VideoPlayer* player = NewPlayer("clip.mkv");
  player->Play();
  for (int i = 0; i < 10; ++i) world.Tick(0.02);
  // Ten ticks are 0.2 s, or five frame times, so playback is well past frame 2.
  EXPECT_GT(player->frame(), 2);
  player->SetTime(0);
  // -1 means that no frame has been shown since the rewind. The player keeps playing without
  // another Play, and the whole clip takes 20 ticks again.
  EXPECT_EQ(player->frame(), -1);
  EXPECT_EQ(TicksToEnd(100), 20);

  player->Stop();
  EXPECT_FALSE(player->isPrepared());
  EXPECT_DOUBLE_EQ(player->time(), 0);
  player->Play();
  world.Tick(0.02);
  // Stop closed the file, so Play has to prepare it again and the event comes a second time.
  EXPECT_EQ(prepared, 2);
  EXPECT_TRUE(player->isPlaying());
}

TEST_F(VideoPlayerTest, ANamedTargetTextureIsSharedThroughTheAssets) {
  WriteClip("clip.mkv", {"ffv1", "matroska"});
  VideoPlayer* player = NewPlayer("clip.mkv");
  player->targetTexture = "LevelVideo";
  player->Play();
  world.Tick(0.02);
  world.Tick(0.02);
  auto shared = world.assets().Find<VideoTexture>("LevelVideo");
  ASSERT_NE(shared, nullptr);
  // The player draws into the very object registered under the name, so releasing it through the
  // player also empties it for whoever found it in the assets.
  EXPECT_EQ(shared.get(), &player->texture());
  EXPECT_EQ(shared->width(), 32);
  player->texture().Release();
  EXPECT_TRUE(shared->empty());
}

}  // namespace
}  // namespace engine
