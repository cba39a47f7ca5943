#pragma once

namespace engine {

struct InputFrame;

/// Where the touch controls get their input each frame: the desktop's keyboard, mouse and touch
/// screen, a script, a recording or the autoplayer.
class InputSource {
 public:
  virtual ~InputSource() = default;
  /// Called once per frame, before the frame runs, with that frame's unscaled seconds; adds the
  /// frame's input to `frame` (which arrives empty).
  virtual void Poll(double deltaSeconds, InputFrame& frame) = 0;
  /// Nothing more will come (a script or a recording played to its end).
  virtual bool finished() const { return false; }
};

}  // namespace engine
