#pragma once
#include <string>
#include <string_view>

#include "platform/input/InputFrame.h"

namespace engine {

/// One frame of a recording: its unscaled seconds and its input.
struct RecordedFrame {
  double deltaSeconds = 0;
  InputFrame input;
  friend bool operator==(const RecordedFrame&, const RecordedFrame&) = default;
};

/// The text form of recorded input: a header line, then one line per frame,
///   f DT [p d|m|u ID X Y]... [t "NAME"]... [k d|u "KEY"]... [l DX DY] [s X Y] [d t|k|g]
/// with numbers written so that they read back bit for bit. Lines starting with '#' are comments.
class InputFrameText {
 public:
  static constexpr std::string_view kHeader = "prankhouse-input 1";

  static std::string Format(const RecordedFrame& frame);
  /// False with `error` set (naming the token) when the line is not a frame.
  static bool Parse(std::string_view line, RecordedFrame& out, std::string& error);
};

}  // namespace engine
