#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Describe.h"
#include "platform/Enum.h"
#include "platform/Event.h"
#include "platform/services/video/VideoDecoder.h"
#include "platform/services/video/VideoTexture.h"

namespace engine {

/// Plays a video file into a texture. `url` is a file path, a file:// address, or a path
/// relative to the streaming-assets folder.
///
/// Prepare opens the file; prepareCompleted follows on the next frame. A file that is missing or
/// cannot be read logs a warning and reports its end instead: loopPointReached on the next frame.
/// Playback advances by game time (or unscaled time) times playbackSpeed; loopPointReached is
/// raised when the end is reached (and, looping, playback starts over).
class VideoPlayer : public Component {
 public:
#define VIDEO_TIME_UPDATE_MODE_VALUES(X) X(GameTime, 0) X(UnscaledGameTime, 1)
  ENGINE_NESTED_ENUM(TimeUpdateMode, int, VIDEO_TIME_UPDATE_MODE_VALUES)

  std::string url;
  bool playOnAwake = false;
  bool isLooping = false;
  float playbackSpeed = 1;
  TimeUpdateMode timeUpdateMode = TimeUpdateMode::GameTime;
  /// The shared texture's name in the world's assets (what a UI image shows); empty: its own.
  std::string targetTexture;

  Event<VideoPlayer&> prepareCompleted;
  Event<VideoPlayer&> started;
  Event<VideoPlayer&> loopPointReached;
  Event<VideoPlayer&, const std::string&> errorReceived;

  VideoPlayer() = default;
  /// A copy keeps the settings, not the open file.
  VideoPlayer(const VideoPlayer& other);
  ~VideoPlayer() override;

  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.Field("url", &VideoPlayer::url)
        .Field("playOnAwake", &VideoPlayer::playOnAwake)
        .Field("isLooping", &VideoPlayer::isLooping)
        .Field("playbackSpeed", &VideoPlayer::playbackSpeed)
        .Field("timeUpdateMode", &VideoPlayer::timeUpdateMode)
        .Field("targetTexture", &VideoPlayer::targetTexture);
    t.Operation("Prepare", &VideoPlayer::Prepare);
    t.Operation("Play", &VideoPlayer::Play);
    t.Operation("Pause", &VideoPlayer::Pause);
    t.Operation("Stop", &VideoPlayer::Stop);
  }

  /// Opens the file of `url` (nothing when it is open already).
  void Prepare();
  bool isPrepared() const { return decoder_ != nullptr; }
  /// Prepares when needed and plays from where it stands.
  void Play();
  void Pause();
  /// Stops, goes back to the start and closes the file.
  void Stop();
  bool isPlaying() const { return playing_; }
  bool isPaused() const { return decoder_ && !playing_; }

  /// Seconds into the video.
  double time() const { return time_; }
  /// Moves to a time (0 rewinds to the first frame), shown by the next frame.
  void SetTime(double seconds);
  /// Seconds; 0 until prepared.
  double length() const;
  /// Index of the frame on the texture; -1 before the first.
  int64_t frame() const { return frame_; }
  int width() const;
  int height() const;
  double frameRate() const;

  /// Where `url` points, after the rules above.
  std::filesystem::path ResolvedPath() const;
  VideoTexture& texture();

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool Open();
  void Fail(const std::string& reason);
  bool RewindDecoder();
  void PresentDueFrames();

  std::unique_ptr<VideoDecoder> decoder_;
  std::shared_ptr<VideoTexture> texture_;
  bool playing_ = false;
  bool wantsPlay_ = false;      // Play came before the preparation finished
  bool hasNext_ = false;        // the decoder holds a frame not yet shown
  bool atEnd_ = false;          // the decoder has no more frames
  bool prepareToRaise_ = false;
  bool endToRaise_ = false;
  bool failed_ = false;         // the end of failedUrl_ was reported; no retry until url changes
  bool ended_ = false;          // played to the end; Play starts over
  std::string failedUrl_;
  std::string error_;
  uint64_t requestFrame_ = 0;   // the frame of the request the pending event answers
  double time_ = 0;
  double lastFrameTime_ = 0;
  int64_t frame_ = -1;
};

}  // namespace engine
