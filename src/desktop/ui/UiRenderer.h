#pragma once
#include <functional>
#include <string>
#include <vector>

#include "desktop/ui/UiDrawCommand.h"
#include "desktop/ui/UiDrawListBuilder.h"
#include "desktop/ui/UiPainter.h"
#include "platform/Math.h"

namespace engine {

class UiFonts;
class World;

/// Draws the world's interface (widget trees and target indicators) with ImGui each frame, into
/// the background draw list so an ImGui debug overlay stays on top. Call Draw between
/// ImGuiLayer::NewFrame and ImGuiLayer::Render.
class UiRenderer {
 public:
  explicit UiRenderer(const UiFonts& fonts);

  /// `screenSize` in pixels (the size ImGui's frame was started with); `texture` gives a
  /// sprite's texture: a content picture, or a camera's render texture for "rt:NAME".
  void Draw(World& world, Vec2 screenSize, std::function<void*(const std::string& sprite)> texture);

  /// The canvas sort order the target indicators draw above (default 0: over the HUD, under the
  /// canvases sorted above it).
  void SetIndicatorSortOrder(int order) { builder_.indicatorSortOrder = order; }

  /// What the last Draw drew.
  const std::vector<UiDrawCommand>& commands() const { return commands_; }

 private:
  const UiFonts& fonts_;
  UiDrawListBuilder builder_;
  UiPainter painter_;
  std::vector<UiDrawCommand> commands_;
};

}  // namespace engine
