#pragma once
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/input/InputSource.h"

namespace engine {

/// Passes another source's input through and writes every frame of it, with the frame time, to a
/// text file (InputFrameText) that ReplayInputSource plays back frame for frame. Each frame is
/// flushed, so a crash keeps the recording up to the crash. A file that cannot be written is
/// logged and the input still passes through.
class RecordingInputSource : public InputSource {
 public:
  /// `inner` may be null: then empty frames are recorded (input fed to the touch controls
  /// directly is not part of a recording).
  RecordingInputSource(std::unique_ptr<InputSource> inner, const std::filesystem::path& file);

  bool recording() const { return out_.is_open() && out_.good(); }
  size_t framesWritten() const { return frames_; }
  InputSource* inner() const { return inner_.get(); }

  void Poll(double deltaSeconds, InputFrame& frame) override;
  bool finished() const override { return inner_ && inner_->finished(); }

 private:
  std::unique_ptr<InputSource> inner_;
  std::filesystem::path file_;
  std::ofstream out_;
  size_t frames_ = 0;
};

}  // namespace engine
