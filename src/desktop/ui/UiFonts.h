#pragma once
#include <span>
#include <string_view>
#include <vector>

#include "desktop/ui/UiTextMeasure.h"

struct ImFont;
struct ImFontAtlas;

namespace engine {

/// The interface's fonts in an ImGui font atlas: DejaVu Sans (fonts-dejavu-core), regular and
/// bold, rasterised at a few sizes; a text label uses the nearest size, scaled to its own.
/// Without the font files ImGui's built-in font stands in (with one warning).
class UiFonts : public UiTextMeasure {
 public:
  static constexpr std::string_view kRegularFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr std::string_view kBoldFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  static constexpr float kRegularSizes[] = {14, 20, 28, 40};
  static constexpr float kBoldSizes[] = {20, 28, 40};

  /// Adds the fonts to an atlas that has not been built yet; the first regular size becomes the
  /// atlas's default font. False when the font files could not be read (the fallback is added).
  bool Load(ImFontAtlas& atlas);
  bool loaded() const { return !regular_.empty(); }

  /// The font to draw text of this pixel size with: the nearest size of the style (the
  /// regular ones when there is no bold face); null before Load.
  ImFont* Pick(float pixelSize, bool bold) const;

  /// Index of the size nearest `wanted` by ratio (a tie goes to the larger one, which scales
  /// down more cleanly); 0 for an empty list.
  static size_t NearestSize(std::span<const float> sizes, float wanted);

  float Width(std::string_view text, float pixelSize, bool bold) const override;

 private:
  std::vector<ImFont*> regular_, bold_;
  std::vector<float> regularSizes_, boldSizes_;
};

}  // namespace engine
