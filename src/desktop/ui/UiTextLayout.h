#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiGeometry.h"

namespace engine {

class UiTextMeasure;

/// One line of a laid-out text label: its top left corner in UI space and its width.
struct UiTextLine {
  std::string text;
  Vec2 topLeft{0, 0};
  float width = 0;
  friend bool operator==(const UiTextLine&, const UiTextLine&) = default;
};

/// Lays a text label out in its rect: wraps it to the rect's width and places the lines by the
/// label's alignment (each line aligned on its own). Lines that do not fit the height overflow
/// it on the side away from the alignment, so no text silently disappears.
class UiTextLayout {
 public:
  static std::vector<UiTextLine> Lay(std::string_view text, const UiRect& rect, float pixelSize, bool bold,
                                     Text::Alignment alignment, const UiTextMeasure& measure);

  /// Breaks text into lines at newlines and, where a line would be wider than `maxWidth`, between
  /// words; a word wider than that stands on a line of its own. No wrapping when `maxWidth` <= 0.
  static std::vector<std::string> Wrap(std::string_view text, float maxWidth, float pixelSize, bool bold,
                                       const UiTextMeasure& measure);
};

}  // namespace engine
