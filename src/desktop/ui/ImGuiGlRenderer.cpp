/*
 * Turns the draw data ImGui leaves after a frame into GL calls, using one shader, one vertex
 * array, two streaming buffers and one font texture. Init has to succeed first, with a GL context
 * current; it records the vertex layout that Render relies on later. NewFrame then makes sure the
 * font texture matches ImGui's atlas before widgets are laid out. Render uploads each draw list in
 * turn and draws its commands, each with its own scissor rect and texture. GL texture names travel
 * through ImGui as ImTextureID values.
 */
#include "desktop/ui/ImGuiGlRenderer.h"

#include <imgui.h>

#include <array>
#include <cstddef>
#include <cstdint>

#include "render/Shader.h"

namespace engine {

namespace {

constexpr const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

constexpr const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

// The id holds the GL name itself, not a pointer to anything; UploadFonts makes the opposite cast.
GLuint TextureOf(ImTextureID id) { return static_cast<GLuint>(reinterpret_cast<intptr_t>(id)); }

}  // namespace

// Defined here because Shader is only forward declared in the header, and unique_ptr needs the
// whole type to destroy it.
ImGuiGlRenderer::ImGuiGlRenderer() = default;

ImGuiGlRenderer::~ImGuiGlRenderer() {
  // The GL entry points are function pointers; while they are null, no call below could be made.
  if (!gl::DeleteBuffers) return;
  if (vertexArray_) gl::DeleteVertexArrays(1, &vertexArray_);
  if (vertices_) gl::DeleteBuffers(1, &vertices_);
  if (indices_) gl::DeleteBuffers(1, &indices_);
  if (fontTexture_) gl::DeleteTextures(1, &fontTexture_);
}

bool ImGuiGlRenderer::Init() {
  shader_ = std::make_unique<Shader>();
  const std::array<ShaderPart, 1> vertex{ShaderPart{"ui.vert (built in)", kVertex}};
  const std::array<ShaderPart, 1> fragment{ShaderPart{"ui.frag (built in)", kFragment}};
  if (!shader_->Build("ui", vertex, fragment)) return false;
  // glUniform1i writes to the program in use, so Use has to come before it. The sampler is set
  // once to unit 0, the unit Render activates.
  shader_->Use();
  gl::Uniform1i(shader_->Uniform("uTexture"), 0);
  projection_ = shader_->Uniform("uProjection");
  gl::UseProgram(0);

  gl::GenVertexArrays(1, &vertexArray_);
  gl::GenBuffers(1, &vertices_);
  gl::GenBuffers(1, &indices_);
  gl::BindVertexArray(vertexArray_);
  gl::BindBuffer(GL_ARRAY_BUFFER, vertices_);
  // The vertex array remembers its index buffer, so Render gets this one back by binding the
  // vertex array alone. The GL_ARRAY_BUFFER binding is not remembered, which is why Render binds
  // it again before uploading.
  gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  const auto stride = static_cast<GLsizei>(sizeof(ImDrawVert));
  gl::EnableVertexAttribArray(0);
  gl::VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ImDrawVert, pos)));
  gl::EnableVertexAttribArray(1);
  gl::VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ImDrawVert, uv)));
  gl::EnableVertexAttribArray(2);
  // Colours are four bytes; GL_TRUE scales them to 0..1, so a byte of 255 reaches the shader as
  // 1.0.
  gl::VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(ImDrawVert, col)));
  gl::BindVertexArray(0);
  gl::BindBuffer(GL_ARRAY_BUFFER, 0);
  return true;
}

void ImGuiGlRenderer::UploadFonts() {
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  atlas.GetTexDataAsRGBA32(&pixels, &width, &height);
  // The name is kept across uploads: a rebuilt atlas replaces the picture in the same texture.
  if (!fontTexture_) gl::GenTextures(1, &fontTexture_);
  gl::BindTexture(GL_TEXTURE_2D, fontTexture_);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl::PixelStorei(GL_UNPACK_ALIGNMENT, 4);
  gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  // Text commands carry this id to Render, and NewFrame compares it with fontTexture_ to see
  // whether the atlas still points at our texture.
  atlas.SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(fontTexture_)));
}

void ImGuiGlRenderer::NewFrame() {
  const ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  // Uploads on the first frame, after the atlas was cleared or changed, and when its id is no
  // longer our texture.
  if (!atlas.IsBuilt() || !fontTexture_ || TextureOf(atlas.TexID) != fontTexture_) UploadFonts();
}

void ImGuiGlRenderer::Render(const ImDrawData& data) {
  if (!shader_) return;
  // Size in framebuffer pixels: 800 units at a scale of 2 give 1600. A zero size, as with a
  // minimised window, draws nothing.
  const float width = data.DisplaySize.x * data.FramebufferScale.x;
  const float height = data.DisplaySize.y * data.FramebufferScale.y;
  if (width <= 0 || height <= 0 || data.CmdListsCount == 0) return;

  gl::Enable(GL_BLEND);
  gl::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  gl::Disable(GL_CULL_FACE);
  gl::Disable(GL_DEPTH_TEST);
  gl::Enable(GL_SCISSOR_TEST);
  gl::Viewport(0, 0, static_cast<GLsizei>(width), static_cast<GLsizei>(height));
  shader_->Use();
  // Display coordinates (origin top left) to clip space.
  const float l = data.DisplayPos.x, r = data.DisplayPos.x + data.DisplaySize.x;
  const float t = data.DisplayPos.y, b = data.DisplayPos.y + data.DisplaySize.y;
  // Stored column by column. For a 1920x1080 display at (0, 0), x runs from -1 at 0 to 1 at 1920,
  // and y from 1 at 0 down to -1 at 1080, which puts ImGui's top edge at the top.
  const float projection[16] = {2 / (r - l), 0, 0, 0, 0, 2 / (t - b), 0, 0, 0, 0, -1, 0,
                                (r + l) / (l - r), (t + b) / (b - t), 0, 1};
  gl::UniformMatrix4fv(projection_, 1, GL_FALSE, projection);
  gl::ActiveTexture(GL_TEXTURE0);
  gl::BindVertexArray(vertexArray_);
  gl::BindBuffer(GL_ARRAY_BUFFER, vertices_);

  const ImVec2 clipOffset = data.DisplayPos;
  const ImVec2 clipScale = data.FramebufferScale;
  constexpr GLenum kIndexType = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList& list = *data.CmdLists[n];
    // Both uploads replace the previous list's data, so a list has to be drawn before the next one
    // is uploaded.
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.VtxBuffer.Size * sizeof(ImDrawVert)),
                   list.VtxBuffer.Data, GL_STREAM_DRAW);
    gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.IdxBuffer.Size * sizeof(ImDrawIdx)),
                   list.IdxBuffer.Data, GL_STREAM_DRAW);
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
      if (cmd.UserCallback) {
        // ImDrawCallback_ResetRenderState is a marker value and not a function, so it must not be
        // called.
        if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(&list, &cmd);
        continue;
      }
      const float x0 = (cmd.ClipRect.x - clipOffset.x) * clipScale.x;
      const float y0 = (cmd.ClipRect.y - clipOffset.y) * clipScale.y;
      const float x1 = (cmd.ClipRect.z - clipOffset.x) * clipScale.x;
      const float y1 = (cmd.ClipRect.w - clipOffset.y) * clipScale.y;
      // An empty clip rect shows nothing, and glScissor rejects negative sizes.
      if (x1 <= x0 || y1 <= y0) continue;
      // glScissor counts from the bottom, ImGui from the top. With a height of 1080, a clip from
      // y0 = 100 to y1 = 300 starts at 1080 - 300 = 780 and is 200 high.
      gl::Scissor(static_cast<GLint>(x0), static_cast<GLint>(height - y1), static_cast<GLsizei>(x1 - x0),
                  static_cast<GLsizei>(y1 - y0));
      gl::BindTexture(GL_TEXTURE_2D, TextureOf(cmd.GetTexID()));
      // IdxOffset counts indices while GL wants bytes: with 2-byte indices, offset 300 becomes
      // 600.
      gl::DrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount), kIndexType,
                       reinterpret_cast<void*>(static_cast<intptr_t>(cmd.IdxOffset * sizeof(ImDrawIdx))));
    }
  }

  // The vertex array goes first, so its recorded buffers stay as Init set them. Depth testing and
  // face culling remain off on return.
  gl::BindVertexArray(0);
  gl::BindBuffer(GL_ARRAY_BUFFER, 0);
  gl::BindTexture(GL_TEXTURE_2D, 0);
  gl::UseProgram(0);
  gl::Disable(GL_SCISSOR_TEST);
  gl::Disable(GL_BLEND);
}

}  // namespace engine
