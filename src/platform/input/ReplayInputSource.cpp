/*
 * Reads a whole recording up front and hands its frames out one per Poll. Load splits the text
 * into lines, checks the header and turns the remaining lines into frames. After that only the
 * index next_ moves, and both nextFrameSeconds and finished follow it.
 */
#include "platform/input/ReplayInputSource.h"

#include <fstream>
#include <sstream>
#include <string>

#include "platform/Log.h"

namespace engine {

ReplayInputSource::ReplayInputSource(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error("input", "cannot read the input recording ", file.string());
    return;
  }
  std::ostringstream text;
  text << in.rdbuf();
  Load(text.str(), file.string());
}

ReplayInputSource::ReplayInputSource(std::string_view text, std::string_view name) { Load(text, name); }

void ReplayInputSource::Load(std::string_view text, std::string_view name) {
  size_t lineNumber = 0;
  bool header = false;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line may lack a line break; everything left is then taken and the loop ends.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!header) {
      if (line != InputFrameText::kHeader) {
        Log::Error("input", name, ": not an input recording (expected '", InputFrameText::kHeader, "' on line 1)");
        return;
      }
      header = true;
      continue;
    }
    if (line.empty() || line.front() == '#') continue;
    RecordedFrame frame;
    std::string error;
    if (!InputFrameText::Parse(line, frame, error)) {
      Log::Warning("input", name, ":", lineNumber, ": ", error, "; the frame is replayed empty");
      // The damaged line's time is lost as well, so nextFrameSeconds gives 0 for this frame.
      frame = {};
    }
    frames_.push_back(std::move(frame));
  }
  if (!header) {
    Log::Error("input", name, ": empty input recording");
    return;
  }
  // A header with no frames after it still counts as loaded, and such a source is finished from
  // the start.
  loaded_ = true;
}

std::optional<double> ReplayInputSource::nextFrameSeconds() const {
  if (next_ >= frames_.size()) return std::nullopt;
  return frames_[next_].deltaSeconds;
}

void ReplayInputSource::Poll(double, InputFrame& frame) {
  // Past the end the frame stays as it was passed in.
  if (next_ >= frames_.size()) return;
  frame = frames_[next_++].input;
}

}  // namespace engine
