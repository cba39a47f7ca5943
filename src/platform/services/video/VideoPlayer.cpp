/*
 * Opens a video file, runs a clock over it and copies the frames that have come due into a
 * texture. Prepare or Play leads to Open, which ends with a ready decoder or in Fail; both only
 * set a pending flag, and Update raises the matching events in a later frame. While playing,
 * Update advances time_ and PresentDueFrames catches the decoder up with it. hasNext_ marks one
 * decoded frame waiting for its time, and atEnd_ means no more will come.
 */
#include "platform/services/video/VideoPlayer.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/services/video/StreamingAssets.h"

namespace engine {

namespace {

constexpr double kTimeEpsilon = 1e-9;

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

}  // namespace

VideoPlayer::VideoPlayer(const VideoPlayer& other)
    : Component(other),
      url(other.url),
      playOnAwake(other.playOnAwake),
      isLooping(other.isLooping),
      playbackSpeed(other.playbackSpeed),
      timeUpdateMode(other.timeUpdateMode),
      targetTexture(other.targetTexture) {}

VideoPlayer::~VideoPlayer() = default;

std::filesystem::path VideoPlayer::ResolvedPath() const {
  std::string_view u = url;
  if (StartsWith(u, "file://")) return std::filesystem::path(std::string(u.substr(7)));
  const std::filesystem::path p(url);
  return p.is_absolute() ? p : StreamingAssets::Path() / p;
}

// Resolved once and then cached, so a later change of targetTexture has no effect here. The first
// player to ask for an unknown name creates the texture and puts it in the assets, where the next
// one finds it.
VideoTexture& VideoPlayer::texture() {
  if (!texture_) {
    if (!targetTexture.empty() && gameObject()) {
      Assets& assets = world().assets();
      texture_ = assets.Find<VideoTexture>(targetTexture);
      if (!texture_) {
        texture_ = std::make_shared<VideoTexture>();
        assets.Put(targetTexture, texture_);
      }
    } else {
      texture_ = std::make_shared<VideoTexture>();
    }
  }
  return *texture_;
}

void VideoPlayer::Prepare() {
  if (decoder_ || prepareToRaise_) return;
  // Without this, repeated calls would log and report the same failure again. Stop clears failed_
  // and so allows another try.
  if (failed_ && failedUrl_ == url) return;
  Open();
}

bool VideoPlayer::Open() {
  std::string error;
  if (url.empty()) {
    error = "no url is set";
  } else if (StartsWith(url, "http://") || StartsWith(url, "https://")) {
    error = "network addresses are not played";
  } else {
    decoder_ = VideoDecoder::OpenFile(ResolvedPath(), error);
  }
  if (!decoder_) {
    Fail(error);
    return false;
  }
  failed_ = false;
  error_.clear();
  time_ = 0;
  lastFrameTime_ = 0;
  frame_ = -1;
  hasNext_ = atEnd_ = ended_ = false;
  VideoTexture& tex = texture();
  tex.Allocate(decoder_->width(), decoder_->height());
  tex.Clear(Color{0, 0, 0, 1});
  prepareToRaise_ = true;
  // Update waits for a frame count above this one, so a caller can still subscribe after Prepare
  // returns.
  requestFrame_ = gameObject() ? world().time().frameCount() : 0;
  return true;
}

void VideoPlayer::Fail(const std::string& reason) {
  const std::string path = ResolvedPath().string();
  // These literals must match the reasons set in Open; for them, or when the path equals the url,
  // the resolved path adds nothing to the log line.
  if (path == url || reason == "no url is set" || reason == "network addresses are not played") {
    Log::Warning("video", "cannot play \"", url, "\": ", reason, "; reporting its end");
  } else {
    Log::Warning("video", "cannot play \"", url, "\" (", path, "): ", reason, "; reporting its end");
  }
  failed_ = true;
  failedUrl_ = url;
  error_ = reason;
  playing_ = wantsPlay_ = false;
  endToRaise_ = true;
  requestFrame_ = gameObject() ? world().time().frameCount() : 0;
}

void VideoPlayer::Play() {
  if (!decoder_) {
    if (!prepareToRaise_) Prepare();
    if (decoder_) wantsPlay_ = true;
    return;
  }
  // The file is open but prepareCompleted is still due; Update calls Play again after raising it,
  // so `started` comes second.
  if (prepareToRaise_) {
    wantsPlay_ = true;
    return;
  }
  if (ended_) SetTime(0);
  if (!playing_) {
    playing_ = true;
    started.Raise(*this);
  }
}

void VideoPlayer::Pause() {
  playing_ = false;
  wantsPlay_ = false;
}

// Drops pending events too, so nothing is raised for a request made before the stop. The texture
// keeps its last picture.
void VideoPlayer::Stop() {
  playing_ = wantsPlay_ = false;
  prepareToRaise_ = endToRaise_ = false;
  failed_ = ended_ = false;
  hasNext_ = atEnd_ = false;
  decoder_.reset();
  time_ = 0;
  lastFrameTime_ = 0;
  frame_ = -1;
}

double VideoPlayer::length() const { return decoder_ ? decoder_->duration() : 0; }
int VideoPlayer::width() const { return decoder_ ? decoder_->width() : 0; }
int VideoPlayer::height() const { return decoder_ ? decoder_->height() : 0; }
double VideoPlayer::frameRate() const { return decoder_ ? decoder_->frameRate() : 0; }

bool VideoPlayer::RewindDecoder() {
  if (decoder_->Rewind()) return true;
  // Some containers cannot seek: open the file again.
  std::string error;
  // Opened beside the old decoder, which stays in place if this fails.
  auto fresh = VideoDecoder::OpenFile(ResolvedPath(), error);
  if (!fresh) return false;
  decoder_ = std::move(fresh);
  return true;
}

// Seeks by decoding from the first frame, so the cost grows with the target time. With frames at
// 0, 0.1, 0.2 and 0.3, SetTime(0.25) skips three, leaves frame_ at 2 and holds the one at 0.3 for
// PresentDueFrames.
void VideoPlayer::SetTime(double seconds) {
  time_ = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
  frame_ = -1;
  lastFrameTime_ = 0;
  hasNext_ = atEnd_ = ended_ = false;
  if (!decoder_) return;
  if (!RewindDecoder()) {
    atEnd_ = true;
    return;
  }
  while (decoder_->ReadFrame()) {
    if (decoder_->frameTime() + kTimeEpsilon >= time_) {
      hasNext_ = true;
      return;
    }
    lastFrameTime_ = decoder_->frameTime();
    ++frame_;
  }
  atEnd_ = true;
}

// At time 0.1 with frames 0.04 apart, those at 0, 0.04 and 0.08 are copied in turn, the last one
// staying visible, and the one at 0.12 is held for a later call.
void VideoPlayer::PresentDueFrames() {
  for (;;) {
    if (!hasNext_) {
      if (atEnd_) return;
      hasNext_ = decoder_->ReadFrame();
      if (!hasNext_) {
        atEnd_ = true;
        return;
      }
    }
    if (decoder_->frameTime() > time_ + kTimeEpsilon) return;
    decoder_->CopyFrame(texture());
    lastFrameTime_ = decoder_->frameTime();
    ++frame_;
    hasNext_ = false;
  }
}

void VideoPlayer::Start() {
  if (playOnAwake) Play();
}

void VideoPlayer::Update() {
  const uint64_t now = world().time().frameCount();
  if (prepareToRaise_ && now > requestFrame_) {
    prepareToRaise_ = false;
    prepareCompleted.Raise(*this);
    // A prepareCompleted handler may have called Stop or Pause, so both are checked again.
    if (wantsPlay_ && decoder_) {
      wantsPlay_ = false;
      Play();
    }
  }
  if (endToRaise_ && now > requestFrame_) {
    endToRaise_ = false;
    // Copied because a handler may call Prepare, which can change error_ while the event is still
    // being raised.
    const std::string error = error_;
    errorReceived.Raise(*this, error);
    loopPointReached.Raise(*this);
    return;
  }
  if (!playing_ || !decoder_) return;

  const Time& t = world().time();
  const double dt = timeUpdateMode == TimeUpdateMode::GameTime ? t.deltaTime() : t.unscaledDeltaTime();
  // Zero, negative or non-finite speeds hold the clock still; there is no backward playback.
  const double speed = std::isfinite(playbackSpeed) && playbackSpeed > 0 ? playbackSpeed : 0;
  time_ += dt * speed;
  PresentDueFrames();
  if (!atEnd_) return;
  const double fps = decoder_->frameRate();
  // The last frame gets its full display time even when the container gives no duration: at 25
  // frames per second a last frame at 1.96 ends at 2.0. A longer container duration wins.
  const double end = std::max(decoder_->duration(), lastFrameTime_ + (fps > 0 ? 1 / fps : 0));
  if (time_ + kTimeEpsilon < end) return;
  if (isLooping) {
    SetTime(0);
  } else {
    playing_ = false;
    ended_ = true;
  }
  // Raised after the state is settled, so a handler can call Play, Stop or SetTime without being
  // overwritten here.
  loopPointReached.Raise(*this);
}

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::OnDestroy() { Stop(); }

}  // namespace engine
