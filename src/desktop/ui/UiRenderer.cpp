/*
 * Runs one frame: Draw has the builder fill commands_ and the painter draw them. Without an ImGui
 * context, loaded fonts or a screen area, commands_ is left empty and nothing is drawn.
 */
#include "desktop/ui/UiRenderer.h"

#include <imgui.h>

#include "desktop/ui/UiFonts.h"
#include "platform/World.h"

namespace engine {

UiRenderer::UiRenderer(const UiFonts& fonts) : fonts_(fonts), builder_(fonts), painter_(fonts) {}

void UiRenderer::Draw(World& world, Vec2 screenSize, std::function<void*(const std::string& sprite)> texture) {
  commands_.clear();
  if (!ImGui::GetCurrentContext() || !fonts_.loaded() || screenSize.x <= 0 || screenSize.y <= 0) return;
  builder_.Build(world, screenSize, commands_);
  painter_.Paint(commands_, screenSize.y, *ImGui::GetBackgroundDrawList(), texture);
}

}  // namespace engine
