#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/ui/UiDrawCommand.h"

struct ImDrawList;

namespace engine {

class UiFonts;

/// Draws UI draw commands into an ImGui draw list: flips UI space (origin bottom left) to ImGui's
/// pixels (origin top left), turns sprites into textures through the lookup (a sprite it cannot
/// find draws as plain colour), and shows camera render textures ("rt:" sprites), whose rows run
/// bottom up, the right way up.
class UiPainter {
 public:
  /// The texture of a sprite name for ImGui (a GL texture name as a pointer), null when missing.
  using TextureLookup = std::function<void*(const std::string& sprite)>;
  static constexpr std::string_view kRenderTexturePrefix = "rt:";

  explicit UiPainter(const UiFonts& fonts) : fonts_(fonts) {}

  void Paint(const std::vector<UiDrawCommand>& commands, float screenHeight, ImDrawList& list,
             const TextureLookup& texture) const;

 private:
  const UiFonts& fonts_;
};

}  // namespace engine
