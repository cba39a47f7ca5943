/*
 * Writes the commands into the draw list in the order given, so later ones cover earlier ones.
 * Shapes go in as raw vertices and indices, text and rings through ImGui's own calls, with
 * positions flipped from y up to y down on the way. Clip rects and textures are pushed and popped
 * in pairs, so the list's stacks end as they began.
 */
#include "desktop/ui/UiPainter.h"

#include <imgui.h>

#include <cmath>
#include <unordered_map>

#include "desktop/ui/UiFonts.h"

namespace engine {

namespace {

ImU32 Packed(const Color& c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }

}  // namespace

void UiPainter::Paint(const std::vector<UiDrawCommand>& commands, float screenHeight, ImDrawList& list,
                      const TextureLookup& texture) const {
  auto flip = [screenHeight](const Vec2& p) { return ImVec2(p.x, screenHeight - p.y); };
  // One lookup per sprite per frame: the same icon often repeats down a list.
  std::unordered_map<std::string, void*> textures;
  // A null result is kept too, so a missing sprite is looked up once per Paint.
  auto textureOf = [&](const std::string& sprite) -> void* {
    if (sprite.empty() || !texture) return nullptr;
    auto [it, added] = textures.try_emplace(sprite, nullptr);
    if (added) it->second = texture(sprite);
    return it->second;
  };

  bool clipped = false;
  UiRect currentClip;
  for (const UiDrawCommand& c : commands) {
    // The clip is replaced only when it changes, which lets ImGui batch neighbouring commands into
    // one draw call.
    if (!clipped || !(c.clip == currentClip)) {
      if (clipped) list.PopClipRect();
      // ImGui's clip rect runs from the top left corner to the bottom right one.
      list.PushClipRect(flip({c.clip.min.x, c.clip.max.y}), flip({c.clip.max.x, c.clip.min.y}), false);
      currentClip = c.clip;
      clipped = true;
    }
    const ImU32 colour = Packed(c.color);
    switch (c.kind) {
      case UiDrawCommand::Kind::Shape: {
        if (c.vertices.size() < 3) break;
        void* tex = textureOf(c.sprite);
        const bool bottomUp = c.sprite.starts_with(kRenderTexturePrefix);
        const ImVec2 white = ImGui::GetFontTexUvWhitePixel();
        // The texture must be set before PrimReserve, which adds the indices to the current draw
        // command.
        if (tex) list.PushTextureID(tex);
        const int n = static_cast<int>(c.vertices.size());
        // A fan of n corners has n - 2 triangles, so a quad reserves 6 indices and 4 vertices; the
        // writes below must match these counts exactly.
        list.PrimReserve((n - 2) * 3, n);
        // Read after PrimReserve, which may restart the numbering, and before PrimWriteVtx, which
        // advances it.
        const auto base = static_cast<ImDrawIdx>(list._VtxCurrentIdx);
        for (const UiVertex& v : c.vertices) {
          // Without a texture every corner samples the atlas's white pixel, leaving the plain
          // vertex colour.
          const ImVec2 uv = tex ? ImVec2(v.uv.x, bottomUp ? 1 - v.uv.y : v.uv.y) : white;
          list.PrimWriteVtx(flip(v.position), uv, colour);
        }
        // A quad gives the triangles 0 1 2 and 0 2 3.
        for (int i = 1; i + 1 < n; ++i) {
          list.PrimWriteIdx(base);
          list.PrimWriteIdx(static_cast<ImDrawIdx>(base + i));
          list.PrimWriteIdx(static_cast<ImDrawIdx>(base + i + 1));
        }
        if (tex) list.PopTextureID();
        break;
      }
      case UiDrawCommand::Kind::Text: {
        ImFont* font = fonts_.Pick(c.fontSize, c.bold);
        if (!font) break;
        const ImVec2 at = flip(c.position);
        // AddText takes no angle, so the vertices it adds from here on are turned afterwards.
        const int first = list.VtxBuffer.Size;
        list.AddText(font, c.fontSize, at, colour, c.text.data(), c.text.data() + c.text.size());
        if (c.angle != 0) {
          // Counter-clockwise on the screen is clockwise in ImGui's y-down pixels.
          const float r = glm::radians(-c.angle);
          const float cs = std::cos(r), sn = std::sin(r);
          for (int i = first; i < list.VtxBuffer.Size; ++i) {
            ImVec2& p = list.VtxBuffer[i].pos;
            const float dx = p.x - at.x, dy = p.y - at.y;
            p = ImVec2(at.x + dx * cs - dy * sn, at.y + dx * sn + dy * cs);
          }
        }
        break;
      }
      case UiDrawCommand::Kind::Ring:
        list.AddCircle(flip(c.position), c.radius, colour, 0, c.thickness);
        break;
    }
  }
  if (clipped) list.PopClipRect();
}

}  // namespace engine
