// Reads arbitrary bytes as a recording of a run; what reads is written again and read back: the
// header, the events, the frames and the state hashes must come back, and writing that a second
// time must give the same text.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "app/RunRecording.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

std::filesystem::path Scratch() {
  static const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("fuzz_run_recording_" + std::to_string(getpid()) + ".rec");
  return file;
}

std::string Write(const app::RunRecording& recording) {
  {
    app::RunWriter writer(Scratch(), recording.header);
    Require(writer.ok());
    uint64_t frame = 0;
    for (const app::RecordedStep& step : recording.steps) {
      for (const app::RunEvent& event : step.events) writer.Event(event);
      writer.Frame(step.frame.deltaSeconds, step.frame.input);
      ++frame;
      if (step.digest) writer.Digest(frame, *step.digest);
    }
    if (recording.final) writer.End(frame, *recording.final);
  }
  std::ifstream in(Scratch(), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A recording of a long run expands its runs of empty frames; keep the inputs small.
  if (size > 4096) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  app::RunRecording first;
  std::string error;
  if (!app::RunRecording::Parse(text, "fuzz", first, error)) {
    Require(!error.empty());
    return 0;
  }
  if (first.steps.size() > 100'000) return 0;
  const std::string written = Write(first);
  app::RunRecording second;
  Require(app::RunRecording::Parse(written, "again", second, error));
  Require(second.header.seed == first.header.seed && second.header.scene == first.header.scene &&
          second.header.level == first.header.level && second.header.frameTime == first.header.frameTime &&
          second.header.clockStartNs == first.header.clockStartNs &&
          second.header.preferences.size() == first.header.preferences.size());
  Require(second.steps.size() == first.steps.size());
  for (size_t i = 0; i < first.steps.size(); ++i) {
    Require(second.steps[i].events == first.steps[i].events);
    Require(second.steps[i].digest == first.steps[i].digest);
    Require(second.steps[i].frame.input.keys == first.steps[i].frame.input.keys);
    Require(second.steps[i].frame.input.taps == first.steps[i].frame.input.taps);
  }
  Require(second.final == first.final);
  Require(Write(second) == written);
  return 0;
}
