#pragma once
#include <cstdint>
#include <string>

#include "app/RunRecording.h"
#include "platform/input/InputSource.h"

namespace app {

class Application;

/// Plays a recording back through the touch controls, frame by frame: each Poll applies the
/// frame's recorded changes (focus, clock moves, …) and gives its input. After each frame the
/// application hands it the state; where the recording holds a hash it is compared, and the
/// first difference ends the replay.
class ReplayPlayer : public engine::InputSource {
 public:
  ReplayPlayer(Application& app, RunRecording recording);

  const RunRecording& recording() const { return recording_; }
  /// The recorded time of the next frame (the header's when all are played).
  double nextFrameSeconds() const;
  size_t framesPlayed() const { return next_; }

  void Poll(double deltaSeconds, engine::InputFrame& frame) override;
  bool finished() const override { return next_ >= recording_.steps.size() || diverged(); }

  /// After frame `frameNumber` (counted from 1): compares the state with the hash recorded there.
  void Check(uint64_t frameNumber);
  /// After the last frame: compares with the end hash, when the recording has one.
  void CheckEnd(uint64_t frames);
  bool diverged() const { return !difference_.empty(); }
  /// What differed and where ("frame 120 (second 2): the objects differ …"); empty when nothing did.
  const std::string& difference() const { return difference_; }

 private:
  void Compare(uint64_t frameNumber, const StateDigest& recorded);

  Application& app_;
  RunRecording recording_;
  size_t next_ = 0;
  std::string difference_;
};

}  // namespace app
