#pragma once
// Text measurement for layout tests: every character (UTF-8 code point) is half the font size
// wide and a line is the font size high, so expected positions can be worked out by hand.
#include <string_view>

#include "desktop/ui/UiTextMeasure.h"

namespace engine::test {

class FixedWidthMeasure : public UiTextMeasure {
 public:
  float Width(std::string_view text, float pixelSize, bool bold) const override {
    float characters = 0;
    for (unsigned char c : text)
      if ((c & 0xC0) != 0x80) ++characters;
    return characters * pixelSize * (bold ? 0.6f : 0.5f);
  }
};

}  // namespace engine::test
