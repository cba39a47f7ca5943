#pragma once
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/input/InputFrameText.h"
#include "platform/input/InputSource.h"

namespace engine {

/// Plays a recording made by RecordingInputSource: each Poll gives the next recorded frame,
/// whatever the frame time passed in (the runner may read the recorded one first with
/// nextFrameSeconds to run the frames exactly as recorded). A damaged line is logged and replayed
/// as an empty frame, so the frames after it stay in step; a file without the header gives none.
class ReplayInputSource : public InputSource {
 public:
  explicit ReplayInputSource(const std::filesystem::path& file);
  /// From text already read (the file's contents); `name` is used in messages.
  ReplayInputSource(std::string_view text, std::string_view name);

  bool loaded() const { return loaded_; }
  size_t frameCount() const { return frames_.size(); }
  size_t framesPlayed() const { return next_; }
  /// The recorded time of the frame the next Poll plays; none after the end.
  std::optional<double> nextFrameSeconds() const;

  void Poll(double deltaSeconds, InputFrame& frame) override;
  bool finished() const override { return next_ >= frames_.size(); }

 private:
  void Load(std::string_view text, std::string_view name);

  std::vector<RecordedFrame> frames_;
  size_t next_ = 0;
  bool loaded_ = false;
};

}  // namespace engine
