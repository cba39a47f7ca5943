#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/RunEvent.h"
#include "platform/prefs/PreferenceTable.h"
#include "platform/input/InputFrameText.h"

namespace app {

/// What a recorded run was started with; a replay starts the same way.
struct RunHeader {
  uint64_t seed = 0;
  std::string scene = "Boot";
  std::optional<int> level;
  double frameTime = 1.0 / 60.0;
  bool offline = false;
  bool scriptedAds = false;      // rewarded ads end as the run said (a script's "ad" steps)
  int64_t clockStartNs = 0;      // the wall clock's start, nanoseconds since 1970 UTC
  int clockOffsetSeconds = 0;    // the local zone's offset from UTC
  uint32_t hashEvery = 60;       // frames between state hashes (one second of frames)
  /// The preference store as the run found it (the profile, the settings).
  engine::PreferenceTable::Values preferences;
};

/// The state hash of one moment: the whole and its parts, so a difference says where it lies.
struct StateDigest {
  uint64_t time = 0, random = 0, game = 0, objects = 0;
  uint64_t all() const;
  friend bool operator==(const StateDigest&, const StateDigest&) = default;
};

/// One frame of a recording: the changes before it, its input, and the state hash after it
/// when one was taken.
struct RecordedStep {
  std::vector<RunEvent> events;
  engine::RecordedFrame frame;
  std::optional<StateDigest> digest;
};

/// A whole recording in memory (docs/recordings.md describes the file).
struct RunRecording {
  static constexpr std::string_view kHeader = "prankhouse-run 1";
  /// Nine hours of frames at 60 a second: a file asking for more is refused, not allocated.
  static constexpr size_t kMostFrames = 2'000'000;

  RunHeader header;
  std::vector<RecordedStep> steps;
  /// The hash after the last frame, written when the run ended normally.
  std::optional<StateDigest> final;

  /// False with `error` ("FILE:LINE: …") when the text is not a recording of this version.
  static bool Parse(std::string_view text, std::string_view name, RunRecording& out, std::string& error);
  static bool Load(const std::filesystem::path& file, RunRecording& out, std::string& error);
};

/// Writes a recording as the run goes: the header, then per frame its events, its input (runs of
/// empty frames as one line) and, every `hashEvery` frames, the state hash. Lines are flushed at
/// each hash, so a crash keeps the run up to its last second.
class RunWriter {
 public:
  RunWriter(const std::filesystem::path& file, const RunHeader& header);
  /// Writes the frames still pending (a run of empty ones).
  ~RunWriter();
  RunWriter(const RunWriter&) = delete;
  RunWriter& operator=(const RunWriter&) = delete;
  bool ok() const { return out_.good(); }
  const RunHeader& header() const { return header_; }

  void Event(const RunEvent& event);
  void Frame(double deltaSeconds, const engine::InputFrame& input);
  void Digest(uint64_t frameNumber, const StateDigest& digest);
  void End(uint64_t frames, const StateDigest& digest);

 private:
  void FlushEmpty();
  void Flush(uint64_t frameNumber);

  RunHeader header_;
  std::ofstream out_;
  uint64_t emptyFrames_ = 0;
  engine::Vec2 stick_{0, 0};  // where the stick stands after the frames written
};

std::string FormatDigest(const StateDigest& digest);

}  // namespace app
