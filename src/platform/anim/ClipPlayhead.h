#pragma once
#include <vector>

#include "platform/anim/ClipBinding.h"

namespace engine {

struct AnimationClip;
struct AnimationEvent;

/// The play position of one clip on one object. The first step after Start stays at the start
/// time (so a play shows its first frame and fires the events there); later steps move by their
/// delta. The playing time is not wrapped: a looping clip's time counts its passes.
class ClipPlayhead {
 public:
  void Start(const ClipBinding& binding, bool loop, double startTime);
  void Clear() { binding_ = {}; }

  bool active() const { return binding_.clip() != nullptr; }
  const AnimationClip* clip() const { return binding_.clip(); }
  bool loop() const { return loop_; }
  double time() const { return time_; }
  double length() const;
  /// Playing time over length: 1 is the end of the first pass; a clip without length reads 1.
  double normalizedTime() const;

  /// Moves the time by `delta` (negative plays backward) and collects the events passed.
  /// Returns true when this step reached the end (the start, backward) of a clip that does not
  /// loop, or finished a pass of one that does. A clip that does not loop stops at its end.
  bool Step(double delta, std::vector<const AnimationEvent*>& events);
  /// Writes the pose at the current time.
  void Apply(bool skipRootPosition) const;

 private:
  ClipBinding binding_;
  double time_ = 0;
  bool loop_ = false;
  bool fresh_ = false;
};

}  // namespace engine
