/*
 * Wraps an input source: Poll fills the frame from it, then appends that frame to the file as a
 * line of text while the stream stays good.
 */
#include "platform/input/RecordingInputSource.h"

#include <system_error>

#include "platform/Log.h"
#include "platform/input/InputFrame.h"
#include "platform/input/InputFrameText.h"

namespace engine {

RecordingInputSource::RecordingInputSource(std::unique_ptr<InputSource> inner, const std::filesystem::path& file)
    : inner_(std::move(inner)), file_(file) {
  // A folder that cannot be created is not reported by itself; the open below then fails and logs.
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  out_.open(file, std::ios::out | std::ios::trunc);
  if (!out_) {
    Log::Error("input", "cannot write the input recording ", file.string());
    return;
  }
  out_ << InputFrameText::kHeader << '\n';
  out_.flush();
}

void RecordingInputSource::Poll(double deltaSeconds, InputFrame& frame) {
  if (inner_) inner_->Poll(deltaSeconds, frame);
  if (!recording()) return;
  out_ << InputFrameText::Format({deltaSeconds, frame}) << '\n';
  out_.flush();
  if (!out_) {
    Log::Error("input", "writing the input recording ", file_.string(), " failed; recording stops");
    // Closing makes recording() false, so later polls skip the writing and this error is logged
    // once.
    out_.close();
    return;
  }
  ++frames_;
}

}  // namespace engine
