/*
 * Fills an ImGui atlas with the interface's fonts and tells which one serves a wanted size and
 * style, and how wide text comes out in it. Each style has a list of fonts and a list of their
 * sizes, matched by index: Pick searches the sizes and uses the index on the fonts. Width measures
 * with the font Pick returns, so measuring and drawing agree. The atlas owns the fonts and must
 * outlive their use here.
 */
#include "desktop/ui/UiFonts.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/Log.h"

namespace engine {

namespace {

// Latin with its accents, typographic punctuation, the euro, arrows, check marks and stars: what
// interface text in the game's languages uses, without filling the atlas with unused glyphs.
constexpr ImWchar kGlyphRanges[] = {0x0020, 0x017F, 0x2010, 0x2027, 0x2030, 0x203A, 0x20AC, 0x20AC, 0x2190,
                                    0x2193, 0x2605, 0x2606, 0x2713, 0x2717, 0};

// With an error code a missing file simply gives false instead of an exception.
bool Readable(std::string_view file) {
  std::error_code ec;
  return std::filesystem::is_regular_file(std::filesystem::path(file), ec);
}

void AddFace(ImFontAtlas& atlas, std::string_view file, std::span<const float> sizes, std::vector<ImFont*>& fonts,
             std::vector<float>& loadedSizes) {
  // ImGui needs a null-terminated path, which a string_view does not promise.
  const std::string path(file);
  for (float size : sizes) {
    ImFontConfig config;
    // Horizontal oversampling of 2 keeps small text sharp at a third less atlas than the default.
    config.OversampleH = 2;
    config.OversampleV = 1;
    // Both lists grow together and only on success, which keeps their indices matched.
    if (ImFont* font = atlas.AddFontFromFileTTF(path.c_str(), size, &config, kGlyphRanges)) {
      fonts.push_back(font);
      loadedSizes.push_back(size);
    }
  }
}

}  // namespace

size_t UiFonts::NearestSize(std::span<const float> sizes, float wanted) {
  size_t best = 0;
  float bestDistance = FLT_MAX;
  // Logarithms turn ratios into distances: between 20 and 28 the switch lies near 23.7, so 23
  // picks 20 and 24 picks 28. The floor keeps zero and negative sizes out of the logarithm.
  const float target = std::log(std::max(wanted, 1e-3f));
  for (size_t i = 0; i < sizes.size(); ++i) {
    const float distance = std::fabs(std::log(sizes[i]) - target);
    const bool tieToLarger = std::fabs(distance - bestDistance) < 1e-6f && sizes[i] > sizes[best];
    if (distance < bestDistance - 1e-6f || tieToLarger) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

bool UiFonts::Load(ImFontAtlas& atlas) {
  regular_.clear();
  bold_.clear();
  regularSizes_.clear();
  boldSizes_.clear();
  if (Readable(kRegularFile)) AddFace(atlas, kRegularFile, kRegularSizes, regular_, regularSizes_);
  if (Readable(kBoldFile)) AddFace(atlas, kBoldFile, kBoldSizes, bold_, boldSizes_);
  // Only the regular face decides the result; without a bold one, Pick uses the regular fonts.
  if (regular_.empty()) {
    Log::Warning("ui", std::string(kRegularFile),
                 ": cannot be read (install fonts-dejavu-core); using the built-in font");
    ImFont* fallback = atlas.AddFontDefault();
    regular_.push_back(fallback);
    regularSizes_.push_back(fallback ? fallback->FontSize : 13.0f);
    return false;
  }
  return true;
}

ImFont* UiFonts::Pick(float pixelSize, bool bold) const {
  const bool useBold = bold && !bold_.empty();
  const std::vector<ImFont*>& fonts = useBold ? bold_ : regular_;
  if (fonts.empty()) return nullptr;
  return fonts[NearestSize(useBold ? boldSizes_ : regularSizes_, pixelSize)];
}

float UiFonts::Width(std::string_view text, float pixelSize, bool bold) const {
  const ImFont* font = Pick(pixelSize, bold);
  if (!font || text.empty()) return 0;
  // No width limit and no wrapping here, since UiTextLayout breaks the lines.
  return font->CalcTextSizeA(pixelSize, FLT_MAX, 0, text.data(), text.data() + text.size()).x;
}

}  // namespace engine
